#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/MissionType.h"
#include "data/records/enums/TaskType.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "progression/missions/MissionValidator.h"

namespace brinehold {

class CommandSystem;
class DatabaseService;
class DataProviderSystem;
class FactoryGUI;
class GridService;
class RewardService;
class RuntimeChestMissionDataService;
class RuntimeProgressionDataService;
struct RuntimeChestMissionsProgressionData;

/// The chest missions: a second goal track beside the chapters, with a slot for ships, one for forts and one for
/// battles against other captains. Each slot holds a combat task drawn from the bag of the player's tier; a finished
/// one is collected for a chest on the grid, and the slot rests before it draws again. Every few tasks the chest is
/// the tier's rare one.
///
/// Nothing in the game schedules this system yet: it is built and tested, and waits to be switched on.
class ChestMissionSystem : public IInitializeSystem,
                           public ITearDownSystem,
                           public IEventListener<MissionUpdatedEventData>,
                           public IEventListener<MissionType>,
                           public IEventListener<int> {
public:
    static const std::vector<MissionType> MISSION_TYPES;
    static constexpr char CHEST_MISSION_REWARD_VFX[] = "item_reward_vfx";

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const MissionUpdatedEventData& value) override;
    void Receive(const std::string& eventId, const MissionType& value) override;
    void Receive(const std::string& eventId, const int& value) override;

    /// The reward goes on the grid, and the slot rests. Nothing happens where the chest has no room.
    void CollectCompletedTaskReward(MissionType missionType, const Action<>& rewardedHandler);
    void SkipTaskForMissionType(MissionType missionType);
    void IncrementTaskForMissionType(MissionType missionType, int amount);
    Ref<MissionValidator> GetMissionValidator(TaskType taskType, const Ref<TaskData>& taskData,
                                              const Ref<RuntimeTaskData>& runtimeTaskData);

    std::map<MissionType, Ref<MissionValidator>> missionValidators;

private:
    Ref<RuntimeChestMissionsProgressionData> Record();
    void CreateDefaultRecord();
    void OnLevelUp(int pirateLevel);
    int TierOf(int pirateLevel);
    std::vector<std::string> TasksOfTier(MissionType type, int pirateLevel);
    void RefreshBags(int pirateLevel);
    void CheckLockedSlots(int pirateLevel);
    void NewTask(MissionType type);
    int PirateLevel();

    Injected<RuntimeChestMissionDataService> runtimeChestMissionDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<GridService> gridService;
    Injected<CommandSystem> commandSystem;
    Injected<FactoryGUI> factoryGUI;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> database;
    Injected<RewardService> rewardService;
};

}  // namespace brinehold
