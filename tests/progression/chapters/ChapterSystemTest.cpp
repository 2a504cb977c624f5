/*
 * Drives chapters from their start command through task events to collection, and checks the
 * validators that count those tasks. The fixture adds its own tasks and chapters to the database;
 * Start then runs the real command, TaskEvents feed the running validators, and Collect finishes a
 * chapter and announces it so that the next can follow. Results are read from the saved chapter
 * record, which the tests and the system share. Other tests skip the chapter and ask
 * GetTaskValidator for a validator directly, which writes its progress into a record they hold.
 * State such as level, inventory or current island has to be set before the validator is made when
 * the test expects it to settle at once.
 */
#include "progression/chapters/ChapterSystem.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analytics/client/GA.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/json/Json.h"
#include "progression/chapters/TaskUpdatedEventData.h"
#include "progression/chapters/TaskValidator.h"
#include "support/AnalyticsSinkReader.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace brinehold {

namespace {

// Holds a small chapter graph: A leads to B, which needs level 3, and C on another thread requires
// A. Chapters that name no thread run on Main.
class ChapterSystemTest : public GameTest {
protected:
    ChapterSystemTest() {
        AddTask(R"({"id":"merge_logs","taskType":"MergeObject","amount":2,"target":"wood_1"})");
        AddTask(R"({"id":"earn","taskType":"GainGold","amount":1000})");
        AddTask(R"({"id":"sail","taskType":"SailDistance","amount":10})");
        AddTask(R"({"id":"level","taskType":"ReachPL","amount":10})");
        AddTask(R"({"id":"chests","taskType":"OpenChestObject","amount":3})");
        // The target is a pair: the id of a cloud, then the level it is looked for on. Here the
        // cloud belongs to the camp and not to the premium land, so once that land is loaded the
        // cloud is found missing and the task is met.
        AddTask(
            R"({"id":"clear","taskType":"HaveUnlockFogArea","amount":1,"target":"camp_cloud_9,premium_land_level_0"})");
        AddTask(R"({"id":"premium_fog","taskType":"HaveUnlockFogArea","amount":1,
                    "target":"premium_cloud,premium_land_level_0"})");
        AddChapter(R"({"id":"A","tasks":["merge_logs"],"nextChapterIds":["B"],"experience":5})");
        AddChapter(R"({"id":"B","tasks":["earn"],"levelUnlock":3})");
        AddChapter(R"({"id":"C","tasks":["sail"],"threadType":"Two","requiredChapters":["A"]})");
        AddChapter(R"({"id":"empty","tasks":[],"threadType":"Three"})");
    }

    // Entries go straight into the table that the lookups by id read, so a task has to be added
    // before a chapter that names it is started.
    void AddTask(const std::string& json) {
        Get<DatabaseService>()
            .GetTyped<Ref<TasksDataRoot>>("tasks_data_root")
            ->root.push_back(FromJson<Ref<TaskData>>(json, "test"));
    }
    void AddChapter(const std::string& json) {
        Get<DatabaseService>()
            .GetTyped<Ref<ChaptersDataRoot>>("chapters_data_root")
            ->root.push_back(FromJson<Ref<ChapterData>>(json, "test"));
    }

    // The output holds a chapter id, optionally followed by a comma and a thread, as in "B,Main".
    // Without the thread the chapter's own one is used, so "C" lands on Two. The command needs no
    // entity, hence the empty one.
    void Start(const std::string& output) {
        const Ref<CommandData> command = MakeRef<CommandData>();
        command->type = Constants::COMMAND_INITIALISE_CHAPTER;
        command->output = output;
        Get<CommandSystem>().Execute(nullptr, command, Ref<GameEntity>());
    }

