#pragma once

#include <optional>
#include <string>

#include "island_hud/orders/BaseOrderListIdleHUD.h"
#include "island_hud/orders/DeckUpgrades.h"

namespace brinehold {

class Button;
class FactoryGUI;
class Image;
class Text;
class TutorialService;

/// The badge that shows how an object's order stands: locked, open, fillable, being worked on, or ready. The check of
/// a ready order is a button that collects it, since it stands over whatever lies behind the object.
class TimedOrderListHUD : public BaseOrderListIdleHUD {
public:
    static constexpr char IDLE[] = "idle";
    static constexpr char ORDER[] = "order";

    using BaseOrderListIdleHUD::Receive;

    void Awake() override;
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;
    /// The ship's arrow stands for every upgrade on her deck, whose own arrows fold into it: under the screen's
    /// buttons it steps out clear of them, as a plate does, where giving way would put all of theirs up again.
    bool StepsOut() const override { return IsShip(); }

protected:
    Child<Image> fillImage{this, "fillImage"};
    Child<Node> IdleObjectContainer{this, "IdleObjectContainer"};
    Child<Node> OrderObjectContainer{this, "OrderObjectContainer"};
    Child<Node> UnderCompletionObjectContainer{this, "UnderCompletionObjectContainer"};
    Child<Node> CompletedObjectContainer{this, "CompletedObjectContainer"};
    OptionalChild<Button> collectReadyButton{this, "collectReadyButton"};
    OptionalChild<Node> ArenaObjectContainer{this, "ArenaObjectContainer"};
    Child<Node> LockedContainer{this, "LockedContainer"};
    Child<Text> TimeText{this, "TimeText"};
    Child<Animator> ShipAnimator{this, "ShipAnimator"};
    /// On the ship's arrow: how many upgrades wait aboard her, her own included.
    OptionalChild<Node> deckCount{this, "deckCount"};
    OptionalChild<Text> deckCountText{this, "deckCountText"};
    OptionalChild<Node> whose{this, "whose"};

private:
    bool IsShip() const;
    void CollectReady();
    void ShowOrderLook();

    DeckUpgrades deck;
    Injected<FactoryGUI> factoryGui;
    Injected<TutorialService> tutorialService;
    /// Whether the tutorial has heard that this badge shows a ready order.
    bool toldReady = false;
    /// What the view's own template says of taps on it (a converter's badge takes them for its converter): a pooled
    /// view serves one owner after another, and only the ship's arrow adds to it.
    std::optional<bool> templateTapsOwner;
};

}  // namespace brinehold
