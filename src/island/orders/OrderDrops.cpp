/*
 * Decides what becomes of a carried object when the finger lets go over an order or over dead
 * land. `TryDrop` finds the target and sends an ordinary object through `TryDeliver`, which books
 * its value at once and then flies it in. A healer that is dropped on dead land goes through
 * `Heal`, which books its charges only after the flight. Both ways end in a check for completion
 * and in `EVENT_ENTITY_ORDER_USE`. `dragged` is shared by all these steps and is cleared when a
 * drop is refused.
 */
#include <algorithm>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/routines/SceneAttachment.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/enums/TaskType.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/audio/AudioService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"
#include "entities/components/PhysicsComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "island/orders/OrderListSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/scene/animation/TweenAnimation.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

namespace {

using Order = OrderListComponent::Order;

// This is also the delay before the order is checked for completion.
constexpr float IngredientFlightSeconds = 0.3f;
constexpr float FlashSeconds = 0.5f;

/// Hides an entity from the finger's ray for as long as it lives.
class SeeThrough {
public:
    // Colliders that are off already are left alone, and `wasOn` keeps the destructor from
    // switching them on.
    explicit SeeThrough(GameEntity& entity) : entity(entity), wasOn(entity.hasColliders() && entity.colliders().isOn) {
        if (wasOn) {
            entity.colliders().SetActive(false);
        }
    }

    ~SeeThrough() {
        if (wasOn) {
            entity.colliders().SetActive(true);
        }
    }

private:
    // Held by reference, so the entity must outlive this object.
    GameEntity& entity;
    bool wasOn;
};

// Null when the entity has no order list or when its line for the id takes nothing more.
// `AddDeadLandOrder` asks before the flight and `SpendCharges` again after it.
Ref<Order> OpenLine(const GameEntity& entity, const std::string& id) {
    return entity.hasOrderList() && entity.orderList().CanAddOrder(id) ? entity.orderList().GetOrder(id) : nullptr;
}

// The container is part of the test because `SpendCharges` takes the charges from it.
bool IsHealer(const GameEntity& entity) {
    return entity.hasObjectContainer() && entity.typeId() == Constants::OBJECT_TYPE_LAND_HEALER;
}

}  // namespace

bool OrderListSystem::HandleDragEnd(Vector3 screenPos) {
    if (!dragged || !Occupants::IsPlaced(*dragged)) {
        return false;
    }
    // What the finger lets go over a button or a panel is not given to what lies hidden behind it.
    const bool isTaken = !picker.IsOnInterface(screenPos) && TryDrop(screenPos);
    // An accepted object stays in `dragged`, because the routine that it starts still reads it
    // after the flight.
    if (!isTaken) {
        dragged = nullptr;
    }
    return isTaken;
}

bool OrderListSystem::TryDrop(Vector3 screenPos) {
    const auto [target, cell] = FindDropTarget(screenPos);
    // `cell` is null when the target came from `HitAt`. Such a target has no cell that could be
    // locked, and it can still take a delivery, but it cannot be healed.
    if (!target || target == dragged || (cell && cell->cell().lockCell)) {
        return false;
    }
    if (!target->hasDeadLand()) {
        // What is let go on an order's badge is meant for that order: a refusal there says why. Elsewhere a ship whose
        // deck has a cell under the finger for the object takes it there as cargo, and refuses nothing.
        const bool onBadge = picker.BadgeOwnerAt(screenPos, dragged) == target;
        const Ref<GameEntity> under = picker.CellAt(screenPos);
        const bool isCargo = under && under != cell && Occupants::MayStandOn(*dragged, under->typeId());
        // The choice concerns the message alone. An object that the order wants is delivered in
        // all three cases, even where it could have been cargo.
        return TryDeliver(target, onBadge ? SaysWhyNot::Always : isCargo ? SaysWhyNot::Never : SaysWhyNot::IfShip);
    }
    // The checks run from left to right, so the healing starts only for a healer, and only on a
    // border cell.
    return cell && IsHealer(*dragged) && gridService->IsBorderCell(cell) &&
           AddDeadLandOrder(target, dragged, cell, dataProvider->GetGameConfig()->landHealingFlyingAnimationLength);
}

