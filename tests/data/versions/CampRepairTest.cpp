/*
 * Checks the repair of a saved camp: helpers that clear cells, move or mail what stood there and
 * spawn objects, and the patcher that uses the camp's table to bring back lost buildings and
 * converters. The tests share one camp object with the store, so changes made by the patcher show
 * up in the layout directly. What no longer fits is gathered as mail lines or sent as player
 * messages, and mailed objects count as owned when the patcher looks again.
 */
#include "data/records/island/CampBuildingsData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/versions/DataPatcherMissingBuildings.h"
#include "data/versions/MigrationUtils.h"
#include "data/versions/MigratorTiledData.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/inject/Container.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using namespace MigrationUtils;
using testing::ElementsAre;
using testing::IsEmpty;

class CampRepairTest : public TablesTest {
protected:
    CampRepairTest() {
        Slot<Container>().BindSingle<MailBoxSystem>();
        Slot<Container>().BindSingle<RuntimeLevelDataService>();
        // The store is given this very object, so a patcher that fetches the camp by itself
        // changes the one the tests look at.
        Store("runtime_camp_island_level", camp);
        GiveGridObjects(R"([{"objectId": "wood"}, {"objectId": "rock"}, {"objectId": "dock_0"},
            {"objectId": "fog", "typeId": "cloud"}, {"objectId": "waste", "typeId": "dead_land"},
            {"objectId": "mill", "typeId": "building", "footprintData": [[-1, 1], [1, 1]]},
            {"objectId": "mail_building_0"}, {"objectId": "shop_0"}, {"objectId": "weapon_trail_2_rarity_4"},
            {"objectId": "unlocked_camp_chest"}, {"objectId": "pierce_wonder_1"}, {"objectId": "pierce_wonder_2"}])");
    }

    // New objects go to the front of the list, so Layout shows the newest first. An id without a
    // table row, such as the crate's, gets an empty type.
    Ref<RuntimeGridObjectData> Put(const std::string& id, int x = 20, int y = 20) {
        const Ref<GridObjectData> row = data->GetGridObjectData(id);
        return CreateBasicRuntimeObject(*camp, x, y, id, row ? row->typeId : "");
    }

    void PutCrateOf(const std::string& id, int amount) {
        Put("order_change_crate")->remainingLoot = {{.objectId = id, .amount = amount}};
    }

    void Require(const std::string& rows) { GiveTable<CampBuildingsDataRoot>("camp_buildings_data_root", rows); }

    // Reads through every entry, so it cannot be used on a camp that holds a null one.
    Ids Layout() const {
        return Lists::Select(camp->runtimeGridObjects, [](const auto& object) {
            return Format("{0} {1},{2}", object->id, object->x, object->y);
        });
    }

    static Ids Lines(const MailPart& part) {
        return Lists::Select(part,
                             [](const auto& line) { return Format("{0} {1}", line.quantity, line.gridObjectId); });
    }

    const Ref<RuntimeLevelData> camp = MakeRef<RuntimeLevelData>();
    DataPatcherMissingBuildings patcher;
    MailPart mail;
};

// The new mill covers two by two cells from 4,6. The old mill at 3,5 goes because its own
// footprint reaches 4,6, and the waste at 4,7 goes with the mill buried in it, which makes two
// mills in the mail. The rock is on the list of things not to mail and is simply dropped. The fog
// at 5,7 is a cloud and stays; the wood at 6,6 lies outside.
TEST_F(CampRepairTest, SpawningClearsTheWholeFootprintIntoTheMail) {
    Put("mill", 3, 5);
    Put("waste", 4, 7)->deadLandContainedGridObject = "mill";
    Put("rock", 5, 6);
    Put("fog", 5, 7);
    Put("wood", 6, 6);
    EXPECT_EQ(SpawnRuntimeObject(*data, *camp, "mill", 4, 6, {}, &mail, {"rock"})->typeId, "building");
    EXPECT_THAT(Layout(), ElementsAre("mill 4,6", "wood 6,6", "fog 5,7"));
    EXPECT_THAT(Lines(mail), ElementsAre("2 mill"));

    // An id without a table row must fail before any cell is cleared, or the wood at 6,6 would be
    // lost for nothing.
    EXPECT_THROW(SpawnRuntimeObjects(*data, *camp, "ghost", {{6, 6}}, {}), ArgumentError);
    EXPECT_EQ(reports.Take("Spawn runtime object ghost failed"), 1);
    EXPECT_TRUE(DoesGridObjectExist(*camp, "wood"));
}

