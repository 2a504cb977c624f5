#pragma once

#include <string>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureHandlers.h"
#include "data/records/enums/OrderListState.h"
#include "island/grid/GridPicker.h"
#include "island/orders/OrderChange.h"
#include "platform/async/Routine.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class AudioService;
class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class GameEntity;
class FactoryGUI;
class GridService;
class LevelPersistentSystem;
class ObjectSelectorHUDSystem;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TutorialService;
struct OrderListComponent;
struct OrderListData;

/// Fills the orders of buildings with what the player drops on them, runs their timers and completes them. Dead land
/// is healed the same way, with the charges of a land healer.
///
/// Drops are in OrderDrops.cpp and completion in OrderCompletion.cpp. Any command that an order runs may destroy its
/// object, so entities are taken by value and asked again afterwards.
class OrderListSystem : public IInitializeSystem,
                        public IExecuteSystem,
                        public ITearDownSystem,
                        public IDragHandler,
                        public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

    bool HandleDragStart(Vector3) override { return false; }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3) override { return false; }

    /// Whether the player has the discovery and the pirate level that the list asks for before it takes this object.
    bool IsOpenTo(const OrderListData& data, const GameEntity& ingredient) const;

    /// Books one object, which counts for its capacity or else for the order value of `level`. The caller removes it.
    void AddOrder(const std::string& orderId, int level, const Ref<GameEntity>& orderEntity,
                  const Ref<GameEntity>& draggedEntity);
    void AddItemAmountToOrder(const std::string& orderId, int amount, const Ref<GameEntity>& orderEntity);
    /// Sends the healer flying to the dead land, unless that has no use for it.
    bool AddDeadLandOrder(const Ref<GameEntity>& deadLandEntity, const Ref<GameEntity>& healingEntity,
                          const Ref<GameEntity>& cell, float animationLength);

    /// Gives change, and takes the list one step on if it is ready for that.
    void TryCompleteOrder(Ref<GameEntity> orderEntity);
    /// The same once a booked ingredient has left its cell and flown to the object, which uses it up.
    void TryCompleteOrder(const Ref<GameEntity>& ingredient, const Ref<GameEntity>& orderEntity, float duration);
    void TryCompleteInventoryOrder(const Ref<GameEntity>& orderEntity) { TryCompleteOrder(orderEntity); }
    /// Announces an `OrderListStateChange`.
    void SetOrderListState(const Ref<GameEntity>& orderEntity, OrderListState newState);
    /// Enters the state that follows filling: the wait, the confirmation or the end.
    void UpdateCompletionState(const Ref<GameEntity>& orderEntity, const Ref<OrderListData>& data);
    /// Hands out the rewards, whatever the state.
    void CompleteOrder(Ref<GameEntity> orderEntity, Ref<OrderListData> data);
    /// Shows the part of the view that goes with the state.
    void SetOrderViewState(const Ref<GameEntity>& orderEntity);
    /// Whether what the completion puts on the grid has room there.
    bool HasRoomForCompletion(const GameEntity& orderEntity) const;

private:
    struct DropTarget {
        Ref<GameEntity> entity;
        /// None for an object that is not on the grid.
        Ref<GameEntity> cell;
    };

    bool TryDrop(Vector3 screenPos);
    DropTarget FindDropTarget(Vector3 screenPos) const;
    /// Whether a refusal is told: always for a drop on the order's badge, never for a drop meant as cargo, and
    /// otherwise only by a ship.
    enum class SaysWhyNot { Always, IfShip, Never };

    bool TryDeliver(const Ref<GameEntity>& orderEntity, SaysWhyNot saysWhyNot);
    /// An order that will not take what was dropped on it says why, and shows what it wants.
    void Refuse(const Ref<GameEntity>& orderEntity, const std::string& why);
    Routine TryCompleteOrderAfterAnimation(Ref<GameEntity> ingredient, Ref<GameEntity> orderEntity, float delay);
    Routine Heal(Ref<GameEntity> deadLand, Ref<GameEntity> healer, Ref<GameEntity> cell, float animationLength);
    /// Returns whether the dead land had been partly healed before.
    bool SpendCharges(const Ref<GameEntity>& deadLand, const GameEntity& healer);
    void SendHealerOn(const Ref<GameEntity>& healer, const Ref<GameEntity>& cell);
    void UseUp(const Ref<GameEntity>& ingredient, const Ref<GameEntity>& cell);

    void Advance(const Ref<GameEntity>& orderEntity);
    void AcceptFilledOrder(const Ref<GameEntity>& orderEntity, const Ref<OrderListData>& data);
    void CompleteIfDue(const Ref<GameEntity>& orderEntity, const Ref<OrderListData>& data);
    bool IsArenaDone(const OrderListData& data) const;
    void TrySpawnLeftoverAmount(const Ref<GameEntity>& orderEntity);

    void RewardXp(const GameEntity& orderEntity, int amount);
    void ReportCompletion(const GameEntity& orderEntity);
    void RunCompletionCommand(const Ref<GameEntity>& orderEntity, const OrderListData& data);
    void ResetOrder(const Ref<GameEntity>& orderEntity);
    void UpdateEvolutionOrderList(OrderListComponent& list, const std::string& evolutionOrderId);
    void UpdateEntitiesListOrderListLevelData(GameEntity& orderEntity, int level);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
    Injected<DatabaseService> database;
    Injected<AudioService> audioService;
    Injected<GridService> gridService;
    Injected<FactoryGUI> factoryGUI;
    GridPicker picker;
    OrderChange change;

    Ref<GameEntity> dragged;
    RoutineHandle completeDeadLandOrderRoutine;
};

}  // namespace brinehold
