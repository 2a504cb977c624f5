/*
 * Removes the clouds of one group from the grid and puts in their place what the map records for
 * the cells they covered. TryUnlockCloud runs the whole sequence: it picks the clouds, notes their
 * cells, lifts them, reports the unlock to tasks, analytics and the tutorial, and spawns last. A
 * purchase of the premium land enters the same path with the level check waived.
 */
#include "island/grid/GridCloudSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/CloudData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "island/grid/SpawnRecords.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/core/Lists.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

struct UncoveredCell {
    IntVector2 onMap;
    IntVector2 onGrid;
};

// Takes the cloud's pivot cell in both coordinate systems: the map's, to look up what lies there,
// and the grid's, to find the cell to spawn on.
UncoveredCell CellUnder(const Ref<GameEntity>& cloud) {
    const CellComponent& cell = cloud->grid().pivot->cell();
    return {.onMap = {cell.TILED_row, cell.TILED_column}, .onGrid = {cell.row, cell.column}};
}

}  // namespace

void GridCloudSystem::TryUnlockCloud(const std::string& groupTag, const std::string& levelId, bool forced) {
    const std::vector<Ref<GameEntity>> clouds = UnlockableClouds(groupTag, forced);
    // With no match nothing is reported or spawned, so a repeated call for a lifted group has no
    // effect; the call to front() below also relies on this.
    if (clouds.empty()) {
        return;
    }
    const std::string mapId =
        levelId.empty() ? runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId : levelId;
    const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(mapId);
    // The cells and the id must be copied before the loop, since Lift detaches and destroys the
    // entities they are read from.
    const std::vector<UncoveredCell> uncovered = Lists::Select(clouds, CellUnder);
    const std::string cloudId = clouds.front()->cloud().data->gridObjectId;
    for (const Ref<GameEntity>& cloud : clouds) {
        Lift(cloud);
    }

    TaskEvents::Dispatch(TaskType::OpenIslandCloudPatch, groupTag);
    TaskEvents::Dispatch(TaskType::HaveUnlockFogArea, groupTag + "," + levelId);
    AnalyticTracker::SendCloudEvent(cloudId, "");
    tutorialService->Notify("unlock_grid_cloud");

    // Spawning waits until the whole group is lifted, so no object is placed while another cloud
    // of the group still stands.
    for (const UncoveredCell& cell : uncovered) {
        SpawnObjectsUnderTheClouds(cell.onMap, cell.onGrid, mapId, map);
    }
}

std::vector<Ref<GameEntity>> GridCloudSystem::UnlockableClouds(const std::string& groupTag, bool forced) {
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    // The level is checked cloud by cloud, so if a group mixed levels 5 and 8, a captain at level
    // 6 would lift only the first kind unless forced.
    return Lists::Where(Contexts::sharedInstance().game.GetEntities(Clouds), [&](const Ref<GameEntity>& cloud) {
        const CloudData& data = *cloud->cloud().data;
        return data.groupTag == groupTag && (forced || pirateLevel >= data.unlockAtShipLevel);
    });
}

// The unlock command reads the cloud's data and position, so Destroy has to come last.
void GridCloudSystem::Lift(const Ref<GameEntity>& cloud) {
    cloud->SetIsPersistLevelObject(false);
    gridService->DeAttach(cloud);
    commandSystem->Execute({}, cloud->cloud().data->onUnlockCommand, cloud->position(), nullptr);
    cloud->Destroy();
}

void GridCloudSystem::SpawnObjectsUnderTheClouds(IntVector2 TILEDCoordinate, IntVector2 globalCoordinate,
                                                 const std::string& /*levelId*/,
                                                 const Ref<TiledLevelData>& tiledLevelLevelData) {
    const TILED_TilesetItemProperty* object = tiledLevelLevelData->objectDictionary.TryGet(TILEDCoordinate);
    // Dead land takes precedence: an object at the same coordinate is not spawned by itself but
    // handed over as the land's contents, null if there is none. A coordinate with neither entry
    // spawns nothing.
    if (const TILED_TilesetItemProperty* deadLand = tiledLevelLevelData->deadLandDictionary.TryGet(TILEDCoordinate)) {
        const Ref<GridObjectData> contained = object ? dataProvider->GetGridObjectData(object->objectId) : nullptr;
        commandSystem->Execute({}, SpawnRecords::LoadedDeadLand(deadLand->objectId, deadLand->level, contained),
                               gridService->GetCell(globalCoordinate.x, globalCoordinate.y), nullptr);
    } else if (object) {
        gridService->SpawnOnGrid(*object, globalCoordinate);
    }
}

void GridCloudSystem::OnPremiumLandPurchaseCompleted(const std::string& objectId) {
    if (objectId == Constants::PREMIUM_LAND_OBJECT_ID) {
        TryUnlockCloud(Constants::PREMIUM_LAND_CLOUD_GROUP_TAG, Constants::PREMIUM_LAND_LEVEL_ID, /*forced=*/true);
    }
}

}  // namespace brinehold
