/*
 * Builds a level from its details and takes it down again. Loading checks the maps, updates the
 * player's records, fills the grid or the sea, and then sets camera and systems before announcing
 * the level. Flags in the level details decide which steps apply, and most steps test them on
 * their own and do nothing otherwise. The steps share one grid and one scene, so later ones find
 * what earlier ones spawned. Unloading works in the opposite direction: pause, save, track, and
 * clear last.
 */
#include "island/loading/LevelLoaderSystem.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/loop/SystemSwitcher.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/grid/SpawnRecords.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/loading/ShipPartObjectLoader.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/physics/Physics.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/overlays/IslandDiscoveryViewPresenter.h"
#include "ui/panel_ids/island_discovery_overlay.h"

namespace brinehold {

namespace {

bool IsBattle(const LevelDetailsData& level) {
    return level.isSkirmish || level.isPvp || level.isFleetInvasion;
}

// Decides both whether physics runs by itself and which camera is used, so the two stay in
// agreement.
bool IsAtSea(const LevelDetailsData& level) {
    return level.isZone || level.isArena || IsBattle(level);
}

bool IsCamp(const LevelDetailsData& level) {
    return level.isIsland && level.id == Constants::CAMP_LEVEL_ID;
}

/// Returns whether it was new.
bool AddOnce(std::vector<std::string>& levelIds, const std::string& levelId) {
    if (Lists::Contains(levelIds, levelId)) {
        return false;
    }
    levelIds.push_back(levelId);
    return true;
}

}  // namespace

void LevelLoaderSystem::LoadLevel(std::string levelId) {
    // Recorded before anything can fail, so that an error during loading carries both ids. The
    // player's current id still names the old level here, as MakeCurrent has not run.
    ErrorReporting::RecordKey("previous_level", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    ErrorReporting::RecordKey("current_level", levelId);
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    if (!level) {
        return;
    }
    // Throws on a bad map while the player's record still points to the level being left.
    CheckMaps(*level);
    // Until it is whole, the level must not be saved, even if the last one was not unloaded.
    levelPersistenSystem->isCurrentLevelUnloaded = true;

    PlayBackgroundAudio(*level);
    MakeCurrent(*level);
    if (level->isZone) {
        EnterZone(*level);
    }
    // The island's bookkeeping is done now; only the returned action waits for LoadingComplete.
    // Other levels pass an empty one.
    const Action<> completion = level->isIsland ? EnterIsland(level) : Action<>();
    Physics::SetAutoSimulation(IsAtSea(*level));

    // The island's grid comes first because the ship and the premium land are attached to it. The
    // claim sits in between: it needs the island's objects to find a depot, and it swaps resources
    // before the other two grids bring in theirs.
    TryLoadGridLevel(level);
    TryClaimIsland(levelId);
    TryLoadShipGridLevelInIsland(level);
    TryLoadZoneObjects(level);
    TryLoadSkirmishObjects(level);
    TryLoadPremiumLevelInIsland(level);
    SetupCameraAndAudio(level);
    UpdateSystemsForLevel(level);

    TrackLevelStartEvent(GetBILevelType(level));
    NotifyTutorial(level);
    AnalyticTracker::TrackLoadout(false);
    Announce(*level);
    // Saves the level, so it has to follow the last spawn. The completion action runs inside it,
    // before touch comes back.
    LoadingComplete(completion);
    // Listeners to this event are called one step later than those of EVENT_LOAD_LEVEL, when the
    // save has been done. The id is captured by value because this function has returned by then.
    AfterOneStep(
        [levelId] { EventDispatcherService<std::string>::Dispatch(Constants::EVENT_AFTER_LOAD_LEVEL, levelId); });
}

// Covers the grids that the load will read: the level's own, the ship that is attached to an
// island, and the premium land at the camp. Another attached grid would need its check here too.
void LevelLoaderSystem::CheckMaps(const LevelDetailsData& level) {
    CheckMap(level.id);
    if (level.isIsland) {
        CheckMap(runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId);
    }
    if (IsCamp(level)) {
        CheckMap(Constants::PREMIUM_LAND_LEVEL_ID);
    }
}

void LevelLoaderSystem::CheckMap(const std::string& levelId) {
    // A level without a ground layer has no grid to check, and TryLoadGridLevel skips it by the
    // same test.
    if (!tiledDataProvider->GetMapLayer(levelId, Constants::DB_KEY_LAYER_TILED_TILE)) {
        return;
    }
    const std::vector<std::string> tiles = tiledDataProvider->GetObjectIdsForLevel(levelId);
    const auto isKnown = [&](const std::string& tile) {
        return static_cast<bool>(dataProvider->GetTileObjectData(tile));
    };
    // The ids that resolve to ground tiles must match the number of available tiles: 59 known ids
    // against 60 tiles stop the load.
    if (Lists::Count(tiles, isKnown) != tiledDataProvider->AvailableTiles(levelId)) {
        throw ContentError("The layer Tiles of the map " + levelId + " holds something that is no ground tile.");
    }
    // The result is not needed. The call has the map's objects read now, before the load has
    // changed anything.
    tiledDataProvider->GetGridObjects(levelId);
}

// The current zone is set on each entry, but the zone is listed as visited only once.
void LevelLoaderSystem::EnterZone(const LevelDetailsData& zone) {
    runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId = zone.id;
    AddOnce(runtimeProgressionDataService->GetRuntimeProgressionData()->visitedZoneLevels, zone.id);
}

// Records the visit and returns what is to happen when the level is complete: opening the
// discovery panel, or nothing.
Action<> LevelLoaderSystem::EnterIsland(const Ref<LevelDetailsData>& island) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    // An island with either flag is still entered and listed as visited, but does not become the
    // player's current island.
    if (!island->ignoreIslandDocking && !island->dontPersistAfterVisit) {
        player->currentIslandLevelId = island->id;
    }
    // Adds the island as well as testing it, so the answer is true once per island.
    const bool isFirstVisit = AddOnce(progression->visitedIslands, island->id);
    // The shipment collection is created only at the camp, and only if there is a shipment depot
    // or an item under way.
    if (IsCamp(*island) &&
        (!gameDataProvider->DepotDataProvider().GetAllShipmentsDepots().empty() || !player->shipmentItems.empty())) {
        entityFactory->CreateShipmentCollection();
    }
    // The visit is already recorded at this point. With a minimum level of 5, an island first
    // entered at level 4 shows no panel, and returning at level 5 does not make up for it.
    if (!isFirstVisit || progression->pirateLevel < dataProvider->GetGameConfig()->islandDiscoveryMinLevel) {
        return {};
    }
    return [this, island] {
        guiService->OpenPanelView<IslandDiscoveryViewPresenter>(Constants::PANEL_ID_ISLAND_DISCOVERY, /*isGlobal=*/true)
            ->Setup(island);
    };
}

// Any grid type other than Iso gets the cartesian settings.
const GridSettings& LevelLoaderSystem::GridSettingsOf(const LevelDetailsData& level) {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    return level.gridType == GridType::Iso ? config->isoGridSettings : config->cartGridSettings;
}

// Order matters: the grid has to exist before objects look up their cells, and crew follow the
// objects. Levels without a ground layer return before any of this.
void LevelLoaderSystem::TryLoadGridLevel(const Ref<LevelDetailsData>& levelDetails) {
    if (!tiledDataProvider->GetMapLayer(levelDetails->id, Constants::DB_KEY_LAYER_TILED_TILE)) {
        return;
    }
    gridService->Load(tiledDataProvider->TILED_ReadGrid(levelDetails->id, GridSettingsOf(*levelDetails)));
    if (levelDetails->isTavern) {
        // The tavern takes its cells from its own map, but its objects from the level whose id is
        // used for saving it.
        gridLevelObjectsLoader->SpawnGridObjects(Constants::TAVERN_SAVE_LEVEL_ID);
    } else {
        gridLevelObjectsLoader->SpawnGridObjects(levelDetails);
    }
    crewObjectLoader->SpawnCrewMembersOnGrid(levelDetails);
    if (levelDetails->isShip) {
        FitOutShip();
    }
    if (levelDetails->isTavern) {
        crewObjectLoader->SpawnCrewMembersAtTavern();
    }
}

// Expects the ship's objects to be on the grid. It serves both a ship loaded as its own level and
// one attached to an island.
void LevelLoaderSystem::FitOutShip() {
    crewObjectLoader->SpawnCrewMembersOnShip();
    shipPartObjectLoader->SpawnShipParts();
}

void LevelLoaderSystem::TryClaimIsland(const std::string& levelId) {
    const Ref<GameEntity> depot = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_DEPOT);
    // The depot test must stay on the left: AddOnce also records the claim, so evaluating it first
    // would mark an island without a depot as claimed. On later visits AddOnce returns false, and
    // the swap, the task event and the tracking are not repeated.
    if (!depot || !AddOnce(runtimeProgressionDataService->GetRuntimeProgressionData()->claimedIslands, levelId)) {
        return;
    }
    EnableRawResources();
    TaskEvents::Dispatch(TaskType::Claim, levelId);
    const auto& crew = depot->depot().CrewMembers;
    // Adds up star levels, so members with 2 and 3 stars report 5. Each member of the depot must
    // have crew data.
    const int stars = Lists::Sum(crew, [&](const Ref<RuntimePlayerCrewMemberData>& member) {
        return static_cast<int>(dataProvider->GetCrewMemberData(member->id)->starLevel);
    });
    AnalyticTracker::TrackDepots("claim", depot->objectId(), static_cast<int>(crew.size()), stars, "", "");
}

