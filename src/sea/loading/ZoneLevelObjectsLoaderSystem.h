#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "platform/core/Variant.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class DataValidationSystem;
class EntityFactory;
class FleetInvasionSystem;
class FleetService;
class GameBackgroundCalculator;
class IslandLineConnectorSystem;
class LevelPersistentSystem;
class PvpService;
class RewardService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class TILED_DataProvider;
class TimeService;
class TribesSystem;
struct RuntimeLevelData;
struct RuntimeProfileData;

/// Fills a sea zone with its islands, ships, spawners and wrecks when the player sails in: from the zone's saved
/// record, or from its map on the first visit. Battle maps are filled from their map alone.
///
/// The same object keeps the saved side of zones that are not loaded: it builds records from live entities, adds and
/// removes records, and brings a zone's record up to date for the time the player spent elsewhere. Every spawn, here or
/// by a game command, goes through one "SPAWN_IN_ZONE" command, so both take one path.
class ZoneLevelObjectsLoaderSystem {
public:
    using RecordPredicate = std::function<bool(const Ref<RuntimeZoneObjectData>&)>;
    using Records = std::vector<Ref<RuntimeZoneObjectData>>;

    ZoneLevelObjectsLoaderSystem();
    virtual ~ZoneLevelObjectsLoaderSystem() = default;

    // Filling a loaded level.
    void SpawnZoneObjects(const std::string& levelId);
    void SpawnSkirmishObjects(const std::string& levelId);
    /// Brings the zone's PvP opponents in step with the current matchmaking list, loaded or not.
    void SpawnZoneOpponents(const std::string& levelId);
    /// Brings the zone's entry to the fleet's invasion in step with the fleet, loaded or not.
    void SpawnInvasionEntity(const std::string& levelId);
    void OnZoneAreaUnlockedEvent(const std::string& zoneId, const std::string& areaId);
    void LoadZoneBossEntity(const Ref<RuntimeZoneObjectData>& record, const Ref<ZoneObjectData>& zoneObjectData,
                            const Ref<GameEntity>& entity);
    /// Hands a saved timer to the entity, with the cycles that ran out while the zone was away.
    void UpdateTimedCommand(const Ref<GameEntity>& entity, const Ref<RuntimeZoneObjectData>& record, float elapsed);

    /// `position` is a map cell when `calculatePosition` is set, else the world's x and z.
    virtual void TriggerSpawnInZoneCommand(const std::string& objectId, const std::string& zoneLayerId,
                                           Vector2 position, bool calculatePosition, VariantMap payload);
    /// Into a given zone, at a map cell.
    void TriggerSpawnInGivenZoneCommand(const std::string& objectId, const std::string& zoneLayerId, Vector2 position,
                                        bool spawnInPosition, const std::string& zoneId);

    // The saved side.
    Ref<RuntimeZoneObjectData> BuildRuntimeZoneObjectData(const Ref<GameEntity>& zoneEntity,
                                                          const std::string& levelId);
    /// None when either id is empty.
    Ref<RuntimeZoneObjectData> AddObjectInZone(const std::string& objectId, const std::string& levelId,
                                               const std::string& zoneLayerId, Vector3 position);
    /// Near the first record of `nearbyObject`, or near a random one. Also gives the id of the record it went near.
    std::pair<Ref<RuntimeZoneObjectData>, std::string> AddObjectInZone(const std::string& objectId,
                                                                       const std::string& levelId,
                                                                       const std::string& zoneLayerId,
                                                                       const std::string& nearbyObject, float offset);
    Ref<RuntimeZoneObjectData> AddOpponentInZone(const std::string& objectId, const std::string& levelId,
                                                 const std::string& zoneLayerId, Vector3 position,
                                                 const Ref<RuntimeProfileData>& opponentData);
    Ref<RuntimeZoneObjectData> AddFleetInvasionInZone(const std::string& objectId, const std::string& levelId,
                                                      const std::string& zoneLayerId, Vector3 position,
                                                      const std::string& invasionId);
    void PopulateGroupSpawner(const std::string& levelId, const std::string& zoneLayerId, const Ref<GameEntity>& entity,
                              Vector3 position);
    /// The first record that matches.
    void RemoveZoneObject(const std::string& levelId, const RecordPredicate& predicate);
    void RemoveZoneObject(const Ref<RuntimeLevelData>& level, const Ref<RuntimeZoneObjectData>& record);
    static void UpdateRuntimeDataRemainingTime(RuntimeZoneObjectData& record, float newRemainingTime);
    /// The zone map's refresh of a zone that is not loaded.
    void UpdateZoneObjects(const std::string& levelId);
    float GetGroupSpawnTimer(const Ref<ZoneObjectData>& zoneObjectData, FloatRange& timeoutRange);

