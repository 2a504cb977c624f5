/*
 * Runs the life of a mission slot: draw a task from the bag of its type, count progress through a
 * validator, pay out the chest, rest, and draw again. The state lives in one saved record fetched
 * through Record(), while the validators exist only in memory and are rebuilt by Initialize. After
 * that events drive it: a level-up updates the bags and opens slots, a completed update retires
 * the validator, and the end or skip of a cooldown draws the next task. Initialize must run first,
 * since the other methods expect the record to exist.
 */
#include "progression/missions/ChestMissionSystem.h"

#include <stdexcept>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/MissionSlotData.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/widgets/Localization.h"
#include "ui/terms/General.h"

namespace brinehold {

const std::vector<MissionType> ChestMissionSystem::MISSION_TYPES = {MissionType::Ships, MissionType::PvP,
                                                                    MissionType::Forts};

namespace {

std::string NameOf(MissionType type) {
    return std::string(EnumName(type));
}

}  // namespace

Ref<RuntimeChestMissionsProgressionData> ChestMissionSystem::Record() {
    return runtimeChestMissionDataService->GetRuntimeChestMissionData();
}

int ChestMissionSystem::PirateLevel() {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
}

// Builds the record on the first start, then gives a validator to each slot whose task is still
// running. Subscribing comes last, so the record is in place before a handler asks for it.
void ChestMissionSystem::Initialize() {
    missionValidators.clear();
    if (!database->HasKey(Constants::DB_KEY_CHEST_MISSIONS_DATA)) {
        CreateDefaultRecord();
        OnLevelUp(PirateLevel());
    }
    // On a first start NewTask has already made validators for the slots it opened, and the
    // contains check keeps those instead of making a second one.
    for (const auto& [type, slot] : Record()->slots) {
        // A finished task waits to be collected; counting it again would count it twice.
        if (slot->CurrentMissionState != MissionState::Active || missionValidators.contains(type) ||
            slot->runtimeTaskData->completed) {
            continue;
        }
        missionValidators[type] = GetMissionValidator(slot->taskData->taskType, slot->taskData, slot->runtimeTaskData);
    }
    EventDispatcherService<MissionUpdatedEventData>::Subscribe(this, Constants::EVENT_MISSION_UPDATED);
    EventDispatcherService<MissionType>::Subscribe(this, Constants::EVENT_MISSION_COOLDOWN_SKIPPED);
    EventDispatcherService<MissionType>::Subscribe(this, Constants::EVENT_MISSION_COOLDOWN_COMPLETE);
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
}

void ChestMissionSystem::TearDown() {
    EventDispatcherService<MissionUpdatedEventData>::Unsubscribe(this);
    EventDispatcherService<MissionType>::Unsubscribe(this);
    EventDispatcherService<int>::Unsubscribe(this);
}

// Gives each mission type a default slot and two empty bags, and draws the first countdown to a
// rare chest. Clearing the cache after the store keeps a later Record() from returning something
// cached before it.
void ChestMissionSystem::CreateDefaultRecord() {
    const Ref<RuntimeChestMissionsProgressionData> record = MakeRef<RuntimeChestMissionsProgressionData>();
    record->rareRewardCountdown = dataProviderSystem->GetGameConfig()->chestMissionRareRewardRange.GetRange();
    record->currentTier = 0;
    for (const MissionType type : MISSION_TYPES) {
        record->slots.emplace(type, MakeRef<MissionSlotData>());
        record->taskBag.emplace(type, std::vector<std::string>());
        record->completedTaskBag.emplace(type, std::vector<std::string>());
    }
    database->SetRuntimePersistData(Constants::DB_KEY_CHEST_MISSIONS_DATA, record, /*flush=*/false);
    runtimeChestMissionDataService->ClearCache();
}

void ChestMissionSystem::Receive(const std::string& /*eventId*/, const int& value) {
    OnLevelUp(value);
}

// A new tier empties both bags, and NewTask refills a bag from the new tier when it next draws;
// within the same tier the bags are only brought up to date. Tasks already running stay in their
// slots either way. The locked slots come last because they draw from the bags prepared here.
void ChestMissionSystem::OnLevelUp(int pirateLevel) {
    const Ref<RuntimeChestMissionsProgressionData> record = Record();
    const int tier = TierOf(pirateLevel);
    if (tier != record->currentTier) {
        record->currentTier = tier;
        for (const MissionType type : MISSION_TYPES) {
            record->taskBag[type].clear();
            record->completedTaskBag[type].clear();
        }
    } else {
        RefreshBags(pirateLevel);
    }
    CheckLockedSlots(pirateLevel);
}

// Searches from the top for the highest threshold reached, which needs the levels in ascending
// order. With thresholds 1, 10 and 20, level 15 fails 20, passes 10 and gives tier 1. A level
// below all of them, or an empty list, gives tier 0.
int ChestMissionSystem::TierOf(int pirateLevel) {
    const std::vector<int>& levels = dataProviderSystem->GetGameConfig()->chestMissionTierLevels;
    for (int index = static_cast<int>(levels.size()) - 1; index >= 0; --index) {
        if (pirateLevel >= levels.at(index)) {
            return index;
        }
    }
    return 0;
}

std::vector<std::string> ChestMissionSystem::TasksOfTier(MissionType type, int pirateLevel) {
    return dataProviderSystem->GetTasksForTier(Record()->currentTier, type, pirateLevel);
}

// Rebuilds each bag from the tier's tasks, which lets in tasks newly allowed by the level, and
// leaves out duplicates, finished tasks and the running one. With tasks A, B and C, A finished and
// B running, the bag becomes C alone.
void ChestMissionSystem::RefreshBags(int pirateLevel) {
    const Ref<RuntimeChestMissionsProgressionData> record = Record();
    for (const MissionType type : MISSION_TYPES) {
        auto& bag = record->taskBag[type];
        auto& completed = record->completedTaskBag[type];
        // An empty bag ends a round: forgetting the finished tasks lets them be drawn again, where
        // otherwise the bag could stay empty.
        if (bag.empty()) {
            completed.clear();
        }
        std::vector<std::string> fresh;
        for (const std::string& id : TasksOfTier(type, pirateLevel)) {
            if (!Lists::Contains(completed, id) && !Lists::Contains(fresh, id)) {
                fresh.push_back(id);
            }
        }
        if (record->slots.contains(type)) {
            const Ref<MissionSlotData> slot = record->slots.at(type);
            // The state stays Active until the reward is collected, so this also keeps out a
            // finished task whose entry was just cleared from the completed list.
            if (slot->CurrentMissionState == MissionState::Active && slot->runtimeTaskData) {
                std::erase(fresh, slot->runtimeTaskData->taskId);
            }
        }
        bag = fresh;
    }
}

void ChestMissionSystem::CheckLockedSlots(int pirateLevel) {
    const Ref<RuntimeChestMissionsProgressionData> record = Record();
    const auto& unlocks = dataProviderSystem->GetGameConfig()->chestMissionSlotUnlockLevelMapping;
    for (const MissionType type : MISSION_TYPES) {
        if (!record->slots.contains(type) || record->slots.at(type)->CurrentMissionState != MissionState::Locked) {
            continue;
        }
        int level = 0;
        for (const auto& [unlockType, unlockLevel] : unlocks) {
            if (unlockType == type) {
                level = unlockLevel;
                break;
            }
        }
        if (pirateLevel >= level) {
            NewTask(type);
        }
    }
}

void ChestMissionSystem::NewTask(MissionType type) {
    const Ref<RuntimeChestMissionsProgressionData> record = Record();
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Must be a reference: the erasures and the refill below have to reach the saved record, or
    // the same task could be drawn again at once.
    auto& bag = record->taskBag[type];
    // The bag is saved; a task taken out of the tables since then cannot be drawn.
    std::erase_if(bag, [&](const std::string& id) {
        if (dataProviderSystem->GetTaskData(id)) {
            return false;
        }
        ErrorReporting::RecordException("[ChestMission]", "Task " + id + " is no longer in the tables; skipped");
        return true;
    });
    if (bag.empty()) {
        bag = TasksOfTier(type, PirateLevel());
    }
    if (bag.empty()) {
        record->slots[type] = MakeRef<MissionSlotData>();
        ErrorReporting::RecordException(
            "[ChestMission]", "No tasks available for mission type: " + NameOf(type) + " setting slot to locked");
        return;
    }
    const int index = Random::Range(0, static_cast<int>(bag.size()));
    const std::string taskId = bag.at(index);
    bag.erase(bag.begin() + index);

    const Ref<TaskData> task = dataProviderSystem->GetTaskData(taskId);
    const Ref<MissionSlotData> slot = MakeRef<MissionSlotData>();
    slot->CurrentMissionState = MissionState::Active;
    slot->taskData = task;
    slot->hcSkipCost = config->chestMissionSkipCost;
    slot->remainingCooldownTime = 0;

    std::string rewardObject = task->rewardChestId;
    std::string rewardLoot = task->lootId;
    // Counts drawn tasks, not collected ones. A countdown of 3 goes to 2, 1 and 0, so the third
    // draw reaches the rare branch.
    record->rareRewardCountdown -= 1;
    if (record->rareRewardCountdown <= 0) {
        const int tier = TierOf(PirateLevel());
        // A tier past the end of the list keeps the task's own chest: with two entries, tier 2 has
        // no rare one.
        rewardObject = tier < static_cast<int>(config->chestMissionTierRareRewards.size())
                           ? config->chestMissionTierRareRewards.at(tier)
                           : rewardObject;
        const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(rewardObject);
        const Ref<CommandData> spawn = object && !object->onSpawnCommand.empty()
                                           ? dataProviderSystem->GetCommandData(object->onSpawnCommand)
                                           : nullptr;
        if (spawn) {
            rewardLoot = spawn->output;
            record->rareRewardCountdown = config->chestMissionRareRewardRange.GetRange();
        }
    }

    const Ref<RuntimeTaskData> progress = MakeRef<RuntimeTaskData>();
    progress->taskId = task->id;
    progress->rewardsObjectId = rewardObject;
    progress->missionType = type;
    if (rewardLoot.empty()) {
        ErrorReporting::RecordException("Mission Reward",
                                        "Chest mission loot data shouldn't be null for id: " + rewardLoot);
    } else {
        progress->rewards = rewardService->BuildLootFromData(dataProviderSystem->GetLootData(rewardLoot), 1);
    }
    slot->runtimeTaskData = progress;
    record->slots[type] = slot;
    // Validator and slot are given the same progress object, so what the validator counts is what
    // the saved record holds.
    missionValidators[type] = GetMissionValidator(task->taskType, task, progress);

    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_MISSION_CREATED, task->id);
    AnalyticTracker::TrackChestMission(Constants::ANALYTIC_CHEST_MISSION_NEW, NameOf(type), task->id, "", 0);
}

