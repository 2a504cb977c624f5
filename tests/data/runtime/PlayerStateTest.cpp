/*
 * Drives the services behind a player's saved progress through their edge cases: letters,
 * inventory, chapters, chest missions, conquered zones and resource generators. A test puts the
 * records and tables it needs in place, calls the service, and then compares return values, the
 * stored record, the events sent and the reports written. Services may hold on to a record they
 * have fetched, so where a test replaces saved JSON under a service already in use, it clears the
 * cache before reading again.
 */
#include "analytics/AnalyticTracker.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeChestMissionsProgressionData.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/ResourceGeneratorService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ZoneComponents.h"
#include "platform/inject/Container.h"
#include "progression/chapters/ChapterSystem.h"
#include "support/EventRecorder.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using PlayerStateTest = TablesTest;

TEST_F(PlayerStateTest, LettersComeAndGoByTheirOwnIds) {
    RuntimePlayerDataService players;
    EXPECT_FALSE(players.HasMessages() || players.HasUnreadMessages());
    players.SaveMessage("gift", {{.gridObjectId = "wood_0", .quantity = 2}});
    players.SaveMessage("gift", {});
    // Both letters were saved under the name "gift", so only the generated message id can tell
    // them apart.
    const std::string second = player->messages.at(1)->messageId;
    player->messages.at(0)->isRead = true;
    EXPECT_TRUE(players.HasUnreadMessages());

    players.DeleteMessage(second);
    // Deleting an id that is already gone must do nothing; the first letter has to survive the
    // repeat.
    players.DeleteMessage(second);
    ASSERT_EQ(player->messages.size(), 1u);
    EXPECT_EQ(player->messages.at(0)->payload.at(0).quantity, 2);
    // The letter still there was marked as read above, so the unread one went with the deletion.
    EXPECT_FALSE(players.HasUnreadMessages());
    players.DebugClearMessages();
    EXPECT_FALSE(players.HasMessages());
}

TEST_F(PlayerStateTest, TheInventorySpendsAllOrNothingButRemovesWhatThereIs) {
    Container& container = Slot<Container>();
    container.BindSingle<InventoryService>();
    container.BindSingle<RuntimeCurrencyDataService>();
    container.BindSingle<RuntimeCrewDataService>();
    container.BindSingle<RuntimeShipDataService>();
    AnalyticTracker::RefreshReferences();
    InventoryService inventory;
    EventRecorder<std::string> updates({"inventory_update"});
    // Adding zero sends no update and creates no entry, which is why the event list below begins
    // with the addition of 3.
    inventory.AddItem("rope", 0);
    inventory.AddItem("rope", 3);
    // A spend is refused whole when the stock is short: 4 of 3 leaves all 3 and writes a report.
    // RemoveItem, further down, takes what it can instead.
    inventory.SpendItem("rope", 4, "sails");
    inventory.SpendItem("tar", 1, "sails");
    EXPECT_EQ(reports.Take("Tried to remove 4 of item(rope) but there was only 3"), 1);
    EXPECT_EQ(reports.Take("(tar) that did not exist"), 1);
    EXPECT_EQ(inventory.GetItemQuantity("rope"), 3);

    inventory.SpendItem("rope", 3, "sails");
    inventory.AddItem("tar", 5);
    EXPECT_EQ(inventory.RemoveItem("tar", 2), 2);
    // Only 3 of the 5 are left after the first removal, so asking for 8 returns 3. The return
    // value is the amount really taken.
    EXPECT_EQ(inventory.RemoveItem("tar", 8), 3);
    EXPECT_EQ(inventory.RemoveItem("tar", 1), 0);
    // An item that reaches zero drops out of the map and does not linger with quantity 0.
    EXPECT_TRUE(inventory.GetAllItemQuantities().empty());
    // Refused spends and the removal that found nothing send no update: rope was added and spent,
    // tar was added once and reduced twice.
    EXPECT_THAT(updates.values, ElementsAre("rope", "rope", "tar", "tar", "tar"));
    // The wallet in the first analytics event already holds the 3 ropes, so it is read after the
    // change is made.
    EXPECT_EQ(analytics->events.at("inventory").front().at("payload_wallet"), R"({"rope":3})");
}

