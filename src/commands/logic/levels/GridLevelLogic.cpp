/*
 * Describes islands and decks without loading them, and records which islands the player has
 * claimed. Entity infos come from the saved record if there is one, otherwise from the level's
 * map, which knows no timers or orders. Saved timers are as old as the record, so its age is
 * subtracted while describing; the record itself stays unchanged. Claiming and the Visited flag
 * share the visitedIslands list of the progression record.
 */
#include "commands/logic/levels/GridLevelLogic.h"

#include <algorithm>

#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "commands/logic/IGameLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/CloudData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/maps/TiledLevelData.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

// Saved clouds are told apart by their id, not their type, and the same id then finds their cloud
// data.
constexpr char CloudIdPrefix[] = "camp_cloud";

// Sums all lines before dividing, so lines of 3 of 10 and 5 of 10 give 8 / 20 = 0.4. A total
// target of 0 gives 0 instead of a division by zero.
float ProgressOf(const std::vector<RuntimeOrderData>& order) {
    const auto target = static_cast<float>(Lists::Sum(order, &RuntimeOrderData::target));
    return target == 0 ? 0 : static_cast<float>(Lists::Sum(order, &RuntimeOrderData::amount)) / target;
}

// Needs IsResourceGenerator to be set in the info already. Where no branch sets a timer,
// CooldownTimer keeps its default of -1.
void DescribeTimerAndOrder(GridEntityInfo& info, const RuntimeGridObjectData& object, float elapsed) {
    const bool hasLines = object.orderList && !object.orderList->empty();
    // Without lines, or with a completed order, only the object's own timer matters. This returns
    // before the progress is worked out, so OrderProgress stays at its default.
    if (!hasLines || object.currentOrderState == OrderListState::CompleteReady) {
        info.HasOrder = hasLines;
        if (object.timedCommEnabled) {
            info.CooldownTimer = object.remainingTime - elapsed;
        }
        return;
    }

    info.OrderProgress = ProgressOf(*object.orderList);
    if (object.currentOrderState == OrderListState::UnderCompletion) {
        info.HasOrder = true;
        // With a completionTime of 90 in a record 30 seconds old, 60 seconds are left. The result
        // goes below zero once the order is overdue.
        info.CooldownTimer = object.completionTime - elapsed;
    } else if (info.IsResourceGenerator && object.timedCommEnabled) {
        info.HasOrder = true;
        info.CooldownTimer = object.remainingTime - elapsed;
    }
}

}  // namespace

void GridLevelLogic::ClaimIsland(const std::string& islandId) {
    // Asking for the info also rejects an id that is no ship or island, so such an id throws
    // before it can enter the list.
    if (GetGridLevelInfo(islandId).Visited) {
        throw ArgumentError("The island " + islandId + " was already claimed before and cannot be claimed again");
    }
    runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands.push_back(islandId);
}

GridLevelInfo GridLevelLogic::GetGridLevelInfo(const std::string& gridLevelId) {
    return {
        .Id = gridLevelId,
        .GridLevelType = TypeOf(gridLevelId),
        .Visited =
            Lists::Contains(runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands, gridLevelId),
    };
}

// The order of the tests decides: a ship wins over everything else, and a fort arena row wins over
// the camp id.
GridLevelType GridLevelLogic::TypeOf(const std::string& gridLevelId) {
    const Ref<LevelDetailsData> details = gameLogic.GetLevelDetails(gridLevelId);
    if (!details || !(details->isShip || details->isIsland)) {
        throw ArgumentError(gridLevelId + " is not a valid GridLevel");
    }
    if (details->isShip) {
        return GridLevelType::ShipAnchored;
    }
    if (gameLogic.DataProviderSystem().GetFortArenaData(gridLevelId)) {
        return GridLevelType::IslandFort;
    }
    return gridLevelId == Constants::CAMP_LEVEL_ID ? GridLevelType::Camp : GridLevelType::Island;
}