    Ref<RuntimeChaptersProgressionData> Record() {
        return Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData();
    }
    // Gives null both before the first chapter, when the map itself does not exist, and when the
    // thread has nothing on it, so callers can test the result directly.
    Ref<RuntimeChapterData> Running(ChapterThreadType thread) {
        const auto& chapters = Record()->currentChapters;
        return chapters && chapters->contains(thread) ? chapters->at(thread) : nullptr;
    }
    // Needs a chapter on the thread, because it reads the id through the pointer. A collected
    // chapter that still holds its thread can be passed again, which is how the tests check that
    // the reward is not handled twice.
    void Collect(ChapterThreadType thread) {
        const std::string id = Running(thread)->chapterId;
        // The id is captured by value, as the chapter on the thread may have changed by the time
        // the callback runs. The completed event is sent from inside the callback, so a refused
        // collection announces nothing.
        chapters.MarkTaskRewardedAndRemoveValidator(thread, [&, id] {
            ++handled;
            EventDispatcherService<std::string>::Dispatch(Constants::EVENT_CHAPTER_COMPLETED, id);
        });
    }
    // The record is written before the event goes out, so a listener that reads the level from the
    // record finds the new one.
    void LevelUp(int level) {
        Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = level;
        EventDispatcherService<int>::Dispatch(Constants::EVENT_PIRATE_LEVEL_UP, level);
    }

    ChapterSystem& chapters = Get<ChapterSystem>();
    // Counts how often a collection really went through, as opposed to how often Collect was
    // called.
    int handled = 0;
};

TEST_F(ChapterSystemTest, AChapterRunsOnItsFirstTaskAndIsCollectedOnce) {
    // The recorders must be in place before Start, since setting up the first task already sends
    // an update.
    EventRecorder<TaskUpdatedEventData> updates({Constants::EVENT_TASK_UPDATED});
    EventRecorder<std::string> threads({Constants::EVENT_CHAPTER_THREAD_COMPLETED});
    ASSERT_FALSE(Record()->currentChapters) << "no chapter has started yet";
    Start("A");
    ASSERT_TRUE(Running(ChapterThreadType::Main));
    ASSERT_EQ(updates.values.size(), 1u) << "setting the task up reports it";

    // The task wants two of "wood_1". The "wood_2" merge does not match, so progress goes 0, 1, 2
    // over these three events and the chapter is complete at the third.
    TaskEvents::Dispatch(TaskType::MergeObject, std::string("wood_2"));
    TaskEvents::Dispatch(TaskType::MergeObject, std::string("wood_1"));
    EXPECT_FALSE(Running(ChapterThreadType::Main)->completed);
    TaskEvents::Dispatch(TaskType::MergeObject, std::string("wood_1"));
    EXPECT_TRUE(Running(ChapterThreadType::Main)->completed);
    EXPECT_EQ(updates.values.back().currentProgress, 2);

    Collect(ChapterThreadType::Main);
    Collect(ChapterThreadType::Main);
    EXPECT_EQ(handled, 1);
    EXPECT_THAT(Record()->completedChapters, testing::ElementsAre("A"));
    EXPECT_THAT(Record()->chaptersWaitingToStart, testing::ElementsAre("B")) << "B needs level 3";
    EXPECT_EQ(Running(ChapterThreadType::Main)->chapterId, "A") << "A holds its thread while B waits";
    // A next chapter that is still waiting keeps the thread open, so its end must not be announced
    // yet.
    EXPECT_TRUE(threads.values.empty());

    // Level 2 is below what B asks for; the event alone must not start it.
    LevelUp(2);
    EXPECT_EQ(Running(ChapterThreadType::Main)->chapterId, "A");
    LevelUp(3);
    ASSERT_EQ(Running(ChapterThreadType::Main)->chapterId, "B") << "a collected chapter frees its thread";
    EXPECT_TRUE(Record()->chaptersWaitingToStart.empty());

    TaskEvents::Dispatch(TaskType::GainGold, 1200);
    EXPECT_TRUE(Running(ChapterThreadType::Main)->completed);
    // The surplus is kept here: 1200 is stored against an amount of 1000, unlike the sail task
    // further down, which stops at its amount.
    EXPECT_EQ(Running(ChapterThreadType::Main)->runtimeTaskData.front()->currentProgress, 1200);
    Collect(ChapterThreadType::Main);
    // B names no next chapter, so collecting it empties the thread and sends the thread's name
    // once.
    EXPECT_FALSE(Running(ChapterThreadType::Main));
    EXPECT_THAT(threads.values, testing::ElementsAre("Main"));
}

