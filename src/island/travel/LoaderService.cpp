/*
 * Moves the player into a fort arena and out again, with the work done in callbacks of the loading
 * screen. Entering unloads the old level, points the player's record at the arena, spawns what its
 * map holds and only then announces the arrival. The ways out share RestoreShip, and those to the
 * camp and to a zone also put back the previous level ids. The order within each callback matters,
 * because unloading, loading and the player's record all concern the current level.
 */
#include "island/travel/LoaderService.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/loop/SystemSwitcher.h"
#include "commands/logic/IGameLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/cameras/CameraService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/core/Errors.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {

namespace {

/// What stands on a tile of the arena's map. Places that no defender takes are the player's to start from.
std::string ObjectOn(const std::string& key, const TILED_TilesetItemProperty& tile, const FortArenaData& arena,
                     const GameConfig& config) {
    // Positions count from 1 and the list of ships from 0. With three ships, positions 1 to 3 take
    // ships 0 to 2, while 0 or 4 falls through to the player's spawn point. `std::ssize` is
    // signed, so a negative position fails the test too.
    if (key == "spawn_point" && tile.position >= 1 && tile.position <= std::ssize(arena.ships)) {
        return arena.ships.at(tile.position - 1);
    }
    // The word may stand anywhere in the key. Any other key, not just an unused "spawn_point",
    // yields the player's spawn point.
    return key.find("fort") != std::string::npos ? arena.fortId : config.arenaSpawnPointId;
}

}  // namespace

void LoaderService::LoadFortArena(const std::string& fortArenaId) {
    // The lookup comes before the loading screen, so an unknown id throws while the current level
    // is still in place.
    const Ref<FortArenaData> arena = gameLogic.DataProviderSystem().GetFortArenaData(fortArenaId);
    if (!arena) {
        throw ArgumentError("There is no fort arena " + fortArenaId + ".");
    }
    levelLoader->DisplayLoadingScreen([this, arena] { EnterArena(arena); });
}

void LoaderService::EnterArena(const Ref<FortArenaData>& arena) {
    // The old level is unloaded while the player's record still names it. The arena's ids go in
    // afterwards.
    levelLoader->UnloadAndSaveLevel(true);
    gameLogic.CameraService().SetCartesianCamera();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->currentIslandLevelId = arena->id;
    player->currentLevelId = arena->tiledArena;
    LoadFortArenaObjects(arena);
    levelLoader->LoadingComplete();

    // Tutorials, systems and listeners hear of the arena only once its objects are spawned and
    // loading is complete, so they can count on finding it built.
    tutorialService->Notify("load_fort_arena");
    tutorialService->Notify(arena->fortArenaTutorialTrigger);
    SystemSwitcher::SwitchAndInitialize(Constants::KEY_FORT_ARENA_SYSTEM);
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, arena->tiledArena);
    AnalyticTracker::SendLevelDetailsEvent("enter", "fort");
}

void LoaderService::LoadFortArenaObjects(const Ref<FortArenaData>& fortArenaData) {
    const auto spawn = [&](const std::string& objectId, Vector2 cell) {
        objectsLoader->TriggerSpawnInZoneCommand(objectId, Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS, cell,
                                                 /*calculatePosition=*/true, {});
    };
    const std::string& map = fortArenaData->tiledArena;
    for (const auto& [key, tiles] : gameLogic.GetLayerObjects(map, Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS)) {
        for (const auto& [tile, cell] : tiles) {
            // The key in this layer names a kind of place, which ObjectOn turns into an object id.
            // In the boundary layer below, the key already is the object id.
            spawn(ObjectOn(key, tile, *fortArenaData, *gameLogic.GameConfig()), cell);
        }
    }
    for (const auto& [objectId, tiles] : gameLogic.GetLayerObjects(map, Constants::DB_KEY_LAYER_TILED_BOUNDARY)) {
        for (const auto& [tile, cell] : tiles) {
            spawn(objectId, cell);
        }
    }
}

void LoaderService::LoadCampFromFortArena() {
    // Noted before the load and written back after it, so that whatever the load puts there is
    // replaced by the level the player came from before the arena.
    const std::string enteredFrom = runtimePlayerDataService->GetRuntimePlayerData()->previousLevelId;
    levelLoader->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true, [this, enteredFrom] {
        SetPreviousLevel(enteredFrom);
        RestoreShip();
    });
}

void LoaderService::LoadGridLevel(const std::string& gridLevelId) {
    // Unlike the other two ways out, this one leaves the previous level ids as the load sets them.
    levelLoader->LoadLevelWithLoadingScreen(gridLevelId, true, [this] { RestoreShip(); });
}

void LoaderService::LoadZoneFromFortArena(const std::string& zoneId, const std::string& islandId) {
    levelLoader->DisplayLoadingScreen([this, zoneId, islandId] {
        const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
        // This must be read before the unloading and loading below, since SetPreviousLevel puts it
        // back at the end.
        const std::string enteredFrom = player->previousLevelId;
        levelLoader->UnloadAndSaveLevel(true);
        player->currentZoneLevelId = zoneId;
        // The zone takes the current level for the one that the ship comes from.
        player->currentLevelId = islandId;
        levelLoader->LoadLevel(zoneId);
        SetPreviousLevel(enteredFrom);
        RestoreShip();
    });
}

void LoaderService::SetPreviousLevel(const std::string& levelId) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->previousLevelId = levelId;
    player->previousIslandLevelId = levelId;
}

void LoaderService::RestoreShip() {
    // Runs after the load, so the noted value has the last word: a ship that went in with 80 noted
    // and came out with 15 has 80 again.
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ship->CurrentHp = ship->PreviousHp;
}

}  // namespace brinehold
