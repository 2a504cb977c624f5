#pragma once

#include "entities/hud/HUD_Object.h"
#include "island_hud/orders/OrderSupply.h"

namespace brinehold {

class Image;
class Text;

/// The badge of something that can be mounted on the ship: whether it is, and how its order stands.
class OrderExtensionHUD : public HUD_Object {
public:
    void UpdateHUD() override;

private:
    void ShowOrderState();

    Child<Node> equipped{this, "equipped"};
    Child<Node> notEquipped{this, "notEquipped"};
    Child<Image> fillImage{this, "fillImage"};
    Child<Node> OrderObjectContainer{this, "OrderObjectContainer"};
    Child<Node> UnderCompletionObjectContainer{this, "UnderCompletionObjectContainer"};
    Child<Node> CompletedObjectContainer{this, "CompletedObjectContainer"};
    Child<Node> LockedContainer{this, "LockedContainer"};
    Child<Text> TimeText{this, "TimeText"};
    OrderSupply supply;
};

}  // namespace brinehold