// Replaces disabled resources with their usable forms. The mapping's keys are the disabled ids to
// look for, and its values are the ids to spawn instead.
void LevelLoaderSystem::EnableRawResources() {
    OrderedMap<std::string, std::string> enabledForms;
    enabledForms.Merge(dataProvider->GetGameConfig()->disabledResourceMapping);
    for (const Ref<GameEntity>& disabled : sceneSystem->GetAllEntitiesWithObjectIdsOnGrid(enabledForms.Keys())) {
        const Ref<CommandData> replace = SpawnRecords::NewObject(enabledForms.at(disabled->objectId()));
        replace->destroyTrigger = true;
        // The new object goes to the old one's pivot cell, read before the command runs. The old
        // entity is passed as the last argument, and destroyTrigger is set so that it makes way.
        const Ref<GameEntity> cell = disabled->grid().pivot;
        commandSystem->Execute({}, replace, disabled->position(), cell, disabled);
    }
}

// Reads the added map with the island's grid settings rather than its own, so that both parts
// share one kind of grid.
void LevelLoaderSystem::AddLevelToGrid(const std::string& levelId, const LevelDetailsData& island, GridAnchor anchor) {
    const Ref<GridData> added = tiledDataProvider->TILED_ReadGrid(levelId, GridSettingsOf(island));
    // Asked before AddGrid, while the grid still has the extent the new part is to be placed
    // against. The same offset then shifts the added level's objects onto their cells.
    const IntVector2 offset = gridService->GetCellOffsets(added, anchor);
    gridService->AddGrid(added, anchor);
    gridLevelObjectsLoader->SpawnGridObjects(levelId, offset);
}

