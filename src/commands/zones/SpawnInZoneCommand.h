#pragma once

#include <string>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class FleetService;
class PvpService;
class RewardService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class ZoneLevelObjectsLoaderSystem;
struct LootData;
struct RuntimeProfileData;
struct ZoneObjectData;

/// "SPAWN_IN_ZONE": creates objects at sea. While the player is ashore they are written into the zone's record instead.
class SpawnInZoneCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& run) override;
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override { ChainAndNotify(run); }

    void SpawnTriggersLoot(const CommandArguments& run);
    std::string ZoneLayerOf(const CommandArguments& run);
    void AddToSavedZone(const CommandArguments& run, const ZoneObjectData& object, const std::string& layer);
    void AddOneToSavedZone(const CommandArguments& run, const ZoneObjectData& object, const std::string& zoneId,
                           const std::string& layer);
    void SpawnLive(const CommandArguments& run, const ZoneObjectData& object, const std::string& layer);
    Vector3 ScatterAroundTrigger(const CommandArguments& run);
    Ref<GameEntity> CreateLive(const CommandData& record, const ZoneObjectData& object, const std::string& layer,
                               Vector3 position);
    void RunOwnCommands(const CommandArguments& run, const Ref<GameEntity>& entity);
    /// The trigger of `spawner` is the new group spawner.
    void SpawnGroup(const CommandArguments& spawner, const ZoneObjectData& object);
    void SpawnRolledMembers(const CommandArguments& run, const Ref<LootData>& table, int groupSize);
    void SpawnMembers(const CommandArguments& run, const std::string& objectId, int count);

    // What the payload says, or else the default. No object, when the payload names a boss that there is not.
    std::string ObjectIdToSpawn(const CommandData& record, const ZoneObjectData& object);
    std::string InvasionIdOf(const CommandData& record);
    Ref<RuntimeProfileData> OpponentOf(const CommandData& record);

    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<FleetService> fleetService;
    Injected<PvpService> pvpService;
    Injected<RewardService> rewardService;
};

}  // namespace brinehold
