#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataBindingService;
class DataProviderSystem;
class EntityFactory;
class LevelPersistentSystem;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class TimeService;
class ZoneLevelObjectsLoaderSystem;
struct RuntimeLevelData;
struct RuntimeZoneObjectData;
struct TribeData;

/// The tribes that sail between the islands of the player's sea zone. A convoy sets out from one island for another,
/// travels for a set time and, when it arrives, takes the island, which then holds a tribe fort to attack. Convoys
/// mostly live in the zone's saved record; the zone map moves them on and starts new ones when it refreshes.
class TribesSystem {
public:
    virtual ~TribesSystem() = default;

    /// `elapsed` in seconds, or -1 for the server time since each tribe last moved.
    virtual void UpdateZoneMapTribes(bool flush, float elapsed);
    void SpawnTribe();
    bool AreTribesEnabled();
    bool CanSpawnTribe();

    /// The point at `fraction` of the way from the origin to the destination, on the sea plane.
    static Vector3 CalculateTribePosition(Vector3 origin, Vector3 destination, float fraction);
    /// `offset` units from the origin towards the destination.
    static Vector3 CalculateTribeOriginPosition(Vector3 origin, Vector3 destination, float offset);
    /// `offset` units short of the destination, on the side of the origin.
    static Vector3 CalculateTribeDestinationPosition(Vector3 origin, Vector3 destination, float offset);

    // Never run by a set of systems; kept for the live convoys of a loaded zone.
    void Initialize();
    void Execute();

private:
    /// An island that a convoy may leave from or sail to, live or saved.
    struct Island {
        std::string zoneObjectId;
        std::string levelId;
        Vector3 position;
        std::string zoneLayerId;
    };
    /// Where a new convoy goes.
    struct Voyage {
        Island origin;
        Island destination;
        Vector3 start;
        Vector3 end;
    };

    void UpdateZoneMapTribe(const Ref<RuntimeLevelData>& zone, const Ref<RuntimeZoneObjectData>& tribe, float elapsed,
                            DateTime now);
    void DropConvoy(const std::string& tribeId, const std::string& destinationIslandId);
    void Invade(const std::string& tribeId, const std::string& destinationIslandId);
    void RestartSpawnTimerIfDue();
    void ForgetPendingTriggers(const Ref<TribeData>& tribe);
    void LoseReputation();

    bool SpawnInZone(const Ref<TribeData>& tribe);
    bool SpawnInRuntimeZone(const Ref<TribeData>& tribe);
    /// Reports an origin that belongs to no layer of the zone, which the convoy then leaves from all the same.
    std::optional<Voyage> ChooseVoyage(std::vector<Island> candidates, const Ref<TribeData>& tribe, bool live);
    bool IsFortIsland(const Island& island);
    bool SharesSpecialty(const Island& island, const Ref<TribeData>& tribe);
    void UpdateCurrentZoneTribesEntities();
    bool Fail();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<EntityFactory> entityFactory;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<TimeService> timeService;
    Injected<DataBindingService> dataBindingService;
};

}  // namespace brinehold