void LevelLoaderSystem::TryLoadShipGridLevelInIsland(const Ref<LevelDetailsData>& levelDetails) {
    if (levelDetails->isIsland) {
        const std::string shipLevelId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
        AddLevelToGrid(shipLevelId, *levelDetails, GridAnchor::Top);
        // Has to follow AddLevelToGrid, which spawns the ship's objects.
        FitOutShip();
    }
}

// Runs after the ship was attached, so the left anchor is worked out on the grid that already
// includes it.
void LevelLoaderSystem::TryLoadPremiumLevelInIsland(const Ref<LevelDetailsData>& levelDetails) {
    if (IsCamp(*levelDetails)) {
        AddLevelToGrid(Constants::PREMIUM_LAND_LEVEL_ID, *levelDetails, GridAnchor::Left);
    }
}

void LevelLoaderSystem::TryLoadZoneObjects(const Ref<LevelDetailsData>& levelDetails) {
    if (levelDetails->isZone || levelDetails->isArena) {
        zoneLevelObjectsLoader->SpawnZoneObjects(levelDetails->id);
    }
}

void LevelLoaderSystem::TryLoadSkirmishObjects(const Ref<LevelDetailsData>& levelDetails) {
    if (IsBattle(*levelDetails)) {
        zoneLevelObjectsLoader->SpawnSkirmishObjects(levelDetails->id);
    } else {
        // Entering any level that is not a battle forgets the skirmish. GetBILevelType looks the
        // skirmish up by this id, and the exit tracking of the old level still finds it because
        // unloading comes before the next load.
        runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId.clear();
    }
}

// The cartesian camera takes no position, while the isometric one starts at the position from the
// level details.
void LevelLoaderSystem::SetupCameraAndAudio(const Ref<LevelDetailsData>& levelDetails) {
    if (IsAtSea(*levelDetails)) {
        cameraService->SetCartesianCamera();
    } else {
        cameraService->SetIsometricCamera(levelDetails->cameraPosition);
    }
}

