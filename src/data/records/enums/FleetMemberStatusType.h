#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// A player's standing in a fleet.
NAMED_ENUM(FleetMemberStatusType, Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3);

}  // namespace brinehold
