#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class Image;
class Text;
struct Sprite;

/// The button that pays for an order, in gold or in gems.
class OrderCostComponentHUD : public Script {
public:
    void SetCost(int cost, bool hasPurchased, bool interactable, Action<> onPurchase);
    void SetInteractable(bool interactable);

private:
    Child<Text> costText{this, "costText"};
    Child<Node> hasNotPayedContainer{this, "hasNotPayedContainer"};
    Child<Node> hasPayedContainer{this, "hasPayedContainer"};
    Child<Button> payButton{this, "payButton"};
};

/// The button that collects a finished order.
class OrderListCompletedComponentHUD : public Script {
public:
    void Init(Action<> callback);

private:
    Child<Button> complete{this, "complete"};
};

/// Names the object that has to be discovered before an order opens.
class OrderListDiscoverComponentHUD : public Script {
public:
    void Init(const std::string& id, int level, const Ref<Sprite>& sprite);

private:
    Child<Text> discoveryName{this, "discoveryName"};
    Child<Image> orderIcon{this, "orderIcon"};
};

/// Names the pirate level at which an order opens.
class OrderListShipUnlockComponentHUD : public Script {
public:
    void Init(int shipLevel, const std::string& text);

private:
    Child<Text> shipLevelText{this, "shipLevelText"};
    Child<Text> labelText{this, "labelText"};
};

}  // namespace brinehold
