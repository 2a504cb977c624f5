#pragma once

#include "entities/components/OrderListComponent.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class InventoryService;
class RuntimeCurrencyDataService;
class RuntimeProgressionDataService;
class SceneSystem;

/// Tells a new player that the ship's order can be filled. It looks once a second, and is gone for good once the
/// player has outgrown it.
class TutorialShipOrderHint : public Script {
public:
    static constexpr int MAXIMUM_PIRATE_LEVEL_REQUIRED_SHOW = 7;

    void ToggleHint();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Poll();
    bool CanFillOrder(const OrderListComponent& orders) const;
    bool CanDeliver(const OrderListComponent::Order& order) const;

    Child<Node> hintRoot{this, "hintRoot"};
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<InventoryService> inventoryService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    RoutineHandle updateRoutine;
};

}  // namespace brinehold