TEST_F(ChapterSystemTest, StartsThatCannotRunAreRefusedOrWaitOnce) {
    // An empty output names no chapter, and the record must stay as if nothing had been started.
    Start("");
    EXPECT_FALSE(Record()->currentChapters);
    Start("B,Main");
    ASSERT_TRUE(Running(ChapterThreadType::Main)) << "the very first chapter starts whatever the level";
    Start("A,Main");
    EXPECT_EQ(Running(ChapterThreadType::Main)->chapterId, "B") << "a running chapter keeps its thread";
    // A start refused because the thread is busy is dropped, not queued; the waiting list is for
    // chapters held back by their level.
    EXPECT_TRUE(Record()->chaptersWaitingToStart.empty());

    Start("C");
    // C takes its thread although A was never completed. It is shown as running but cannot
    // advance, as the event below proves.
    ASSERT_TRUE(Running(ChapterThreadType::Two));
    // A requires nothing, so its dependencies are met, while C requires A, which is not among the
    // completed chapters.
    EXPECT_TRUE(chapters.CheckIfDependencyWasMet(Get<DataProviderSystem>().GetChapterData("A")));
    EXPECT_FALSE(chapters.CheckIfDependencyWasMet(Get<DataProviderSystem>().GetChapterData("C")));
    TaskEvents::Dispatch(TaskType::SailDistance, 5.0f);
    EXPECT_EQ(Running(ChapterThreadType::Two)->runtimeTaskData.front()->currentProgress, 0)
        << "a chapter whose forerunners are missing gets no validator";

    Start("empty");
    EXPECT_EQ(reports.Take("does not have tasks assigned"), 1);
}

TEST_F(ChapterSystemTest, ValidatorsCountTheWayTheirTaskTypeDemands) {
    // Builds a validator outside a chapter. The record starts empty and is shared with the
    // validator, so the test sees each change of progress in it; the returned pair keeps hold of
    // both.
    const auto make = [&](const std::string& taskId) {
        const Ref<TaskData> task = Get<DataProviderSystem>().GetTaskData(taskId);
        const Ref<RuntimeTaskData> record = MakeRef<RuntimeTaskData>();
        record->taskId = taskId;
        return std::pair(chapters.GetTaskValidator(task->taskType, "x", "", task, record), record);
    };

    auto [sail, sailed] = make("sail");
    TaskEvents::Dispatch(TaskType::SailDistance, 2.5f);
    // A payload of the wrong type is ignored rather than read as a number, which leaves the 2.5
    // from the event before.
    TaskEvents::Dispatch(TaskType::SailDistance, std::string("far"));
    EXPECT_EQ(sailed->currentProgress, 2.5f);
    // Progress is held between zero and the amount: 2.5 - 5 gives 0, and 0 + 100 gives 10.
    sail->IncreaseProgress(-5);
    EXPECT_EQ(sailed->currentProgress, 0);
    sail->IncreaseProgress(100);
    EXPECT_EQ(sailed->currentProgress, 10);
    EXPECT_TRUE(sailed->completed);
    EXPECT_TRUE(sail->IsCleanedUp());
    // Skipping a validator that has already finished and cleaned up must be harmless, as nothing
    // is left to complete.
    sail->SkipTask();

    // The level has to be in place before the validator is made, because no event follows. Level
    // 12 is stored as 10, the amount of the task.
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 12;
    auto [level, reached] = make("level");
    EXPECT_TRUE(reached->completed) << "settled when it was made";
    EXPECT_EQ(reached->currentProgress, 10);

    auto [chests, opened] = make("chests");
    // The payload is the number of the chest, and its type is spelled out because a payload of
    // another type would not be counted. Four events with two different chests give 2 of 3.
    for (const std::uint64_t chest : {7u, 7u, 7u, 8u}) {
        TaskEvents::Dispatch(TaskType::OpenChestObject, chest);
    }
    EXPECT_EQ(opened->currentProgress, 2) << "the same chest counts once";

    // Both are made before the camp is loaded, so neither can answer yet and they have to settle
    // later, when the level arrives.
    auto [clear, cleared] = make("clear");
    auto [fog, lifted] = make("premium_fog");
    EXPECT_FALSE(cleared->completed) << "the clouds of a level that is not loaded prove nothing";
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, true, [&] { arrived = true; });
    player.WaitUntil("the camp", [&] { return arrived; });
    // The callback marks the end of loading; the extra time lets what follows the load run before
    // the records are read.
    player.Wait(2);
    EXPECT_TRUE(cleared->completed) << "the premium land comes with the camp, and that cloud is not on it";
    EXPECT_FALSE(lifted->completed) << "the premium land's own cloud still stands";
}