    /// Counts the timeouts of a timer of `maxTime` seconds after `elapsed` seconds: the cycles go to `repeatCommand`
    /// (at most 100 of them), the rest comes off `remainingTime`. True when the rest ran the timer out once more.
    static bool CatchUpTimer(float& remainingTime, int& repeatCommand, float maxTime, float elapsed,
                             bool countCycles = true);
    /// A map cell of a sea level in world space.
    Vector3 CellToWorld(Vector2 cell);

private:
    using Profiles = std::vector<Ref<RuntimeProfileData>>;

    void SpawnSavedZone(const std::string& levelId, const Ref<RuntimeLevelData>& level);
    void SpawnFirstVisit(const std::string& levelId);
    void SpawnLayer(const std::string& levelId, const std::string& mapLayer, const std::string& zoneLayer);
    Ref<GameEntity> RestoreRecord(const std::string& levelId, const Ref<RuntimeZoneObjectData>& record,
                                  Profiles& profiles, bool invasionRunning);
    void RestoreObject(const Ref<GameEntity>& entity, const Ref<RuntimeZoneObjectData>& record, bool invasionRunning);
    void RestoreGroupSpawner(const Ref<GameEntity>& entity, const Ref<RuntimeLevelData>& level,
                             const Ref<RuntimeZoneObjectData>& record, float elapsed);
    void ForceSpawnGroup(const Ref<GameEntity>& spawner, const Ref<RuntimeZoneObjectData>& record);
    void PlaceOpponentsOnFreePoints(Profiles profiles);
    void PlaceInvasionOnFreePoint();
    void RunSpawn(const std::string& objectId, int count, Vector3 position, const Ref<GameEntity>& trigger,
                  VariantMap payload, bool triggerLevelLoadCommand);

    bool IsInvasionRunning();
    std::string CurrentInvasionId();
    bool IsLoaded(const std::string& levelId);
    static std::string LayerOrNone(const std::string& layer);

    // Records of zones that are not loaded.
    Ref<RuntimeZoneObjectData> AppendRecord(const Ref<GameEntity>& temporary, const std::string& levelId,
                                            Vector3 position);
    void AddChildRecords(const std::string& levelId, const Ref<RuntimeZoneObjectData>& spawner, int times);
    std::string NextChildOf(RuntimeZoneObjectData& spawner, const ZoneObjectData& data);
    void PlaceChild(const Ref<RuntimeZoneObjectData>& child, Vector3 centre, float radius);
    std::string FirstLootItem(const std::string& lootId, const std::string& ownerId);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<GameBackgroundCalculator> gameBackgroundCalculator;
    Injected<DataValidationSystem> dataValidationSystem;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RewardService> rewardService;
    Injected<CommandSystem> commandSystem;
    Injected<EntityFactory> entityFactory;
    Injected<TribesSystem> tribesSystem;
    Injected<IslandLineConnectorSystem> islandLineConnectorSystem;
    Injected<FleetService> fleetService;
    Injected<SceneSystem> sceneSystem;
    Injected<PvpService> pvpService;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
