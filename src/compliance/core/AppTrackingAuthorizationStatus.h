#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The player's answer to the system's question whether the game may track them.
NAMED_ENUM(AppTrackingAuthorizationStatus, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3);

}  // namespace brinehold