// The first matching row wins, so the order decides for a level with several flags. If no row
// matches, no system set is started here.
void LevelLoaderSystem::UpdateSystemsForLevel(const Ref<LevelDetailsData>& levelDetails) {
    const std::pair<bool, const char*> sets[] = {
        {levelDetails->isZone, Constants::KEY_ZONE_SYSTEM},
        {levelDetails->isArena, Constants::KEY_BLACKLIST_ARENA_SYSTEM},
        {levelDetails->isIsland || levelDetails->isShip, Constants::KEY_LEVEL_SYSTEM},
        {levelDetails->isSkirmish, Constants::KEY_SKIRMISH_SYSTEM},
        {levelDetails->isPvp, Constants::KEY_PVP_SYSTEM},
        {levelDetails->isFleetInvasion, Constants::KEY_FLEET_INVASION_SYSTEM},
    };
    if (const auto* set = Lists::TryFind(sets, [](const auto& rule) { return rule.first; })) {
        SystemSwitcher::SwitchAndInitialize(set->second);
    }
}

// Arenas and skirmishes of the fort type both report "fort". The order differs from the system
// table: a level flagged as both zone and PvP reports "pvp" here but runs the zone systems. A ship
// or a tavern with none of the listed flags reports an empty string.
std::string LevelLoaderSystem::GetBILevelType(const Ref<LevelDetailsData>& levelDetails) {
    if (levelDetails->isSkirmish) {
        const Ref<SkirmishData> skirmish =
            dataProvider->GetSkirmish(runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId);
        return skirmish && skirmish->skirmishType == SkirmishType::Fort ? "fort" : "skirmish";
    }
    const std::pair<bool, const char*> types[] = {
        {levelDetails->isPvp, "pvp"},       {levelDetails->isFleetInvasion, "fleet_invasion"},
        {levelDetails->isArena, "fort"},    {levelDetails->isZone, "zone"},
        {levelDetails->isIsland, "island"},
    };
    const auto* type = Lists::TryFind(types, [](const auto& rule) { return rule.first; });
    return type ? type->second : "";
}

// At most one message is sent, with the id after the question mark. Battles and ships without one
// of these three flags send none.
void LevelLoaderSystem::NotifyTutorial(const Ref<LevelDetailsData>& levelDetails) {
    if (levelDetails->isZone) {
        tutorialService->Notify("loadZone?" + levelDetails->id);
    } else if (levelDetails->isArena) {
        tutorialService->Notify("loadArena?" + levelDetails->id);
    } else if (levelDetails->isIsland) {
        tutorialService->Notify("loadIsland?" + levelDetails->id);
    }
}

// An island counts for three tasks: as a visited level, as a visited island, and under its zone
// object's id, which lets a task ask for any island belonging to that object.
void LevelLoaderSystem::Announce(const LevelDetailsData& level) {
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, level.id);
    TaskEvents::Dispatch(TaskType::Visit, level.id);
    if (level.isIsland) {
        TaskEvents::Dispatch(TaskType::VisitIsland, level.id);
        TaskEvents::Dispatch(TaskType::VisitIslandInZone, level.zoneObjectId);
    }
}

// The save must come while the level is whole, so it stands before the flag is raised and before
// anything is cleared. The current level id is not changed here; exit tracking reads it, and the
// next load remembers it once more with the same result. Without `save`, the rest still happens.
void LevelLoaderSystem::UnloadAndSaveLevel(bool save) {
    BeginUnload();
    if (save) {
        AnalyticTracker::SetGridItemTracker(true);
        SaveAndUpload();
    }
    levelPersistenSystem->isCurrentLevelUnloaded = true;
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    // If the current id has no details, there is nothing to track, but the level is still cleared.
    if (level) {
        TrackLevelExitEvent(GetBILevelType(level), level, runtimeShipDataService->GetRuntimeShipData(),
                            *runtimeShipDataService);
    }
    RememberAsPrevious();
    ClearLevel();
}

// Only pauses and clears: no save, no tutorial message, no tracking, and the previous level ids
// stay as they were.
void LevelLoaderSystem::UnloadLevel() {
    SystemSwitcher::PauseExecution();
    ClearLevel();
}

void LevelLoaderSystem::TrackLevelStartEvent(const std::string& type) {
    AnalyticTracker::SendLevelDetailsEvent("enter", type);
}

// Leaving a zone sends two events, first one with the ship's current and maximum boosted health,
// then the general exit event that other levels send alone.
void LevelLoaderSystem::TrackLevelExitEvent(const std::string& type, const Ref<LevelDetailsData>& levelDetails,
                                            const Ref<RuntimeShipData>& shipData,
                                            RuntimeShipDataService& shipDataService) {
    if (levelDetails->isZone) {
        AnalyticTracker::SendLeaveZoneEvent(levelDetails->id, shipData->CurrentHp,
                                            shipDataService.GetShipMaxBoostedHp());
    }
    AnalyticTracker::SendLevelDetailsEvent("exit", type);
}

}  // namespace brinehold
