#pragma once

#include "platform/core/Lifetime.h"

namespace brinehold {

class Node;

/// A card on the shop's shelf, for money or for gold and gems. The shelf lays cards out in the order of their slots.
class IShopItemTab : public virtual LifetimeOwner {
public:
    virtual int SlotIndex() const = 0;
    virtual Node& ShopItemTabSceneObject() const = 0;
};

}  // namespace brinehold