TEST_F(PlayerStateTest, ChapterQueriesLookAtTheRunningChapters) {
    Slot<Container>().BindSingle<ChapterSystem>();
    Slot<Container>().BindSingle<RuntimeChaptersProgressionDataService>();
    const Injected<RuntimeChaptersProgressionDataService> chapters;
    GiveTable<ChaptersDataRoot>("chapters_data_root", R"([{"id": "landfall"}, {"id": "done"}])");
    GiveTable<TasksDataRoot>("tasks_data_root", R"([{"id": "chop", "amount": 10}])");
    Store("chapters_progression_data", MakeRef<RuntimeChaptersProgressionData>());
    // A newly made record does not count as having a free thread, although no chapter runs in it.
    // After ClearCurrentChapters, at the end of this test, the same thread is free.
    EXPECT_FALSE(chapters->IsThreadFree(ChapterThreadType::Main));
    EXPECT_EQ(chapters->AnalyticChapterProgress(), "[]");

    database->Set("chapters_progression_data", R"({"currentChapters": {
        "Main": {"chapterId": "landfall", "runtimeTaskData": [{"taskId": "chop", "currentProgress": 2.5}]},
        "One": {"chapterId": "done", "completed": true, "runtimeTaskData": [{"taskId": "chop"}]}}})");
    // The service has already read the earlier record; without this call it could go on answering
    // from that one.
    chapters->ClearCache();
    // An entry holds the task id, the progress and the amount from the task table. The completed
    // chapter's task is left out.
    EXPECT_EQ(chapters->AnalyticChapterProgress(), R"(["chop,2.5,10"])");
    EXPECT_TRUE(chapters->IsThreadFree(ChapterThreadType::Two));
    // A completed chapter still occupies its thread, whereas Two has no entry at all and is free.
    EXPECT_FALSE(chapters->IsThreadFree(ChapterThreadType::One));
    EXPECT_TRUE(chapters->IsAnyActiveChapterPendingReward());
    // A pending reward means completed and not yet rewarded, so setting this flag ends the pending
    // state while the chapter still counts as complete.
    chapters->GetCurrentChapters()->at(ChapterThreadType::One)->rewarded = true;
    EXPECT_TRUE(chapters->IsAnyActiveChapterComplete() && !chapters->IsAnyActiveChapterPendingReward());
    // Completed chapters count as unseen too, so both Main and One are included.
    EXPECT_EQ(chapters->UnseenActiveChapters(), 2);
    chapters->MarkActiveChaptersAsSeen();
    EXPECT_EQ(chapters->UnseenActiveChapters(), 0);

    chapters->TryAddToCompletedChapters("done");
    chapters->TryAddToCompletedChapters("done");
    EXPECT_THAT(chapters->GetCompletedChapters(), ElementsAre("done"));
    chapters->ClearCompletedChapters();
    chapters->ClearCurrentChapters();
    EXPECT_TRUE(chapters->GetCompletedChapters().empty());
    EXPECT_TRUE(chapters->IsThreadFree(ChapterThreadType::Main));
}

TEST_F(PlayerStateTest, MissionProgressListsActiveSlotsOnceTheRecordIsFetched) {
    RuntimeChestMissionDataService missions;
    database->Set("chest_missions_data", R"({"slots": {"Forts": {"CurrentMissionState": 2},
        "Ships": {"CurrentMissionState": 1, "taskData": {"id": "sink", "amount": 4},
                  "runtimeTaskData": {"currentProgress": 1}}}})");
    // The progress query does not fetch the record by itself: it gives an empty list until
    // GetRuntimeChestMissionData has been called, even though the data is in the database.
    EXPECT_EQ(missions.AnalyticChestMissionProgress(), "[]");
    missions.GetRuntimeChestMissionData();
    // Ships, in state 1, gives task id, progress and amount. Forts, in state 2 and without a task,
    // is skipped.
    EXPECT_EQ(missions.AnalyticChestMissionProgress(), R"(["sink,1,4"])");
}

TEST_F(PlayerStateTest, AnObjectIsConqueredOnlyUnderItsOwnLayer) {
    RuntimeConquestDataService conquest;
    Store("runtime_conquest_data", MakeRef<RuntimeConquestData>());
    EXPECT_TRUE(conquest.TryAddConqueredObject("north"));
    EXPECT_FALSE(conquest.TryAddConqueredObject("north"));

    conquest.AddUnlockedObjectsByZone("bay", {"fort"});
    conquest.AddUnlockedObjectsByZone("reef", {});
    conquest.ClearCache();
    // The zone is still known after the cache was cleared, so this is reported as a repeat. Its
    // empty list does not replace the stored one, as fort is found under bay below.
    conquest.AddUnlockedObjectsByZone("bay", {});
    conquest.AddUnlockedObjectsByZone("", {});
    EXPECT_EQ(reports.Take("The key bay was already present"), 1);
    EXPECT_EQ(reports.Take("Empty key"), 1);
    // A zone layer counts as conquered once it has an entry, even one with an empty object list.
    EXPECT_TRUE(conquest.IsZoneLayerConquered("reef"));
    EXPECT_FALSE(conquest.IsObjectConquered("fort", "reef"));
    EXPECT_TRUE(conquest.IsRuntimeZoneObjectConquered(
        MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{.id = "fort", .zoneLayerId = "bay"})));

    const Ref<GameEntity> fort = Contexts::sharedInstance().game.CreateEntity();
    fort->AddObjectData({.objectId = "fort"});
    // Without a zone component there is no layer to look under, so the answer is false and a
    // report is written.
    EXPECT_FALSE(conquest.IsEntityConquered(fort));
    EXPECT_EQ(reports.Take("Entity \"fort\" can't perform a zone check"), 1);
    fort->AddBelongsToZone({.ZoneLayerId = "bay"});
    EXPECT_TRUE(conquest.IsEntityConquered(fort));
}

TEST_F(PlayerStateTest, ALevelIsFullWhenEveryGeneratorIs) {
    GiveGridObjects(R"([{"objectId": "well", "containerStorage": 5}])");
    const auto level = FromJson<Ref<RuntimeLevelData>>(R"({"runtimeGridObjects": [{"id": "rock"},
        {"id": "well", "typeId": "resource_generator", "containedAmount": 5},
        {"id": "well", "typeId": "resource_generator", "containedAmount": 4}]})");
    ResourceGeneratorService generators;
    // The rock has no part in the check. The second well holds 4 of 5, and one generator with room
    // left makes the level not full.
    EXPECT_FALSE(generators.IsLevelResourceGeneratorsFull(level));
    level->runtimeGridObjects.pop_back();
    EXPECT_TRUE(generators.IsLevelResourceGeneratorsFull(level));
}

}  // namespace
}  // namespace brinehold
