#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// What kind of chest is locked.
NAMED_ENUM(LockedObjectType, Equipment = 0, Crew = 1, Premium = 2, Timed = 3);

}  // namespace brinehold
