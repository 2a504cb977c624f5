#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class LevelPersistentSystem;
class RewardService;
class RuntimeConquestDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
struct ConquestData;
struct RuntimeZoneObjectData;

/// The conquest of the parts of the sea. A conquest group names some zone layers and the objects in them that give
/// in; when its trigger fires (a pirate level reached), those objects are conquered for good: spawners lose their
/// hostile crews and the zone's record and the live zone both show it. It also remembers which conquered layers the
/// zone map has already shown the player.
class ConquestSystem : public IInitializeSystem, public ITearDownSystem, public IEventListener<int> {
public:
    static constexpr char TYPE_REACHED_PIRATE_LEVEL[] = "ReachedPirateLevel";
    static constexpr char TYPE_COMMAND[] = "Command";

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const int& level) override;

    void SignalConquest(const Ref<ConquestData>& conquestData);
    void MarkZoneConquestAsViewed(const std::string& zoneLayerId);
    bool IsZoneConquestMarkedAsViewed(const std::string& zoneLayerId);
    /// A spawner whose group is gone for good: it stops being a sea object and is no longer seen.
    static void RetireSpawner(GameEntity& spawner);

    const std::vector<Ref<ConquestData>>& ConquestTriggeredByLevelUp() const { return conquestTriggeredByLevelUp; }
    const std::vector<Ref<ConquestData>>& ConquestTriggeredByCommand() const { return conquestTriggeredByCommand; }

private:
    void RegisterGroups();
    void RegisterLayers(const ConquestData& group);
    void ConquerRecords(const std::string& layer, const ConquestData& group);
    void ConquerLiveEntities(const std::string& layer, const ConquestData& group);
    void RespawnChildren(const Ref<GameEntity>& spawner);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<CommandSystem> commandSystem;
    Injected<RuntimeConquestDataService> runtimeConquestDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RewardService> rewardService;

    std::vector<Ref<ConquestData>> conquestTriggeredByLevelUp;
    std::vector<Ref<ConquestData>> conquestTriggeredByCommand;
    std::vector<Ref<RuntimeZoneObjectData>> objectsToClear;
};

}  // namespace brinehold