TEST_F(ChapterSystemTest, AFogLiftedBeforeItsChapterCountsAsLifted) {
    // The two tasks differ only in the cloud they name. The saved port below still lists the
    // second cloud and no longer the first.
    AddTask(R"({"id":"lifted","taskType":"OpenIslandCloudPatch","amount":1,"target":"camp_cloud_1"})");
    AddTask(R"({"id":"still_there","taskType":"OpenIslandCloudPatch","amount":1,"target":"camp_cloud_2"})");
    AddChapter(R"({"id":"yard","tasks":["lifted"]})");
    AddChapter(R"({"id":"shrine","tasks":["still_there"],"threadType":"One"})");
    AddChapter(R"({"id":"unseen","tasks":["lifted"],"threadType":"Two"})");
    // The player stands on an island and not in the port, so the port's clouds must be judged from
    // its saved data.
    Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId = "island_level_0";

    // Before the port has ever been saved, nothing is known to be lifted.
    Start("unseen,Two");
    // An object missing from a port that has no saved data proves nothing; otherwise a new player
    // would get such tasks for free.
    EXPECT_FALSE(Running(ChapterThreadType::Two)->completed);

    const auto port = MakeRef<RuntimeLevelData>();
    port->levelId = Constants::CAMP_LEVEL_ID;
    // The list holds what still stands. "camp_cloud_1" is absent and counts as lifted, while
    // "camp_cloud_2" is present and does not.
    for (const char* id : {"camp_cloud_2", "camp_cloud_2_UI", "mail_building_0"}) {
        port->runtimeGridObjects.push_back(MakeRef<RuntimeGridObjectData>());
        port->runtimeGridObjects.back()->id = id;
    }
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Constants::CAMP_LEVEL_ID, port);
    // These use threads of their own, since the chapter started earlier still holds Two and would
    // turn away another start there.
    Start("yard,Main");
    Start("shrine,One");
    EXPECT_TRUE(Running(ChapterThreadType::Main)->completed) << "its fog is gone from the saved port";
    EXPECT_FALSE(Running(ChapterThreadType::One)->completed);
}

TEST_F(ChapterSystemTest, AVisitToTheIslandThePlayerStandsOnCountsAtOnce) {
    AddTask(R"({"id":"here","taskType":"VisitIsland","amount":1,"target":"island_level_0"})");
    AddTask(R"({"id":"there","taskType":"VisitIsland","amount":1,"target":"island_level_tut_rev_3"})");
    AddChapter(R"({"id":"stay","tasks":["here"]})");
    AddChapter(R"({"id":"go","tasks":["there"],"threadType":"One"})");
    // The island is set before the chapters start, because no visit event is sent: the first task
    // can be met solely by looking at where the player is.
    Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId = "island_level_0";

    Start("stay,Main");
    Start("go,One");
    EXPECT_TRUE(Running(ChapterThreadType::Main)->completed);
    EXPECT_FALSE(Running(ChapterThreadType::One)->completed) << "another island is still to be reached";
}

