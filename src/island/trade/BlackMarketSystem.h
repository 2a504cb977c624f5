#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Opens, stocks and closes the black market.
// TODO(island): everything.
class BlackMarketSystem : public virtual ISystem {};

}  // namespace brinehold