OrderListSystem::DropTarget OrderListSystem::FindDropTarget(Vector3 screenPos) const {
    // Without this the ray could meet the carried object itself. The colliders come back on
    // whichever return is taken.
    const SeeThrough carried(*dragged);
    if (const Ref<GameEntity> owner = picker.BadgeOwnerAt(screenPos, dragged); owner && Occupants::IsPlaced(*owner)) {
        // The cell is the one on which the target has its pivot, which need not be the one under
        // the finger. `TryDrop` compares the two to recognise cargo.
        return {owner, owner->grid().pivot};
    }
    const Ref<GameEntity> target = picker.EntityAt(screenPos);
    if (target && Occupants::IsPlaced(*target)) {
        return {target, target->grid().pivot};
    }
    return {picker.HitAt(screenPos), nullptr};
}

bool OrderListSystem::TryDeliver(const Ref<GameEntity>& orderEntity, SaysWhyNot saysWhyNot) {
    if (!orderEntity->hasOrderList() || !orderEntity->hasObjectData()) {
        return false;
    }
    const bool says = saysWhyNot == SaysWhyNot::Always || (saysWhyNot == SaysWhyNot::IfShip && orderEntity->isShip());
    const bool isShip = orderEntity->isShip();
    const OrderListComponent& list = orderEntity->orderList();
    if (!IsOpenTo(*list.data, *dragged)) {
        if (says) {
            Refuse(orderEntity,
                   Format(Localization::Translate(isShip ? "Orders/ShipOpensAtLevel" : "Orders/OpensAtLevel"),
                          list.data->minShipLevel));
        }
        return false;
    }
    const ObjectDataComponent& ingredient = dragged->objectData();
    // A line may ask for one object by its id or for a whole type, and either will do.
    const auto isFor = [&](const Order& each) {
        return each.id == ingredient.objectId || each.id == ingredient.typeId;
    };
    // Of the lines that match, the first that still takes something is used. If the line for the
    // object's id is full and one for its type is open, the object goes to the latter.
    const Ref<Order> line = list.GetOrder([&](const Order& each) { return isFor(each) && list.CanAddOrder(each.id); });
    if (!line) {
        if (says && list.currentState == OrderListState::Order) {
            // A good that the order asks for, but has all of already, is told apart from one that it never wants,
            // and an order that takes nothing but goods from the hold, as a gun's upgrade, says so.
            const bool hasEnough = static_cast<bool>(list.GetOrder(isFor));
            // `all_of` is true for an empty list, hence the check before it.
            const bool fromTheHold =
                !list.orderList.empty() && std::ranges::all_of(list.orderList, [&](const Ref<Order>& each) {
                    return dataProvider->IsInventoryItemType(each->id);
                });
            const char* why = hasEnough     ? (isShip ? "Orders/ShipHasEnough" : "Orders/HasEnough")
                              : fromTheHold ? "Orders/TakesFromTheHold"
                                            : (isShip ? "Orders/ShipWantsOther" : "Orders/WantsOther");
            Refuse(orderEntity, Localization::Translate(why));
        }
        return false;
    }
    // The value is booked before the flight, so another object that is dropped meanwhile meets the
    // new amount. Only the check for completion waits.
    AddOrder(line->id, ingredient.level, orderEntity, dragged);
    audioService->ExecuteAudio(dataProvider->GetGameConfig()->fillOrderDropAudioId);
    TryCompleteOrder(dragged, orderEntity, IngredientFlightSeconds);
    return true;
}

void OrderListSystem::Refuse(const Ref<GameEntity>& orderEntity, const std::string& why) {
    // The words say why, and the order's card then shows how much of each good it still wants.
    factoryGUI->DisplayFloatingTextAtTouch(why);
    // The entity may be gone by the time this runs, so the call holds its own reference and looks
    // again at the entity and its order list.
    GameUtils::DelayedCall(this, 0, [this, orderEntity] {
        if (orderEntity->isEnabled() && orderEntity->hasOrderList()) {
            objectSelectorHUDSystem->ShowSelectedHUDForEntity(orderEntity, /*moveCamera=*/false);
        }
    });
}

