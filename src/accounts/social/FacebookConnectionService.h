#pragma once

#include "accounts/social/ISocialConnection.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Connects the player's account with Facebook.
// TODO(accounts): everything.
class FacebookConnectionService : public virtual ISystem, public ISocialConnection {};

}  // namespace brinehold
