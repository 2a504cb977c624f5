/*
 * Puts ship parts onto the pivots listed in the trMap of the ship's view. SpawnShipParts rebuilds
 * a slot's part from its saved record, with order progress corrected for the time since the save,
 * and creates a new part where there is no record. RefreshShipParts works on parts that already
 * exist and moves the highest-level one of each slot's kind into place.
 */
#include "island/loading/ShipPartObjectLoader.h"

#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"

namespace brinehold {

namespace {

// Null for a missing ship as well as for one without a view, so callers need only one check.
Handle<ViewSceneComponent> ViewOf(const Ref<GameEntity>& ship) {
    return ship && ship->hasView() ? ship->view().viewSceneComponent : nullptr;
}

}  // namespace

void ShipPartObjectLoader::SpawnShipParts() {
    const Handle<ViewSceneComponent> view = ViewOf(sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP));
    if (!view) {
        return;
    }
    for (const auto& slot : view->trMap) {
        const Ref<RuntimeShipComponentData> saved =
            runtimeShipDataService->GetRuntimeShipData()->ShipComponentForType(*slot->id);
        if (!saved) {
            CreateNewShipPart(*slot);
            continue;
        }
        const Ref<GameEntity> part = entityFactory->CreateShipPart(saved->id);
        // The entity is new but takes over the saved uniqueId, so it keeps the identity that its
        // record has.
        part->SetUniqueId(saved->uniqueId);
        part->SetPosition(slot->pivot->Position());
        OverrideOrder(part, saved, SecondsSinceShipSave());
    }
}

// Measured in server time from the date of the current ship level's record. Without such a record
// the gap counts as 0, and an upgrade resumes with the time it had left.
double ShipPartObjectLoader::SecondsSinceShipSave() {
    const Ref<RuntimeLevelData> deck = runtimeLevelDataService->GetRuntimeLevelData(
        runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId);
    return deck ? (timeService->GetServerTime() - deck->date).TotalSeconds() : 0;
}

Ref<GameEntity> ShipPartObjectLoader::SpawnShipPart(const std::string& typeId, int level, Vector3 position) {
    return CreatePart(dataProvider->GetOffGridObject(typeId, level), position);
}

// The result is dropped: a slot whose type has no data row stays empty.
void ShipPartObjectLoader::CreateNewShipPart(const ViewSceneComponent::TransformMap& transformMap) {
    CreatePart(dataProvider->GetFirstFindOffGridType(*transformMap.id), transformMap.pivot->Position());
}

Ref<GameEntity> ShipPartObjectLoader::CreatePart(const Ref<OffGridObjectData>& data, Vector3 position) {
    if (!data) {
        return nullptr;
    }
    const Ref<GameEntity> part = entityFactory->CreateShipPart(data->objectId);
    part->SetPosition(position);
    return part;
}

void ShipPartObjectLoader::RefreshShipParts(const Ref<GameEntity>& ship) {
    const Handle<ViewSceneComponent> view = ViewOf(ship);
    if (!view) {
        return;
    }
    constexpr Matcher ShipParts =
        GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::OffGrid, GameMatcher::ShipPart);
    const auto parts = Contexts::sharedInstance().game.GetEntities(ShipParts);
    const auto levelOf = [&](const Ref<GameEntity>& part) {
        return dataProvider->GetOffGridObject(part->objectId())->level;
    };
    for (const auto& slot : view->trMap) {
        if (parts.empty()) {
            CreateNewShipPart(*slot);
        }
        Ref<GameEntity> best;
        for (const Ref<GameEntity>& part : parts) {
            // Only a strictly higher level replaces the current choice: of parts with levels 1, 3
            // and 3, the first 3 is moved and the other two stay where they are.
            if (part->typeId() == *slot->id && (!best || levelOf(part) > levelOf(best))) {
                best = part;
            }
        }
        if (best) {
            best->SetPosition(slot->pivot->Position());
        }
    }
}

void ShipPartObjectLoader::OverrideOrder(const Ref<GameEntity>& partEntity,
                                         const Ref<RuntimeShipComponentData>& shipComponentData, double elapseTime) {
    // If either the part or its record has no order list, the part keeps the state it already has.
    if (!partEntity->hasOrderList() || !shipComponentData->orderList) {
        return;
    }
    OrderListComponent& list = partEntity->orderList();
    for (const RuntimeOrderData& order : *shipComponentData->orderList) {
        list.SetOrder(order.id, order.amount);
    }
    list.currentState = shipComponentData->currentOrderState;
    // The saved completionTime is the number of seconds left, so the time away comes off it: 600
    // left at the save and 450 seconds gone leave 150, while 700 gone leave -100, which is stored
    // as it is. In other states completionTime is not touched.
    if (list.currentState == OrderListState::UnderCompletion) {
        list.completionTime = shipComponentData->completionTime - static_cast<float>(elapseTime);
    }
    list.hasPurchased = shipComponentData->hasPurchased;
}

}  // namespace brinehold
