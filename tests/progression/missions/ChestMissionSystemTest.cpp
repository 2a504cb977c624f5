/*
 * Follows chest missions through their slots: locked, active, finished, resting and active again.
 * The fixture replaces the mission settings and adds tasks to the first tier, then each test that
 * needs the system makes its own and tears it down, which also allows a restart in the middle of a
 * test. Kills and damage arrive as task events, time passes through GameBackgroundCalculator, and
 * the results are read from the saved mission record, which outlives the system. The last test
 * leaves the system aside and checks the price shown for ending a rest.
 */
#include "progression/missions/ChestMissionSystem.h"

#include <string>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/progression/TaskData.h"
#include "data/records/progression/TierMissionData.h"
#include "data/records/save/MissionSlotData.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "island/grid/SceneSystem.h"
#include "platform/json/Json.h"
#include "progression/missions/ChestMissionToolTipInactiveHudPresenter.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

class ChestMissionSystemTest : public GameTest {
protected:
    ChestMissionSystemTest() {
        const Ref<GameConfig> config = Get<DataProviderSystem>().GetGameConfig();
        // The slots open at different levels, so a test can see one active and the others locked
        // at the start, and then open Ships without Forts.
        config->chestMissionSlotUnlockLevelMapping = {
            {MissionType::Ships, 1}, {MissionType::PvP, 0}, {MissionType::Forts, 5}};
        config->chestMissionTierLevels = {0, 10};
        config->chestMissionRareRewardRange = {.min = 50, .max = 51};
        // The rest lasts 3600 seconds, which the timer test below runs down to its last second and
        // the price test uses as a full rest.
        config->chestMissionCooldownTime = 3600;
        config->chestMissionSkipCost = 20;
        // Ships gets two tasks, so that after one is finished a different one can be drawn.
        AddTask(R"({"id":"sink","taskType":"DestroyShipsAny","amount":3,"rewardChestId":"unlocked_chest_wooden",
                    "lootId":"chapter_A_reward"})");
        AddTask(R"({"id":"sink_more","taskType":"DestroyShipsAny","amount":5,"rewardChestId":"unlocked_chest_wooden",
                    "lootId":"chapter_A_reward"})");
        AddTask(R"({"id":"hurt","taskType":"DoPvpDamage","amount":100,"rewardChestId":"unlocked_chest_wooden",
                    "lootId":"chapter_A_reward"})");
        auto& tiers = Get<DatabaseService>()
                          .GetTyped<Ref<TierMissionDataRoot>>(Constants::DB_KEY_CHEST_MISSIONS_TIER_MISSION_DATA_ROOT)
                          ->root;
        tiers.push_back(
            FromJson<Ref<TierMissionData>>(R"({"tier":0,"type":"Ships","tasks":["sink","sink_more"]})", "test"));
        tiers.push_back(FromJson<Ref<TierMissionData>>(R"({"tier":0,"type":"PvP","tasks":["hurt"]})", "test"));
    }

    void AddTask(const std::string& json) {
        Get<DatabaseService>()
            .GetTyped<Ref<TasksDataRoot>>("tasks_data_root")
            ->root.push_back(FromJson<Ref<TaskData>>(json, "test"));
    }
    Ref<RuntimeChestMissionsProgressionData> Record() {
        return Get<RuntimeChestMissionDataService>().GetRuntimeChestMissionData();
    }
    // Uses at, so a slot that the system has not created yet throws instead of being added by the
    // lookup.
    Ref<MissionSlotData> Slot(MissionType type) { return Record()->slots.at(type); }
    // As the event is sent after the record is changed, a slot that checks the stored level
    // already sees the new one.
    void LevelUp(int level) {
        Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = level;
        EventDispatcherService<int>::Dispatch(Constants::EVENT_PIRATE_LEVEL_UP, level);
    }
    // Makes a separate system over the shared saved data, so calling it again after TearDown acts
    // like a restart. The caller has to tear it down.
    Ref<ChestMissionSystem> Started() {
        const Ref<ChestMissionSystem> system = MakeRef<ChestMissionSystem>();
        system->Initialize();
        return system;
    }
};