TEST_F(CampRepairTest, AnImportantObjectTakesAnotherPlaceOrIsMailedRatherThanLost) {
    Put("wood", 9, 9);
    Put("rock", 0, 8);
    Put("waste", 7, 7);
    Put("fog", 6, 6);
    Put("dock_0", 1, 1);
    // The dock is important, so it takes the cell of the wood, which is mailed in its place. The
    // rock, the waste and the fog are not chosen to make room.
    EmptyCellBySendingObjectsToMailBox(*data, *camp, 1, 1, {"dock_0"}, &mail);
    EXPECT_THAT(Layout(), ElementsAre("dock_0 9,9", "fog 6,6", "waste 7,7", "rock 0,8"));

    // No object is left to change places with, and without a mail list the dock would vanish, so
    // it stays where it is. The next call passes a list, and the dock is mailed.
    EmptyCellBySendingObjectsToMailBox(*data, *camp, 9, 9, {"dock_0"});
    EXPECT_TRUE(DoesGridObjectExist(*camp, "dock_0"));
    EmptyCellBySendingObjectsToMailBox(*data, *camp, 9, 9, {"dock_0"}, &mail);
    EXPECT_THAT(Lines(mail), ElementsAre("1 wood", "1 dock_0"));
}

// Removal covers objects buried in dead land too: the waste itself stays and only its content is
// blanked.
TEST_F(CampRepairTest, RemovingAnObjectAlsoDigsItUp) {
    Put("wood");
    const Ref<RuntimeGridObjectData> waste = Put("waste", 1, 1);
    waste->deadLandContainedGridObject = "wood";
    RemoveGridObjects(*camp, {"wood"});
    EXPECT_THAT(Layout(), ElementsAre("waste 1,1"));
    EXPECT_EQ(waste->deadLandContainedGridObject, "");
}

TEST_F(CampRepairTest, AnEmptyEntryOfADamagedSaveIsNoObject) {
    Put("wood", 9, 9);
    Put("dock_0", 1, 1);
    auto& objects = camp->runtimeGridObjects;
    objects.insert(objects.begin(), nullptr);

    EXPECT_TRUE(DoesGridObjectExist(*camp, "wood"));
    EXPECT_FALSE(DoesGridObjectExist(*camp, "fog"));
    // The position is offered because its one blocker, the fog, is not in the camp.
    EXPECT_THAT(FilterUnlockedObjectIdPositions({{{4, 4}, {"fog"}}}, *camp), ElementsAre(IntVector2(4, 4)));
    EXPECT_EQ(FindObjectOnCell(*data, *camp, 9, 9)->id, "wood");
    // The important dock takes the place of the wood, which is mailed.
    EmptyCellBySendingObjectsToMailBox(*data, *camp, 1, 1, {"dock_0"}, &mail);
    EXPECT_THAT(Lines(mail), ElementsAre("1 wood"));
    RemoveGridObjects(*camp, {"rock"});
    // The null entry is stepped over and not cleaned out, so the list still has two entries with
    // the null in front.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_FALSE(objects.at(0));
    EXPECT_EQ(Format("{0} {1},{2}", objects.at(1)->id, objects.at(1)->x, objects.at(1)->y), "dock_0 9,9");
}

// For wonders the tier at the end of the id is ignored, so two blast_wonder_3 answer a question
// about blast_wonder_0. Naming a template limits the count to messages of that kind. The empty
// list sends no message, hence just one.
TEST_F(CampRepairTest, MailedWondersCountAtAnyTier) {
    SendObjectsToMail({}, "gift");
    SendObjectsToMail({{.gridObjectId = "blast_wonder_3", .quantity = 2}, {.gridObjectId = "wood", .quantity = 5}},
                      "gift");
    EXPECT_EQ(player->messages.size(), 1u);
    EXPECT_EQ(ObjectsInMailboxAmount("blast_wonder_0"), 2);
    EXPECT_EQ(ObjectsInMailboxAmount("pierce_wonder_3"), 0);
    EXPECT_EQ(ObjectsInMailboxAmount("wood", "gift"), 5);
    EXPECT_EQ(ObjectsInMailboxAmount("wood", "other"), 0);
}

