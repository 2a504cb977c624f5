#pragma once

#include <string>

#include "island_hud/orders/BaseOrderListIdleHUD.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class Image;

/// The badge over a tribal wonder: its building order while it rises, then a tick while its gift waits.
class TribalWonderIdleHUD : public BaseOrderListIdleHUD {
public:
    using BaseOrderListIdleHUD::Receive;

    void UpdateHUD() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

private:
    OptionalChild<Image> fillImage{this, "fillImage"};
    Child<Node> IdleObjectContainer{this, "IdleObjectContainer"};
    Child<Node> OrderObjectContainer{this, "OrderObjectContainer"};
    Child<Node> CompletedObjectContainer{this, "CompletedObjectContainer"};
    OptionalChild<Node> LockedContainer{this, "LockedContainer"};
};

/// The close button of a wonder's information page.
class TribalWonderInfoViewPresenter : public Script {
private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
};

}  // namespace brinehold
