#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// How often the store lets a product be bought.
NAMED_ENUM(StoreProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

}  // namespace brinehold
