#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the currency shop.
// TODO(store): everything.
class CurrencyShopPanelSystem : public virtual ISystem {};

}  // namespace brinehold
