/*
 * Keeps clouds drifting east over a sea zone and heals the player's ship when it runs into one.
 * Initialize decides whether the zone has clouds at all and scatters the first ones over the inner
 * map cells. Each Execute then moves the clouds, prunes the ignore list, destroys those past the
 * east edge and refills from the west, before it tests the ship for contact. The ignore list ties
 * these steps together: contact adds a cloud to it, and distance, loss of the view or destruction
 * takes it off.
 */
#include "sea/zones/ZoneCloudSystem.h"

#include <algorithm>
#include <cmath>

#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace brinehold {

namespace {

constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::ZoneCloud, GameMatcher::View);
constexpr float ProbeLength = 0.2f;
// Below this speed the ship counts as still, which also keeps the division by speed away from
// zero.
constexpr float StillSpeed = 1e-5f;
constexpr float TextRise = 100;

}  // namespace

void ZoneCloudSystem::Awake() {
    layerMask = LayerMask::Of({Constants::LAYER_MASK_ZONE_CLOUD});
    gameConfig = dataProviderSystem->GetGameConfig();
    // Kept squared so that it compares directly with SqrMagnitude: a distance of 30 is stored as
    // 900.
    minCleanupSqrDistance = gameConfig->cloudHPResetMaxDistance * gameConfig->cloudHPResetMaxDistance;
}

void ZoneCloudSystem::Initialize() {
    AwakeStateSystem::Initialize();
    // Taken again, though the awake step took it too: the awake step runs once a process, and a reload loads the
    // tables afresh, so the record that it took would be the one from before the reload.
    gameConfig = dataProviderSystem->GetGameConfig();
    const auto& visited = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedZoneLevels;
    enable = std::ranges::count(visited, gameConfig->enableCloudAtZone) > 0;
    if (!enable) {
        return;
    }
    // The ship must be set before the fill, because CanSpawnClouds refuses while it is null. With
    // no ship yet, the zone starts empty and Execute brings clouds in from the west once it has
    // found one.
    playerShip = sceneSystem->GetPlayerShip();
    FillZoneWithClouds();
}

