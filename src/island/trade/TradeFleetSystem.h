#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "island/orders/OrderChange.h"
#include "island/trade/TradeRecords.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class FactoryGUI;
class GridService;
class ObjectSelectorHUDSystem;
class RewardService;
class Routine;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class TutorialService;
struct TradeFleetOrderData;

/// The merchants who call at the home island. They stay for a while with an order of a few slots, pay gold for each
/// slot that is filled and a crate for the whole, and then sail off until their next call.
///
/// The timer also runs while the player is away, on the island's record. Everything else needs the building, and
/// answers false, 0 or -1 without it. Filling and paying are in "TradeFleetDeliveries.cpp".
class TradeFleetSystem : public AwakeStateSystem,
                         public IExecuteSystem,
                         public IEventListener<int>,
                         public IEventListener<std::string> {
public:
    using OrderSlot = TradeFleetComponent::OrderSlot;

    static constexpr char ANIMATOR_COMPLETE_TRIGGER[] = "complete";
    static constexpr char ANIMATOR_READY_TRIGGER[] = "ready";
    static constexpr char GRID_OBJECT_LOCKED_STATE[] = "locked";
    static constexpr char GRID_OBJECT_ACTIVE_STATE[] = "idle";
    static constexpr char GRID_OBJECT_COOLDOWN_STATE[] = "inProgress";
    static constexpr char TUTORIAL_TRIGGER[] = "trade_fleet_unlocked";

    void Execute() override;
    void Receive(const std::string& eventId, const int& level) override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    bool IsTradeFleetUnlocked();
    bool IsTradeFleetActive();
    bool IsTradeFleetOrderComplete();
    Ref<GameEntity> GetTradeFleetEntity() const;
    Ref<RuntimeGridObjectData> GetTradeFleetRuntimeGridObjectData();

    /// What stands on the grid for the slot: resources by their order value, anything else by the piece.
    int GetSlotOrderAmountAvailable(const std::string& orderId);
    int GetSlotOrderAmountAvailable(const Ref<OrderSlot>& slot);
    bool CanFillSlot(const std::string& orderId);
    bool CanFillAnySlot();
    /// Sends all that the slot lacks from the grid, and gives change for an excess.
    bool FillSlot(const std::string& orderId);

    bool CanRewardSlot(const std::string& orderId);
    bool IsSlotRewarded(const std::string& orderId);
    /// The gold paid, or -1.
    int RewardSlot(const std::string& orderId);
    bool CanRewardTradeFleetOrder();
    /// Puts the crate on the island and sends the fleet off. Without room the order waits.
    bool RewardTradeFleetOrder();

    // Drawing an order for the player's level.
    /// Slots are addressed by their id, so an id that is drawn again is passed over.
    TradeRecords::Slots GetSlots();
    std::vector<RuntimeOrderSlotData> GetRuntimeSlots();
    int GetAmountOfSlots();
    /// The less a unit pays, the more are asked for.
    int GetTargetAmount(const std::string& orderId, int baseAmount, int goldReward);
    std::vector<Loot> GetLoot();

    /// Moves the fleet on to the state its order has reached.
    void UpdateState(bool updateGridObjectState);

protected:
    void Awake() override;

private:
    void UpdateEntityState(const Ref<GameEntity>& entity);
    void UpdateRuntimeGridObjectDataState();
    // Both start a cooldown, with the next order already drawn.
    void UpdateEntityOrder(const Ref<GameEntity>& entity);
    void UpdateRuntimeGridObjectDataOrder(RuntimeGridObjectData& record);
    /// Ends a cooldown.
    void Arrive(TradeFleetComponent& fleet);
    /// Reports an order that was still open when its time ran out. Throws for a state that does not exist.
    void Expire(const TradeFleetComponent& fleet);
    void RestartCooldown();
    Ref<OrderSlot> GetSlot(const std::string& id, int baseAmount, const TradeFleetOrderData& order, OrderSlotType type);

    /// The building, while the player is on the home island.
    Ref<GameEntity> FleetAtHome();
    /// The building's state, or else its record's.
    TradeFleetComponent CurrentFleet();
    Ref<OrderSlot> FindSlot(const std::string& orderId);
    std::vector<Ref<GameEntity>> CandidatesFor(const OrderSlot& slot);
    bool CanFill(const Ref<OrderSlot>& slot);
    void Load(OrderSlot& slot, const GameEntity& fleet);
    void AnimateOrderEntity(const Ref<GameEntity>& orderEntity, const Ref<GameEntity>& destinationCell);
    Routine DestroyOrderEntityRoutine(Ref<GameEntity> order, Ref<GameEntity> cell, float delay);

    void Track(const std::string& type, const TradeFleetComponent& fleet, const std::string& loadedItemId = {});
    int PirateLevel();
    float& RemainingTime();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
    Injected<RewardService> rewardService;
    Injected<GridService> gridService;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGUI;
    OrderChange change;
};

}  // namespace brinehold