TEST_F(ChapterSystemTest, StateChecksSettleFromWhatThePlayerAlreadyHas) {
    // Takes the task as JSON and never puts it in the tables, so the validator works from the
    // object it is given.
    const auto make = [&](const std::string& json) {
        const Ref<TaskData> task = FromJson<Ref<TaskData>>(json, "test");
        const Ref<RuntimeTaskData> record = MakeRef<RuntimeTaskData>();
        record->taskId = task->id;
        return std::pair(chapters.GetTaskValidator(task->taskType, "x", "", task, record), record);
    };
    const Ref<RuntimeProgressionData> progress = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    const Ref<RuntimePlayerData> owner = Get<RuntimePlayerDataService>().GetRuntimePlayerData();

    // The target names a zone and then an area in it, so an unlocked zone alone is not enough:
    // "reef" is in the list and "deep" is not.
    progress->zoneAreasUnlocked["zone_1"] = {"reef"};
    auto [reef, reefRecord] =
        make(R"({"id":"reef","taskType":"HaveUnlockZoneArea","amount":1,"target":"zone_1,reef"})");
    auto [deep, deepRecord] =
        make(R"({"id":"deep","taskType":"HaveUnlockZoneArea","amount":1,"target":"zone_1,deep"})");
    EXPECT_TRUE(reefRecord->completed);
    EXPECT_FALSE(deepRecord->completed);
    // The area is added to the record before the event is sent, as the validator checks what is
    // unlocked.
    progress->zoneAreasUnlocked["zone_1"].push_back("deep");
    TaskEvents::Dispatch(TaskType::HaveUnlockZoneArea, std::string("zone_1,deep"));
    EXPECT_TRUE(deepRecord->completed);

    // Three held against an amount of three is enough, so the bound is inclusive.
    owner->inventoryItemQuantitiesByItemType["hemp"] = 3;
    auto [hemp, hempRecord] = make(R"({"id":"hemp","taskType":"HaveInInventoryType","amount":3,"target":"hemp"})");
    EXPECT_TRUE(hempRecord->completed);
    EXPECT_EQ(hempRecord->currentProgress, 3);

    // A pick-up counts what its inventory update added.
    auto [pick, picked] = make(R"({"id":"pick","taskType":"CollectFromGridType","amount":5,"target":"hemp"})");
    EXPECT_FALSE(picked->completed);
    owner->inventoryItemQuantitiesByItemType["hemp"] = 5;
    // The inventory update must come before the task event, because the task event names the type
    // but no quantity. From 3 to 5 adds 2, and from 5 to 8 adds 3, which reaches the amount of 5.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ON_INVENTORY_UPDATE, "hemp");
    TaskEvents::Dispatch(TaskType::CollectFromGridType, std::string("hemp"));
    EXPECT_EQ(picked->currentProgress, 2);
    owner->inventoryItemQuantitiesByItemType["hemp"] = 8;
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ON_INVENTORY_UPDATE, "hemp");
    TaskEvents::Dispatch(TaskType::CollectFromGridType, std::string("hemp"));
    EXPECT_TRUE(picked->completed);

    // An unknown ship part fails while the validator is being made, instead of leaving a task that
    // could never be finished.
    EXPECT_THROW(make(R"({"id":"keel","taskType":"ReachShipPartLevel","amount":1,"target":"keel"})"),
                 std::out_of_range);
    auto [sails, sailsRecord] = make(R"({"id":"sails","taskType":"ReachShipPartLevel","amount":9,"target":"sails"})");
    EXPECT_FALSE(sailsRecord->completed) << "no sails of that level";

    // A kill counts only while the ship keeps the share of its hit points that the task names.
    RuntimeShipDataService& ships = Get<RuntimeShipDataService>();
    auto [brave, braveRecord] = make(
        R"({"id":"brave","taskType":"DestroyInZoneRetainHpAboveConditionType","amount":2,"conditionValue":"0.5"})");
    // The hit points are taken as a share of the boosted maximum, so the test holds whatever ship
    // the player starts with.
    ships.GetRuntimeShipData()->CurrentHp = ships.GetShipMaxBoostedHp() * 0.4f;
    TaskEvents::Dispatch(TaskType::DestroyInZoneRetainHpAboveConditionType, std::string("raider"));
    EXPECT_EQ(braveRecord->currentProgress, 0);
    // Exactly half still counts: the limit is inclusive although the task type says "above".
    ships.GetRuntimeShipData()->CurrentHp = ships.GetShipMaxBoostedHp() * 0.5f;
    TaskEvents::Dispatch(TaskType::DestroyInZoneRetainHpAboveConditionType, std::string("raider"));
    EXPECT_EQ(braveRecord->currentProgress, 1);

    // One blast figurehead is tried against three task types: the general one and the blast one
    // accept it, the pierce one does not.
    ships.GetRuntimeShipData()->ActiveFigurehead = MakeRef<RuntimeShipEquipmentData>("blast_figurehead_1", 1, 1, "");
    for (const auto& [type, fits] :
         std::vector<std::pair<std::string, bool>>{{"HaveEquippedFigurehead", true},
                                                   {"HaveEquippedBlastFigurehead", true},
                                                   {"HaveEquippedPierceFigurehead", false}}) {
        auto [figurehead, record] = make(R"({"id":"bow","amount":1,"taskType":")" + type + R"("})");
        EXPECT_EQ(record->completed, fits) << type;
    }

    auto [logs, logsRecord] = make(R"({"id":"logs","taskType":"HaveObject","amount":1,"target":"wood_0"})");
    auto [pile, pileRecord] = make(R"({"id":"pile","taskType":"HaveObject","amount":1000,"target":"wood_0"})");
    EXPECT_TRUE(logsRecord->completed) << "the cay starts with logs on it";
    EXPECT_FALSE(pileRecord->completed);
    // With an amount of 1000 none of these can be met, so the loop checks that each type gets a
    // validator and that it does not settle too early.
    for (const char* type : {"HaveEquipped", "HaveEquippedPierceEquipment", "HaveEquippedWeapon",
                             "HaveEquippedImpactWeapon", "HaveEquippedArmor", "HaveEquippedBlastArmor"}) {
        auto [gear, record] = make(R"({"id":"gear","amount":1000,"taskType":")" + std::string(type) + R"("})");
        EXPECT_FALSE(record->completed) << type;
    }
}