std::vector<GridEntityInfo> GridLevelLogic::GetGridEntityInfos(const std::string& gridLevelId) {
    const Ref<RuntimeLevelData> saved = runtimeLevelDataService->GetRuntimeLevelData(gridLevelId);
    if (!saved) {
        return DescribeMap(gridLevelId);
    }

    // The stored timers count from the moment of the record's date, so this age is what has to
    // come off them.
    const auto elapsed = static_cast<float>((timeService->GetServerTime() - saved->date).TotalSeconds());
    std::vector<GridEntityInfo> infos;
    for (const Ref<RuntimeGridObjectData>& object : saved->runtimeGridObjects) {
        if (const std::optional<GridEntityInfo> info = DescribeSaved(gridLevelId, *object, elapsed)) {
            infos.push_back(*info);
        }
    }
    return infos;
}

std::vector<GridEntityInfo> GridLevelLogic::DescribeMap(const std::string& gridLevelId) {
    const Ref<TiledLevelData> map = gameLogic.GetTiledLevelData(gridLevelId);
    std::vector<GridEntityInfo> infos;
    // On the map a cloud lies over an object in the same cell, so the entry keeps the object's id
    // and type and takes only the flag and unlock level from the cloud. In a saved record a cloud
    // is an object of its own.
    for (const auto& [cell, object] : map->objectDictionary) {
        const TILED_TilesetItemProperty* cloud = map->cloudDictionary.TryGet(cell);
        infos.push_back({
            .GridLevelId = gridLevelId,
            .EntityId = object.objectId,
            .EntityType = gameLogic.GetGridObjectData(object.objectId)->typeId,
            .IsCloud = cloud != nullptr,
            .IsDeadLand = map->deadLandDictionary.contains(cell),
            .UnlockLevel = cloud ? gameLogic.GetCloudData(cloud->objectId)->unlockAtShipLevel : -1,
        });
    }
    return infos;
}

std::optional<GridEntityInfo> GridLevelLogic::DescribeSaved(const std::string& gridLevelId,
                                                            const RuntimeGridObjectData& object, float elapsed) {
    const bool isCloud = object.id.starts_with(CloudIdPrefix);
    GridEntityInfo info{
        .GridLevelId = gridLevelId,
        .EntityId = object.id,
        .EntityType = object.typeId,
        .IsResourceGenerator = GameUtils::IsResourceGenerator(object.typeId),
        .IsCloud = isCloud,
        .IsDeadLand = object.typeId == Constants::OBJECT_TYPE_DEAD_LAND,
        .UnlockLevel = isCloud ? gameLogic.GetCloudData(object.id)->unlockAtShipLevel : -1,
        .IsSessionVolatile = object.isSessionVolatile,
        .SessionNumber = object.sessionNumber,
    };
    // Has to run before the test for vanished objects below, which reads the timer it sets.
    DescribeTimerAndOrder(info, object, elapsed);

    if (GameUtils::IsResourceContainer(object.typeId)) {
        info.IsContainerFull = IsFull(object, elapsed);
    } else if (info.CooldownTimer <= 0 && object.timedCommEnabled && VanishesOnTimeout(object.id)) {
        return std::nullopt;
    }
    return info;
}

// With room for 5, 3 inside, a longest timeout of 60 and 20 seconds remaining, 2 units are
// missing, and the container counts as full from 60 * 1 + 20 = 80 seconds on.
bool GridLevelLogic::IsFull(const RuntimeGridObjectData& container, float elapsed) {
    const Ref<GridObjectData> data = gameLogic.GetGridObjectData(container.id);
    // An object without storage is never full; without this test its missing amount of 0 would
    // make it so.
    if (data->containerStorage < 1) {
        return false;
    }
    // A negative contained amount counts as empty, so it cannot raise the missing amount above the
    // capacity.
    const int missing = data->containerStorage - std::max(container.containedAmount, 0);
    // The first missing unit is already on its way; each further one takes the longest that it can.
    return missing <= 0 || elapsed >= data->timeout.max * static_cast<float>(missing - 1) + container.remainingTime;
}

// True only if the timeout command destroys its object and has no output. An object without such a
// command, or whose command has output, stays in the list.
bool GridLevelLogic::VanishesOnTimeout(const std::string& objectId) {
    const Ref<CommandData> command =
        gameLogic.DataProviderSystem().GetCommandData(gameLogic.GetGridObjectData(objectId)->onTimeoutCommand);
    return command && command->destroyTrigger && command->output.empty();
}

}  // namespace brinehold
