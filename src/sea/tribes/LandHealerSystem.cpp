/*
 * Counts down to the next land healer and, when the time is up, places it as a wreck in the
 * land-healing zone or as a dig spot on a visited island. Execute holds the gates, CountDown the
 * clock, and SpawnHealer tries the places in turn, with Spawned booking a success. The countdown
 * and the number of waiting healers live in the runtime player data, and Initialize sets both
 * before the first Execute. Separately, loading a level clears that level's notification.
 */
#include "sea/tribes/LandHealerSystem.h"

#include <algorithm>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/OrderListState.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/GridLayout.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

/// Two saved positions name the same spawner cell when they lie this close.
constexpr float SameCellDistance = 0.01f;

}  // namespace

void LandHealerSystem::Initialize() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->landHealerSpawnRemainingTime = dataProviderSystem->GetGameConfig()->landHealerSpawnDelay;
    player->availableLandHealers = 0;
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void LandHealerSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void LandHealerSystem::Receive(const std::string&, const std::string& levelId) {
    // The player has come to see the level, so its badge on the map has done its work.
    if (const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId)) {
        level->notificationActive = false;
    }
}

// The clock stands still until the healer item is discovered and while the waiting healers are at
// their maximum. It does run before the healing zone has been visited, so the remaining time may
// pass below zero, and the first call after that visit tries a spawn at once.
void LandHealerSystem::Execute() {
    const auto& discovered = runtimeProgressionDataService->GetRuntimeProgressionData()->discoveredItems;
    if (!Lists::Contains(discovered, std::string(Constants::OBJECT_ID_LAND_HEALER_0))) {
        return;
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    if (player->availableLandHealers >= config->landHealerMaxAvailable) {
        return;
    }
    CountDown();
    if (player->landHealerSpawnRemainingTime > 0) {
        return;
    }
    const auto& visitedZones = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedZoneLevels;
    if (Lists::Contains(visitedZones, config->landHealingZone)) {
        SpawnHealer();
    }
}

void LandHealerSystem::CountDown() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // A ship being refitted at the dock hurries the tide along.
    const float speed = IsShipUpgrading() ? config->landHealerSpawnSpeedUpMultiplier : 1.0f;
    // With a multiplier of 2 and a frame of 0.5 seconds, an upgrading ship takes 1 second off the
    // wait instead of 0.5.
    const float remaining = player->landHealerSpawnRemainingTime - GameTimeSystem::unscaledDeltaTime() * speed;
    // The cap matters when the configured delay is shorter than the time left: 300 seconds left
    // under a delay of 120 becomes 120.
    player->landHealerSpawnRemainingTime = std::min(remaining, config->landHealerSpawnDelay);
}

bool LandHealerSystem::IsShipUpgrading() {
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_SHIP);
    return ship && ship->hasOrderList() && ship->orderList().currentState == OrderListState::UnderCompletion;
}

void LandHealerSystem::SpawnHealer() {
    // The order of the tests matters: the roll comes only when the player is away from the zone,
    // and the search for a cell only after a roll below WreckChance. A failed roll or search falls
    // through to the islands.
    if (IsAwayFromZone() && Random::Value() < WreckChance && TrySpawnWreck()) {
        Spawned();
        return;
    }
    if (TrySpawnOnIsland()) {
        Spawned();
        return;
    }
    // Nothing was placed, so a short wait replaces the full delay: the next search follows soon,
    // but not on every frame.
    runtimePlayerDataService->GetRuntimePlayerData()->landHealerSpawnRemainingTime = RetrySeconds;
}

bool LandHealerSystem::IsAwayFromZone() {
    const std::string& zone = dataProviderSystem->GetGameConfig()->landHealingZone;
    return runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId != zone;
}

std::vector<std::string> LandHealerSystem::ShuffledUnlockedLayers() {
    const std::string& zone = dataProviderSystem->GetGameConfig()->landHealingZone;
    const auto& unlocked = runtimeProgressionDataService->GetRuntimeProgressionData()->zoneAreasUnlocked;
    const auto areas = unlocked.find(zone);
    // This is a copy, since shuffling the list in place would reorder the player's own progression
    // data. A zone with no entry gives an empty list, and the callers then find no place.
    std::vector<std::string> layers = areas == unlocked.end() ? std::vector<std::string>() : areas->second;
    Shuffle(layers);
    return layers;
}