// "Ship level 2" read 0 / 2 on the dinghy, which is level 1, and 1 / 2 once the sloop was built: the bar counted the
// level-ups since the task opened. It counts the level that the ship's and the captain's badges show.
TEST_F(ChapterSystemTest, ALevelToReachReadsTheLevelThatTheBadgeShows) {
    const Ref<RuntimeProgressionData> progress = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    for (const char* type : {"ReachShipLevel", "ReachPL"}) {
        // A reference to the field that belongs to the type lets the same steps check both the
        // captain's and the ship's level.
        int& level = std::string(type) == "ReachPL" ? progress->pirateLevel : progress->shipLevel;
        level = 1;
        const Ref<TaskData> task =
            FromJson<Ref<TaskData>>(R"({"id":"grow","amount":2,"taskType":")" + std::string(type) + R"("})", "test");
        const Ref<RuntimeTaskData> record = MakeRef<RuntimeTaskData>();
        record->taskId = task->id;
        const auto validator = chapters.GetTaskValidator(task->taskType, "x", "", task, record);
        EXPECT_EQ(record->currentProgress, 1) << type;
        EXPECT_FALSE(record->completed) << type;
        // Both the stored level and the event's payload are 2, as they are after a real level-up.
        level = 2;
        TaskEvents::Dispatch(task->taskType, 2);
        EXPECT_EQ(record->currentProgress, 2) << type;
        EXPECT_TRUE(record->completed) << type;
    }
}

TEST_F(ChapterSystemTest, ACounterTellsAnalyticsOfProgressOnlyPastEachFivePercent) {
    // Holds on to both validators while the events are sent. Neither task has a target, so each
    // event counts for both.
    std::vector<std::pair<Ref<TaskValidator>, Ref<RuntimeTaskData>>> validators;
    for (const char* json :
         {R"({"id":"twenty","taskType":"Harvest","amount":20})", R"({"id":"ten","taskType":"Harvest","amount":10})"}) {
        const Ref<TaskData> task = FromJson<Ref<TaskData>>(json, "test");
        const Ref<RuntimeTaskData> record = MakeRef<RuntimeTaskData>();
        validators.emplace_back(chapters.GetTaskValidator(task->taskType, "x", "", task, record), record);
    }
    TaskEvents::Dispatch(TaskType::Harvest, std::string("palm"));
    TaskEvents::Dispatch(TaskType::Harvest, std::string("palm"));
    // Events are queued and uploaded later, so the payloads must not be read until the queue is
    // empty.
    player.WaitUntil("the upload", [] { return !analytics::GA::HasPendingEvents(); });
    std::map<std::string, std::vector<std::string>> sent;
    for (const JsonValue& payload : AnalyticsSinkReader(player.Backend()).Payloads("quest_funnel")) {
        // Grouping by quest keeps the order within each quest, which the checks below depend on,
        // while the order between the two does not matter.
        sent[payload["quest_id"].ToString()].push_back(payload["type"].ToString());
    }
    // One harvest is 1/20 = 5 % and two are 10 %, so one progress event follows. With an amount of
    // ten the steps are 10 % and 20 %, and both are sent.
    EXPECT_THAT(sent["twenty"], testing::ElementsAre("receive", "progress")) << "5 % is not past the step, 10 % is";
    EXPECT_THAT(sent["ten"], testing::ElementsAre("receive", "progress", "progress"));
}

}  // namespace

}  // namespace brinehold