// Only the completing update matters here. The task id goes to the completed list, which keeps it
// out of the next bag refresh, and dropping the validator ends the counting; the slot itself stays
// Active until its reward is collected.
void ChestMissionSystem::Receive(const std::string& /*eventId*/, const MissionUpdatedEventData& value) {
    if (!value.completed) {
        return;
    }
    const Ref<RuntimeChestMissionsProgressionData> record = Record();
    record->completedMissions += 1;
    record->completedTaskBag[value.missionType].push_back(value.taskId);
    missionValidators.erase(value.missionType);
}

void ChestMissionSystem::Receive(const std::string& /*eventId*/, const MissionType& value) {
    NewTask(value);
}

// Checks first, then spawns, then moves the slot to Cooldown, so a failed check leaves the slot
// unchanged. The handler runs last and finds the slot already resting.
void ChestMissionSystem::CollectCompletedTaskReward(MissionType missionType, const Action<>& rewardedHandler) {
    const Ref<RuntimeChestMissionsProgressionData> record = Record();
    if (!record->slots.contains(missionType)) {
        return;
    }
    const Ref<MissionSlotData> slot = record->slots.at(missionType);
    // The progress data stays in the slot through the cooldown, and the rewarded flag stops a
    // second tap from paying the chest again.
    if (!slot->runtimeTaskData || slot->runtimeTaskData->rewarded) {
        return;
    }
    const std::string rewardId = slot->runtimeTaskData->rewardsObjectId;
    const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(rewardId);
    if (!object || !gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData)) {
        factoryGUI->DisplayFloatingTextAtTouch(ScriptLocalization::General::NoSpace());
        return;
    }
    const Ref<CommandData> spawn = MakeRef<CommandData>();
    spawn->type = Constants::COMMAND_SPAWN_ON_GRID;
    spawn->output = rewardId;
    spawn->count = 1;
    spawn->animate = true;
    spawn->vfx = CHEST_MISSION_REWARD_VFX;
    commandSystem->Execute(nullptr, spawn, Ref<GameEntity>());

    slot->runtimeTaskData->rewarded = true;
    slot->remainingCooldownTime = static_cast<float>(dataProviderSystem->GetGameConfig()->chestMissionCooldownTime);
    slot->CurrentMissionState = MissionState::Cooldown;
    AnalyticTracker::TrackChestMission(Constants::ANALYTIC_CHEST_MISSION_CLAIM, NameOf(missionType),
                                       slot->runtimeTaskData->taskId, rewardId, 0);
    if (rewardedHandler) {
        rewardedHandler();
    }
}