bool LandHealerSystem::TrySpawnWreck() {
    const std::string& zone = dataProviderSystem->GetGameConfig()->landHealingZone;
    for (const std::string& layer : ShuffledUnlockedLayers()) {
        if (const std::optional<Vector2> cell = FreeWreckCell(layer)) {
            zoneLevelObjectsLoaderSystem->TriggerSpawnInGivenZoneCommand(Constants::ZONE_OBJECT_SHIPWRECK_OBJECT_ID,
                                                                         layer, *cell, true, zone);
            return true;
        }
    }
    return false;
}

// Returns the first spawner cell of the layer on which no saved wreck lies, or nothing when the
// layer has no spawner or all are taken. Without a saved zone, no cell counts as taken.
std::optional<Vector2> LandHealerSystem::FreeWreckCell(const std::string& layer) {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimeLevelData> saved = runtimeLevelDataService->GetRuntimeLevelData(config->landHealingZone);
    const auto objects = tiledDataProvider->GetLayerObjects(config->landHealingZone, layer);
    const auto spawners = objects.find(Constants::ZONE_OBJECT_SHIPWRECK_SPAWNER_OBJECT_ID);
    if (spawners == objects.end()) {
        return std::nullopt;
    }
    for (const auto& [tile, place] : spawners->second) {
        // Saved objects hold world positions, so the grid cell is converted before the comparison;
        // the caller still gets the grid cell.
        const Vector3 position = GridLayout::WorldPosition(config->cartGridSettings, GridType::Cart, place);
        const bool taken = saved && std::ranges::any_of(saved->runtimeZoneObjects, [&](const auto& object) {
                               return object->id == Constants::ZONE_OBJECT_SHIPWRECK_OBJECT_ID &&
                                      Vector3::Distance(object->worldPos, position) < SameCellDistance;
                           });
        if (!taken) {
            return place;
        }
    }
    return std::nullopt;
}

bool LandHealerSystem::TrySpawnOnIsland() {
    const std::string& zone = dataProviderSystem->GetGameConfig()->landHealingZone;
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    std::vector<std::string> islands = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands;
    Shuffle(islands);
    const std::vector<std::string> layers = ShuffledUnlockedLayers();
    // An island qualifies by its object in the zone: at least one unlocked layer must contain it.
    const auto inUnlockedArea = [&](const std::string& zoneObjectId) {
        return std::ranges::any_of(layers, [&](const std::string& layer) {
            return tiledDataProvider->GetLayerObjects(zone, layer).contains(zoneObjectId);
        });
    };
    for (const std::string& levelId : islands) {
        const Ref<LevelDetailsData> island = dataProviderSystem->GetLevelDetailsData(levelId);
        // The null test must come first because later ones read the island. Also passed over are
        // the level the player is in, islands that list autoInvadeTribes, islands outside the
        // unlocked areas and islands without free space.
        if (!island || levelId == player->currentLevelId || !island->autoInvadeTribes.empty() ||
            !inUnlockedArea(island->zoneObjectId) || !gridLevelObjectsLoaderSystem->HasIslandFreeSpace(levelId)) {
            continue;
        }
        if (gridLevelObjectsLoaderSystem->AddObjectInIsland(Constants::OBJECT_ID_GRID_DIG_LOOT_0, 0, levelId)) {
            return true;
        }
    }
    return false;
}

// Must run once for each healer placed: the count it raises is what makes Execute stop at the
// maximum, and the full delay it sets keeps the next call from spawning again.
void LandHealerSystem::Spawned() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->availableLandHealers += 1;
    player->landHealerSpawnRemainingTime = dataProviderSystem->GetGameConfig()->landHealerSpawnDelay;
    dataBindingService->AddData(Constants::DATABINDING_SHOW_MAP_NOTIFICATION, true);
}

}  // namespace brinehold