TEST_F(ChestMissionSystemTest, SlotsOpenWithTheLevelCountTheirTaskAndRestAfterTheChestIsCollected) {
    // Must exist before the system starts, since the PvP mission is created during Initialize.
    EventRecorder<std::string> created({Constants::EVENT_MISSION_CREATED});
    const Ref<ChestMissionSystem> missions = Started();
    EXPECT_EQ(Slot(MissionType::PvP)->CurrentMissionState, MissionState::Active);
    EXPECT_EQ(Slot(MissionType::Ships)->CurrentMissionState, MissionState::Locked);
    EXPECT_EQ(Slot(MissionType::Forts)->CurrentMissionState, MissionState::Locked);

    LevelUp(1);
    ASSERT_EQ(Slot(MissionType::Ships)->CurrentMissionState, MissionState::Active);
    // One mission was created for PvP at the start and one for Ships at level 1.
    EXPECT_EQ(created.values.size(), 2u);
    const Ref<RuntimeTaskData> task = Slot(MissionType::Ships)->runtimeTaskData;
    // Either Ships task may have been drawn, with an amount of 3 or 5, so the number of kills
    // comes from the slot. The record is kept as well, to compare its id after the slot has moved
    // on.
    const int amount = Slot(MissionType::Ships)->taskData->amount;
    for (int kill = 0; kill < amount; ++kill) {
        TaskEvents::Dispatch(TaskType::DestroyShipsAny, std::string("raider"));
    }
    EXPECT_TRUE(task->completed);
    EXPECT_EQ(Record()->completedMissions, 1);

    // After a restart a finished task waits for its chest; it must not be counted again.
    missions->TearDown();
    const Ref<ChestMissionSystem> again = Started();
    // A finished task gets no validator after the restart, so the further kill has nothing to
    // count it and the total stays at 1.
    EXPECT_FALSE(again->missionValidators.contains(MissionType::Ships));
    TaskEvents::Dispatch(TaskType::DestroyShipsAny, std::string("raider"));
    EXPECT_EQ(Record()->completedMissions, 1);

    int collected = 0;
    again->CollectCompletedTaskReward(MissionType::Ships, [&] { ++collected; });
    // The first call puts the slot to rest, so the second finds nothing to collect and does not
    // run its callback.
    again->CollectCompletedTaskReward(MissionType::Ships, [&] { ++collected; });
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(Slot(MissionType::Ships)->CurrentMissionState, MissionState::Cooldown);
    EXPECT_EQ(Slot(MissionType::Ships)->remainingCooldownTime, 3600);
    EXPECT_TRUE(Get<SceneSystem>().GetEntityWithObjectId("unlocked_chest_wooden"));

    // One second short of the full rest must not wake the slot; the skip event then ends it
    // without waiting.
    Get<GameBackgroundCalculator>().UpdateMissionTimers(3599, DateTime());
    EXPECT_EQ(Slot(MissionType::Ships)->CurrentMissionState, MissionState::Cooldown);
    EventDispatcherService<MissionType>::Dispatch(Constants::EVENT_MISSION_COOLDOWN_SKIPPED, MissionType::Ships);
    EXPECT_EQ(Slot(MissionType::Ships)->CurrentMissionState, MissionState::Active);
    EXPECT_NE(Slot(MissionType::Ships)->runtimeTaskData->taskId, task->taskId) << "the finished one stays in the bag";

    // Sets up a short rest by hand. The timer takes off exactly what is left, so reaching zero is
    // already enough.
    Slot(MissionType::PvP)->CurrentMissionState = MissionState::Cooldown;
    Slot(MissionType::PvP)->remainingCooldownTime = 10;
    Get<GameBackgroundCalculator>().UpdateMissionTimers(10, DateTime());
    EXPECT_EQ(Slot(MissionType::PvP)->CurrentMissionState, MissionState::Active) << "a rest that is over draws anew";

    // A saved bag may still name a task that the tables have dropped since.
    Record()->taskBag[MissionType::Ships] = {"gone_from_the_tables"};
    EventDispatcherService<MissionType>::Dispatch(Constants::EVENT_MISSION_COOLDOWN_SKIPPED, MissionType::Ships);
    ASSERT_EQ(Slot(MissionType::Ships)->CurrentMissionState, MissionState::Active);
    EXPECT_NE(Slot(MissionType::Ships)->runtimeTaskData->taskId, "gone_from_the_tables");
    EXPECT_EQ(reports.Take("gone_from_the_tables"), 1);
    again->TearDown();
}

TEST_F(ChestMissionSystemTest, DamageCountsWhateverNumberItComesAsAndOtherTargetsAreIgnored) {
    const Ref<ChestMissionSystem> missions = Started();
    const Ref<RuntimeTaskData> task = Slot(MissionType::PvP)->runtimeTaskData;
    // The payload may be a whole number or a fraction, and words are ignored: 40 + 59.5 gives
    // 99.5, just short of the 100 needed.
    TaskEvents::Dispatch(TaskType::DoPvpDamage, 40);
    TaskEvents::Dispatch(TaskType::DoPvpDamage, std::string("a lot"));
    TaskEvents::Dispatch(TaskType::DoPvpDamage, 59.5f);
    EXPECT_FLOAT_EQ(task->currentProgress, 99.5f);
    EXPECT_FALSE(task->completed);
    // Adds to the slot's task directly, without an event, and takes it from 99.5 past 100.
    missions->IncrementTaskForMissionType(MissionType::PvP, 1);
    EXPECT_TRUE(task->completed);
    // A task type that missions do not support throws, rather than giving back an empty validator.
    EXPECT_THROW(missions->GetMissionValidator(TaskType::MergeObject, nullptr, nullptr), std::out_of_range);
    missions->TearDown();
}

TEST_F(ChestMissionSystemTest, EndingARestCostsLessTheLessIsLeftAndAtLeastOneGem) {
    // The tooltip is created under the level's own panel, so it is a real component whose
    // presenter can be set up as in play.
    const Handle<Node> parent = &Get<GUIService>().GetPanelView<GUIPanelView>("level_hud")->GetNode();
    const auto cell = GameUtils::CreateComponent(Get<DataProviderSystem>(), "Chest_mission_tooltip_inactive", parent)
                          ->GetScript<ChestMissionToolTipInactiveHudPresenter>();
    // The slot is made by hand and is not part of the saved record, so the price depends solely on
    // the two values set here and the configured length of a rest.
    const Ref<MissionSlotData> slot = MakeRef<MissionSlotData>();
    slot->hcSkipCost = 20;
    // The price follows the share of the rest that is left: 1800 of 3600 seconds gives 20 * 0.5 =
    // 10 and a full rest gives 20. One second would come to far less than one gem, so it is raised
    // to 1.
    for (const auto& [left, cost] : std::vector<std::pair<float, int>>{{1800, 10}, {3600, 20}, {1, 1}}) {
        slot->remainingCooldownTime = left;
        cell->Setup(slot, {});
        EXPECT_EQ(cell->CurrentSkipCost(), cost) << left << " seconds left";
    }
    cell->SetActive(false);
}

}  // namespace

}  // namespace brinehold