void ChestMissionSystem::SkipTaskForMissionType(MissionType missionType) {
    if (missionValidators.contains(missionType)) {
        // The local Ref keeps the validator alive through its own call: if that call completes the
        // task, the update reaches Receive, which erases the map entry.
        // IncrementTaskForMissionType holds one for the same reason.
        const Ref<MissionValidator> validator = missionValidators.at(missionType);
        validator->SkipTask();
    }
}

void ChestMissionSystem::IncrementTaskForMissionType(MissionType missionType, int amount) {
    if (missionValidators.contains(missionType)) {
        const Ref<MissionValidator> validator = missionValidators.at(missionType);
        validator->IncrementTask(amount);
    }
}

// Ships and forts are counted whole, while damage is added up as a float. Task and progress are
// passed on together with the event id that belongs to the task type.
Ref<MissionValidator> ChestMissionSystem::GetMissionValidator(TaskType taskType, const Ref<TaskData>& taskData,
                                                              const Ref<RuntimeTaskData>& runtimeTaskData) {
    const std::string event = TaskEvents::IdOf(taskType);
    switch (taskType) {
        case TaskType::DefeatFort:
        case TaskType::DefeatFortImpact:
        case TaskType::DefeatFortPierce:
        case TaskType::DefeatFortBlast:
        case TaskType::DestroyShipsAny:
        case TaskType::DestroyShipsImpact:
        case TaskType::DestroyShipsPierce:
        case TaskType::DestroyShipsBlast:
            return MakeRef<MissionCounterValidator>(taskData, runtimeTaskData, event);
        case TaskType::DoPvpDamage:
        case TaskType::DoPvpDamageWithPierce:
        case TaskType::DoPvpDamageWithBlast:
        case TaskType::DoPvpDamageWithImpact:
            return MakeRef<MissionFloatCounterValidator>(taskData, runtimeTaskData, event);
        default:
            // A new task type needs a case above before the tables offer it as a chest mission,
            // since neither NewTask nor Initialize catches this.
            throw std::out_of_range(Format("taskType: {0} has no mission validator", EnumName(taskType)));
    }
}

}  // namespace brinehold