// A position is offered once all its blockers are gone: wood at 1,1 still waits for the fog, while
// 2,2 is free. An object with no free cell is still visited, with an empty list, but the level
// that has no save is skipped.
TEST_F(CampRepairTest, ATableOffersTheClearedCellsOfSavedLevels) {
    Put("fog");
    MigratorTiledData table;
    table.AddObjectPosition("wood", "never_visited", 1, 1);
    table.AddObjectPosition("wood", "camp_island_level", 1, 1, {"gone", "fog"});
    table.AddObjectPosition("wood", "camp_island_level", 2, 2, {"gone"});
    table.AddObjectPosition("rock", "camp_island_level", 1, 1, {"fog"});
    // The same object may not be given the same cell of a level twice, though wood and rock may
    // share one.
    EXPECT_THROW(table.AddObjectPosition("rock", "camp_island_level", 1, 1), ArgumentError);

    std::vector<std::vector<IntVector2>> offered;
    table.IterateUnlockedObjectPositions(*Injected<RuntimeLevelDataService>(), [&](const MigratorTiledItemData& item) {
        offered.push_back(item.unlockedPositions);
    });
    EXPECT_THAT(offered, ElementsAre(ElementsAre(IntVector2(2, 2)), IsEmpty()));
}

// The object's keys become the list and its values are dropped. The second call finds a list
// already and must leave it alone.
TEST_F(CampRepairTest, TheFailedUploadsBecomeAListOnce) {
    database->Set("cloud_save_failed_keys_registry", JsonValue::Parse(R"({"ship_data": "x", "crew_data": "y"})"));
    CleanFailedCloudSaveKeys(*database);
    CleanFailedCloudSaveKeys(*database);
    EXPECT_EQ(database->GetJsonValue("cloud_save_failed_keys_registry"),
              R"({"value":["ship_data","crew_data"],"persist":true})");
}

