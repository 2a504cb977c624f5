/*
 * The panel keeps no time of its own: Init hands it an entity, and everything it shows is read
 * from that entity's order list on each Update.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class GameEntity;
class OrderListExpandHUD;
class RuntimeCurrencyDataService;
class Text;
struct OrderListData;

/// The countdown of a filled order, with the button that ends or halves it for gems.
class OrderListUnderCompletionComponentHUD : public Script {
public:
    // Can be called again to bind the panel to another order; the mode and the info texts are
    // chosen afresh.
    void Init(const Handle<OrderListExpandHUD>& hud, const Ref<GameEntity>& entity,
              const Ref<OrderListData>& orderListData);
    /// The price of ending the wait at once.
    int GetCost(const Ref<GameEntity>& entity) const;
    // Does nothing without a running wait of at least a second, and opens the out-of-gems prompt
    // instead of charging when the balance is too low.
    void OnSpeedUp();

private:
    void Awake() override;
    void Update() override;
    // False before Init and after the wait has ended, since there is no entity then.
    bool IsWaiting() const;
    int CurrentCost() const;
    void ShowTimeAndCost();

    Child<Text> remainingTimeText{this, "remainingTimeText"};
    Child<Text> speedUpCost{this, "speedUpCost"};
    Child<Node> speedUpContainer{this, "speedUpContainer"};
    Child<Node> speedUpInfoText{this, "speedUpInfoText"};
    Child<Node> reduceTime50PercentInfoText{this, "reduceTime50PercentInfoText"};
    Child<Button> speedUpButton{this, "speedUpButton"};
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;

    Handle<OrderListExpandHUD> orderListExpandHUD;
    // Null while the panel has nothing to count.
    Ref<GameEntity> orderEntity;
    bool instantComplete = false;
    bool offersSpeedUp = false;
};

}  // namespace brinehold