void OrderListSystem::TryCompleteOrder(const Ref<GameEntity>& ingredient, const Ref<GameEntity>& orderEntity,
                                       float duration) {
    SceneAttachment::AttachRoutine(TryCompleteOrderAfterAnimation(ingredient, orderEntity, duration));
}

bool OrderListSystem::IsOpenTo(const OrderListData& data, const GameEntity& ingredient) const {
    // An undiscovered prerequisite closes the order to everything, including what
    // `ignoreOrderShipLevel` lists. That list lifts only the level: with a `minShipLevel` of 5 and
    // a `pirateLevel` of 4, the listed ids and types still pass.
    if (!data.prerequisiteDiscovery.empty() && !dataProvider->HasDiscovered(data.prerequisiteDiscovery)) {
        return false;
    }
    return Lists::Contains(data.ignoreOrderShipLevel, ingredient.objectId()) ||
           Lists::Contains(data.ignoreOrderShipLevel, ingredient.typeId()) ||
           runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel >= data.minShipLevel;
}

void OrderListSystem::AddOrder(const std::string& orderId, int level, const Ref<GameEntity>& orderEntity,
                               const Ref<GameEntity>& draggedEntity) {
    const Ref<GridObjectData> record = dataProvider->GetGridObjectData(draggedEntity->objectId());
    // A container counts for the storage in its record, not for what it holds: a storage of 20
    // counts as 20 at any level. With a storage of 0, or no record, the level decides.
    const int capacity = record ? record->containerStorage : 0;
    AddItemAmountToOrder(orderId, capacity >= 1 ? capacity : GameUtils::LevelToOrderValue(level), orderEntity);
}

void OrderListSystem::AddItemAmountToOrder(const std::string& orderId, int amount, const Ref<GameEntity>& orderEntity) {
    // Analytics hears only of an amount that the list accepted, while the visuals are refreshed
    // either way.
    if (orderEntity->orderList().AddOrder(orderId, amount)) {
        AnalyticTracker::FillOrder(orderId, amount, orderEntity->objectId());
    }
    GameUtils::UpdateGridObjectOrderListVisualDetails(orderEntity);
}

// The references are taken by value because the routine outlives its caller. `TryDeliver` passes
// the member `dragged`, which may change during the flight.
Routine OrderListSystem::TryCompleteOrderAfterAnimation(Ref<GameEntity> ingredient, Ref<GameEntity> orderEntity,
                                                        float delay) {
    gridService->DeAttach(ingredient);
    GameUtils::Flash2D(ingredient, FlashSeconds);
    ingredient->TweenToPosition(orderEntity->HUDPivot(), delay, Ease::InBack);
    co_await WaitSeconds(delay);

    // Using up the ingredient is left to a delayed call with its own references, apart from the
    // completion check and the event below.
    GameUtils::DelayedCall(this, 0, [this, ingredient, orderEntity] { UseUp(ingredient, orderEntity); });
    TryCompleteOrder(orderEntity);
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_ORDER_USE, dragged);
}

// `cell` is the order's entity after a delivery and a grid cell after a healing. A completed order
// may have removed it, and the command then gets null in its place.
void OrderListSystem::UseUp(const Ref<GameEntity>& ingredient, const Ref<GameEntity>& cell) {
    if (ingredient->hasCommand()) {
        // The command runs before `Destroy`, since it is handed the ingredient.
        const std::string commandId = ingredient->command().onDestroyCommand;
        commandSystem->Execute({}, commandId, cell->isEnabled() ? cell : nullptr, ingredient);
    }
    // The view goes back to its pool, on the layer that its next user expects.
    Occupants::Lower(ingredient);
    ingredient->Destroy();
}

bool OrderListSystem::AddDeadLandOrder(const Ref<GameEntity>& deadLandEntity, const Ref<GameEntity>& healingEntity,
                                       const Ref<GameEntity>& cell, float animationLength) {
    // A healer that the land has no open line for is refused before it leaves its cell.
    if (!OpenLine(*deadLandEntity, healingEntity->typeId())) {
        return false;
    }
    completeDeadLandOrderRoutine =
        SceneAttachment::AttachRoutine(Heal(deadLandEntity, healingEntity, cell, animationLength));
    return true;
}

