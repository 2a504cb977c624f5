#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Runs the item shop.
// TODO(store): everything.
class ShopItemPanelSystem : public virtual ISystem {};

}  // namespace brinehold
