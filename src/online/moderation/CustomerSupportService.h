#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Knows whether the player is warned, muted or banned.
// TODO(online): everything.
class CustomerSupportService : public virtual ISystem {};

}  // namespace brinehold