Routine OrderListSystem::Heal(Ref<GameEntity> deadLand, Ref<GameEntity> healer, Ref<GameEntity> cell,
                              float animationLength) {
    // The cell is noted before the healer is detached, because `KeepWhileDetached` needs to know
    // which one it left.
    if (const Ref<GameEntity> leftCell = healer->grid().pivot) {
        gridService->DeAttach(healer);
        levelPersistentSystem->KeepWhileDetached(healer, leftCell);
    }
    GameUtils::Flash2D(healer, FlashSeconds);
    if (const Handle<TweenAnimation> animation = healer->viewObject()->GetScriptInChildren<TweenAnimation>()) {
        animation->Restart();
    }
    // Both ways through `SendHealerOn` lower the healer again.
    Occupants::Raise(healer);
    healer->TweenToPosition(deadLand->HUDPivot(), animationLength, Ease::InOutExpo);
    co_await WaitSeconds(animationLength);

    // The healer may have been removed during the flight, and then nothing is spent.
    if (!healer->isEnabled()) {
        co_return;
    }
    // The charges are spent first, because `SendHealerOn` decides by what is left of them and may
    // destroy the healer.
    const bool hadProgress = SpendCharges(deadLand, *healer);
    SendHealerOn(healer, cell);
    // The commands that ran above may have taken the land's order list away.
    if (deadLand->hasOrderList()) {
        TryCompleteOrder(deadLand);
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_ORDER_USE, dragged);
    }
    // The land's card is shown only if the line held something before this healing and the land is
    // still dead.
    if (hadProgress && deadLand->hasObjectData() && deadLand->typeId() == Constants::OBJECT_TYPE_DEAD_LAND) {
        objectSelectorHUDSystem->ResetHUDForAllEntities(/*includeTouched=*/false);
        objectSelectorHUDSystem->ShowSelectedHUDForEntity(deadLand, /*moveCamera=*/true, /*forceMoveCamera=*/false);
    }
}

bool OrderListSystem::SpendCharges(const Ref<GameEntity>& deadLand, const GameEntity& healer) {
    // Asked again because another healer may have filled the line during the flight. In that case
    // no charge is spent and the healer moves on with all it has.
    const Ref<Order> line = OpenLine(*deadLand, healer.typeId());
    if (!line) {
        return false;
    }
    // Read before the amount rises, or a first healing would count as earlier progress.
    const bool hadProgress = line->amount > 0;
    // The smaller of what is missing and what the healer carries. At 7 of 10, a healer with 5
    // charges spends 3 and keeps 2, and one with 2 charges spends both and leaves the line at 9.
    const int spent = std::min(line->target - line->amount, healer.objectContainer().currentAmount);
    line->amount += spent;
    healer.objectContainer().currentAmount -= spent;

    AnalyticTracker::FillOrder(healer.objectId(), spent, deadLand->objectId());
    audioService->ExecuteAudio(dataProvider->GetGameConfig()->fillOrderDropAudioId);
    TaskEvents::Dispatch(TaskType::HealLand, deadLand->objectId());
    const Ref<OrderListData> data = deadLand->orderList().data;
    commandSystem->Execute({}, data->onOrderUpdateCommand, deadLand->position(), deadLand);
    return hadProgress;
}

void OrderListSystem::SendHealerOn(const Ref<GameEntity>& healer, const Ref<GameEntity>& cell) {
    // A healer without charges is used up here, which also runs its `onDestroyCommand`.
    if (!healer->hasObjectContainer() || healer->objectContainer().currentAmount <= 0) {
        UseUp(healer, cell);
        return;
    }
    // The command finds the next dead land, or else destroys the healer.
    Occupants::Lower(healer);
    const auto command = MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_HEAL_DEAD_LAND_COMMAND});
    commandSystem->Execute({}, command, cell->position(), cell, healer);
}

}  // namespace brinehold
