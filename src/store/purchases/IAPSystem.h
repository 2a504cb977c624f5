#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Buys products for money and grants what they hold.
// TODO(store): everything.
class IAPSystem : public virtual ISystem {};

}  // namespace brinehold
