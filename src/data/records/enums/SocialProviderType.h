#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// An outside account that a player can sign in with.
NAMED_ENUM(SocialProviderType, None = 0, Facebook = 1, Apple = 2);

}  // namespace brinehold