TEST_F(CampRepairTest, OnlyABuildingThatIsDueKnownAndNowhereIsRestored) {
    // A case without an arrange step leaves it empty, which Invoke accepts.
    struct Case {
        std::string row;
        Action<> arrange;
        Ids restored;
    };
    // The inner lambda copies the list, since it runs long after this call has returned.
    const auto discover = [this](Ids items) { return [this, items] { progression->discoveredItems = items; }; };
    const auto ownPremiumMill = [this] {
        database->Set("runtime_premium_land_level_0", R"({"runtimeGridObjects": [{"id": "mill"}]})");
    };
    // These are fields without their braces, so a case can append further ones before the row is
    // put together in the loop.
    const std::string mill = R"("objectId": "mill")";
    const std::string dock = R"("objectId": "dock_0")";
    const std::string wonder = R"("objectId": "pierce_wonder_0")";
    // The dock's row gives no position and so means 0,0: a dock at 20,20 does not count, while a
    // dock_3 or a buried dock_0 at 0,0 does. mail_building_0 comes back without having been
    // discovered. With pierce_wonder_1 the highest discovered, pierce_wonder_2 is restored, and it
    // remains the answer when it is discovered too, being the top tier in the grid table.
    const std::vector<Case> cases = {
        {mill, {}, {"mill"}},
        {mill + R"(, "pirateLevel": 1)", {}, {}},
        {mill + R"(, "cloudId": "fog")", [this] { Put("fog"); }, {}},
        {mill, discover({}), {}},
        {mill, ownPremiumMill, {}},
        {mill, [this] { PutCrateOf("mill", 1); }, {}},
        {mill, [] { SendObjectsToMail({{.gridObjectId = "mill", .quantity = 1}}, "gift"); }, {}},
        {R"("objectId": "mail_building_0")", {}, {"mail_building_0"}},
        {R"("objectId": "unlocked_camp_chest")", [this] { Put("locked_daily_chest"); }, {}},
        {dock, [this] { Put("dock_0"); }, {"dock_0"}},
        {dock, [this] { Put("dock_3", 0, 0); }, {}},
        {dock, [this] { Put("waste", 0, 0)->deadLandContainedGridObject = "dock_0"; }, {}},
        {wonder, {}, {"pierce_wonder_2"}},
        {wonder, discover({"pierce_wonder_0", "pierce_wonder_1", "pierce_wonder_2"}), {"pierce_wonder_2"}},
        {wonder, [this] { Put("pierce_wonder_1"); }, {}},
        {wonder, [this] { Put("pierce_wonder_2"); }, {}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& given = cases.at(index);
        // Everything a case may change is reset first, or a mill mailed in one case would still
        // count as owned in the next.
        camp->runtimeGridObjects.clear();
        player->messages.clear();
        database->Clear("runtime_premium_land_level_0");
        progression->discoveredItems = {"mill", "dock_0", "unlocked_camp_chest", "pierce_wonder_0", "pierce_wonder_1"};
        Require("[{" + given.row + "}]");
        Invoke(given.arrange);
        EXPECT_EQ(patcher.ApplyPatchToBuildings(camp), given.restored) << "case " << index;
        // A second run must restore nothing, because what the first one restored is now found.
        EXPECT_THAT(patcher.ApplyPatchToBuildings(camp), IsEmpty()) << "case " << index;
    }
}

// The rock on the shop's cell is mailed. The weapon at 3,4 has to give way as well, but it is
// moved to 9,9, and the wood that stood there joins the rock in the mail.
TEST_F(CampRepairTest, ARestoredBuildingMovesWeaponsAsideAndMailsTheRest) {
    Require(R"([{"objectId": "shop_0", "positionX": 3, "positionY": 3}])");
    progression->discoveredItems = {"shop_0"};
    Put("wood", 9, 9);
    Put("weapon_trail_2_rarity_4", 3, 4);
    Put("rock", 3, 3);
    patcher.TryToApplyPatch();

    EXPECT_THAT(Layout(), ElementsAre("shop_0 3,3", "weapon_trail_2_rarity_4 9,9"));
    EXPECT_EQ(player->messages.at(0)->templateId, "missingCampBuildingsPatcher");
    EXPECT_THAT(Lines(player->messages.at(0)->payload), ElementsAre("1 rock", "1 wood"));
    const AnalyticsParameters& error = analytics->events.at("generic_error").front();
    EXPECT_EQ(error.at("id"), "BH-4088");
    EXPECT_EQ(error.at("payload"), R"(["shop_0"])");
}

// Converters are counted in units of lvl_0: lvl_3 is worth 9, the buried lvl_0 1, two lvl_1 in the
// crate 4 and the mailed lvl_2 4. Of the 20 that the rows ask for, 2 are missing.
TEST_F(CampRepairTest, ConvertersCountByTierWhereverTheyAre) {
    const std::string row = R"({"objectId": "T1_converter_1_lvl_0", "isConverter": true})";
    Require("[" + Strings::Join(",", Ids(20, row)) + "]");
    progression->discoveredItems = {"T1_converter_1_lvl_3"};
    Put("T1_converter_1_lvl_3");
    Put("waste")->deadLandContainedGridObject = "T1_converter_1_lvl_0";
    PutCrateOf("T1_converter_1_lvl_1", 2);
    SendObjectsToMail({{.gridObjectId = "T1_converter_1_lvl_2", .quantity = 1}}, "gift");

    EXPECT_EQ(patcher.ApplyPatchToConverters(camp), Ids(20 - 9 - 1 - 4 - 4, "T1_converter_1_lvl_0"));
    // The gift and one message for each of the two restored converters. These now count as owned,
    // so the next run finds none missing.
    EXPECT_EQ(player->messages.size(), 3u);
    EXPECT_THAT(patcher.ApplyPatchToConverters(camp), IsEmpty());
}

}  // namespace
}  // namespace brinehold