// Works out cell centres, leaving out the outermost rows and columns. Rows run towards negative z,
// so with a start of (0, 0), a spacing of 10 and a map of 5 by 4, the first inner cell lies at x
// 15, z -15, the respawn points at x 0 with z -15 and -25, and the east edge at 50.
void ZoneCloudSystem::FillZoneWithClouds() {
    const GridSettings& grid = gameConfig->cartGridSettings;
    const float sx = grid.startPos.x;
    const float sy = grid.startPos.y;
    const float cx = grid.cellSpacing.x;
    const float cy = grid.cellSpacing.y;
    const IntVector2 size =
        tiledDataProvider->GetMapSize(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    respawnPositions.clear();
    for (int row = 1; row <= size.y - 2; ++row) {
        respawnPositions.push_back({sx, 0, sy - cy * static_cast<float>(row) - cy * 0.5f});
    }
    std::vector<Vector3> inner;
    for (int row = 1; row <= size.y - 2; ++row) {
        for (int column = 1; column <= size.x - 2; ++column) {
            inner.push_back(
                {sx + cx * static_cast<float>(column) + cx * 0.5f, 0, sy - cy * static_cast<float>(row) - cy * 0.5f});
        }
    }
    while (CanSpawnClouds() && !inner.empty()) {
        const int pick = Random::Range(0, static_cast<int>(inner.size()));
        CreateAndPositionCloud(inner.at(pick));
        // A used cell leaves the list, so no two clouds start in the same one. It leaves even when
        // no cloud was made, which lets the loop end with an empty template list.
        inner.erase(inner.begin() + pick);
    }
    worldGridSize = sx + cx * static_cast<float>(size.x);
}

bool ZoneCloudSystem::CanSpawnClouds() {
    const auto clouds = Contexts::sharedInstance().game.GetEntities(Clouds);
    return static_cast<int>(clouds.size()) < gameConfig->maxCloudAmount && playerShip && enable;
}

Ref<GameEntity> ZoneCloudSystem::CreateZoneCloud() {
    return entityFactory->CreateCloud(Random::Pick(gameConfig->cloudTemplates));
}

void ZoneCloudSystem::CreateAndPositionCloud(Vector3 position) {
    // Tested before CreateZoneCloud, so that the random pick isn't made from an empty list.
    if (gameConfig->cloudTemplates.empty()) {
        return;
    }
    if (const Ref<GameEntity> cloud = CreateZoneCloud(); cloud && cloud->hasView()) {
        cloud->SetPosition(position);
    }
}

bool ZoneCloudSystem::HasShip() const {
    return playerShip && playerShip->hasView();
}

void ZoneCloudSystem::Execute() {
    if (!enable) {
        return;
    }
    UpdateClouds();
    // Without a ship in view the frame ends after a fresh lookup, and contact is tested from the
    // next frame on.
    if (!HasShip()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    // The order matters: DidPlayerShipEnterCloud puts the cloud on the ignore list, so asking it
    // first would use up a cloud on a ship with nothing to mend. A ship without stats counts as
    // full, which also guards the stats access below.
    if (IsPlayerShipFullHP() || !DidPlayerShipEnterCloud()) {
        return;
    }
    ZoneObjectStatsComponent& stats = playerShip->zoneObjectStats();
    // The setting is a fraction of the maximum, cut to whole points: 0.15 of 250 is 37.5 and gives
    // 37. A ship at 240 still stops at 250.
    const int amount = Numbers::TruncateToInt(gameConfig->cloudAddPercHp * stats.MaxHp);
    stats.Hp = std::min(stats.Hp + static_cast<float>(amount), stats.MaxHp);
    // The entity and the ship's runtime record both hold the hit points, so the new value is
    // written to both.
    runtimeShipDataService->GetRuntimeShipData()->CurrentHp = stats.Hp;
    factoryGUI->DisplayFloatingTextWorldPos(Format("+{0:F0} HP", amount), playerShip->position(), {}, TextRise);
}

void ZoneCloudSystem::UpdateClouds() {
    MoveClouds();
    CleanupCloudIgnoreList();
    CheckCloudPositionAndCleanup();
    while (CanSpawnClouds() && !respawnPositions.empty() && !gameConfig->cloudTemplates.empty()) {
        Vector3 entry = Random::Pick(respawnPositions);
        // New clouds start outside the map by the same offset that they must pass beyond its east
        // edge before they are destroyed. Rows aren't used up, so two clouds may share one.
        entry.x -= gameConfig->cloudGridBorderOffset;
        CreateAndPositionCloud(entry);
    }
}

void ZoneCloudSystem::MoveClouds() {
    const float step = gameConfig->cloudMovementSpeed * GameTimeSystem::deltaTime();
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        const Vector3 at = cloud->position();
        cloud->SetPosition({at.x + step, at.y, at.z});
    }
}

void ZoneCloudSystem::CleanupCloudIgnoreList() {
    if (!HasShip()) {
        ignoreCloudCollision.clear();
        return;
    }
    const Vector3 ship = playerShip->position();
    // Runs backwards so that erasing an entry doesn't shift one that is still to be checked.
    for (int at = static_cast<int>(ignoreCloudCollision.size()) - 1; at >= 0; --at) {
        const Ref<GameEntity>& cloud = ignoreCloudCollision.at(at);
        if (!cloud->hasView() || (cloud->position() - ship).SqrMagnitude() > minCleanupSqrDistance) {
            ignoreCloudCollision.erase(ignoreCloudCollision.begin() + at);
        }
    }
}

void ZoneCloudSystem::CheckCloudPositionAndCleanup() {
    const float edge = worldGridSize + gameConfig->cloudGridBorderOffset;
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        if (cloud->hasView() && cloud->position().x > edge) {
            // Taken off the ignore list first, so that the list doesn't keep a reference to a
            // destroyed entity.
            std::erase(ignoreCloudCollision, cloud);
            cloud->Destroy();
        }
    }
}

bool ZoneCloudSystem::IsPlayerShipFullHP() {
    if (!playerShip->hasZoneObjectStats()) {
        return true;
    }
    const ZoneObjectStatsComponent& stats = playerShip->zoneObjectStats();
    // Any shortfall truncates to 0: 249 of 250 is 0.996 and not full, while 250 of 250 gives
    // exactly 1.
    return Numbers::TruncateToInt(stats.Hp / stats.MaxHp) == 1;
}

// Probes a short line from the ship along its heading and reports a cloud just once while it stays
// on the ignore list. A true result has a side effect, the new entry in that list, so call this
// only when the heal will follow.
bool ZoneCloudSystem::DidPlayerShipEnterCloud() {
    Vector3 velocity;
    if (playerShip->hasRigidbody() && playerShip->rigidbody().value) {
        velocity = playerShip->rigidbody().value->velocity;
    }
    const float speed = velocity.Magnitude();
    const Vector3 direction = speed > StillSpeed ? velocity * (1 / speed) : Vector3{};
    const Vector3 from = playerShip->position();
    const std::optional<RaycastHit> hit =
        Physics::Linecast(from, from + direction * ProbeLength, {.layers = layerMask, .triggers = true});
    if (!hit) {
        return false;
    }
    const Ref<GameEntity> cloud = sceneSystem->GetCloudEntityWithView(hit->node);
    if (!cloud || std::ranges::count(ignoreCloudCollision, cloud) > 0) {
        return false;
    }
    ignoreCloudCollision.push_back(cloud);
    return true;
}

void ZoneCloudSystem::TearDown() {
    ignoreCloudCollision.clear();
    playerShip = nullptr;
    // Makes Execute return at once until Initialize finds the clouds enabled again.
    enable = false;
}

}  // namespace brinehold
