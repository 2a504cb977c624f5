/*
 * Runs single migration blocks against a prepared save and compares the camp layout, the progress,
 * the mails or the stored records afterwards. Tests set the pirate level and place objects on a
 * shared camp level, execute a block, then read the result back through the store. Several execute
 * a block again on the save it has just changed, which shows whether a repeat adds or loses
 * anything. The order of grid objects matters throughout, because the layout is compared as an
 * ordered list.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"
#include "migrations/DataMigratorBlock0_17_0to0_18_0.h"
#include "migrations/DataMigratorBlock0_18_0to0_18_1.h"
#include "migrations/DataMigratorBlock0_18_1to0_18_2.h"
#include "migrations/DataMigratorBlock0_19_0to0_19_1.h"
#include "migrations/DataMigratorBlock0_19_1to0_20_0.h"
#include "migrations/DataMigratorBlock0_20_0to0_20_1.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"
#include "support/MigrationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps one camp level that is both stored and held as a member. The tests go on changing the
// member after it was stored and read it back through the store, so they rely on the store holding
// the same object and not a copy.
class CampMigrationsTest : public MigrationTest {
protected:
    CampMigrationsTest() {
        Progression().visitedIslands = {"camp_island_level"};
        // The member is declared further down but already exists here, since data members are
        // initialized before the constructor's body runs.
        camp->levelId = "camp_island_level";
        Store().Set("runtime_camp_island_level", camp, true, false);
    }

    Ref<RuntimeGridObjectData> Put(const std::string& id, int x, int y, const std::string& typeId = "") {
        const auto object = MakeRef<RuntimeGridObjectData>();
        object->id = id;
        object->x = x;
        object->y = y;
        object->typeId = typeId;
        camp->runtimeGridObjects.push_back(object);
        return object;
    }

    /// Clears every camp cloud from the first to the given number, except the listed ones.
    void CoverWith(const std::vector<int>& clouds) {
        // Adds one object of type cloud for each number given, with the number as the end of its
        // id, and removes nothing. A test that wants no other objects empties the list first. The
        // shared position 30,30 keeps the clouds off the building cells that the tests look at.
        for (const int cloud : clouds) {
            Put("camp_cloud_" + std::to_string(cloud), 30, 30, "cloud");
        }
    }

    // Gives texts such as "wood 3,1" in list order. The base class has to be named because this
    // method hides the one it calls.
    Texts Layout() { return MigrationTest::Layout(*Stored("camp_island_level")); }

    Texts Mails() {
        return Lists::Select(PlayerRecord().messages, [](const auto& message) { return message->templateId; });
    }

    const Ref<RuntimeLevelData> camp = MakeRef<RuntimeLevelData>();
};

TEST_F(CampMigrationsTest, TheImportantSetHoldsEveryListedKind) {
    EXPECT_EQ(DataMigratorBlock0_16_2to0_17_0::ImportantObjectIds().size(), 274u);
    for (const std::string id :
         {"dock_7", "unlocked_tutorial_chest_5", "depot_crate", "T2_sink_crate_2_lvl_2", "T1_converter_3_broken",
          "shell_pet_2", "resist_2_rarity_4", "locked_weapon_aoe_2_rarity_3", "locked_chest_thief_3"}) {
        EXPECT_TRUE(DataMigratorBlock0_16_2to0_17_0::IsImportantObject(id)) << id;
    }
    // The ending of the id decides: the same converter is important as T1_converter_3_broken but
    // not with a level at the end.
    EXPECT_FALSE(DataMigratorBlock0_16_2to0_17_0::IsImportantObject("T1_converter_3_lvl_0"));
}

TEST_F(CampMigrationsTest, BelowLevelSevenTheCampBuildingsGoAndFromSevenOnlyTheFirstStays) {
    Progression().pirateLevel = 6;
    Put("camp_quest_building_0", 1, 1);
    Put("camp_quest_building_0", 2, 1);
    Put("wood", 3, 1);
    DataMigratorBlock0_16_2to0_17_0 block;
    block.Execute();
    EXPECT_THAT(Layout(), ElementsAre("wood 3,1"));
    EXPECT_FALSE(Get<DataProviderSystem>().IsTutorialComplete("tut_heal_dead_land"));

    // Runs the same block on the camp left by the first part, so the wood is still there and the
    // tutorial is still open until this run completes it.
    Progression().pirateLevel = 7;
    Put("unlocked_camp_chest", 4, 1);
    Put("locked_daily_chest", 5, 1);
    Put("locked_daily_chest", 6, 1);
    Put("fisherman_skul_bone_building", 7, 1);
    Put("fisherman_skul_bone_building", 8, 1);
    block.Execute();
    // Both daily chests go although the kept chest has a different id: the unlocked and locked
    // chests count as one building, of which the first stays. The two fisherman buildings form a
    // group of their own, so the one at 7,1 stays.
    EXPECT_THAT(Layout(), ElementsAre("wood 3,1", "unlocked_camp_chest 4,1", "fisherman_skul_bone_building 7,1"));
    EXPECT_TRUE(Get<DataProviderSystem>().IsTutorialComplete("tut_heal_dead_land"));
    EXPECT_TRUE(Lists::Contains(Progression().discoveredItems, "land_healer_0"));
}

TEST_F(CampMigrationsTest, TheFusionBuildingClearsItsCellsMovingImportantObjects) {
    Progression().pirateLevel = 12;
    Put("fog", 1, 8, "cloud");
    Put("wood", 1, 9);
    Put("shop_0", 2, 8);
    Put("rock", 0, 8);
    Put("stone", 5, 5);
    DataMigratorBlock0_16_2to0_17_0 block;
    // The wood at 1,9 lies under the new building and is removed. The shop at 2,8 is important, so
    // it moves to 5,5 and the stone there is lost. The rock at 0,8 is neither cleared nor used as
    // the new place, although it comes before the stone in the list.
    block.Execute();
    // The cloud stays; the shop takes the place of the first ordinary object off the shop cells, which is lost.
    EXPECT_THAT(Layout(), ElementsAre("crew_fusion_building_0 1,8", "fog 1,8", "shop_0 5,5", "rock 0,8"));
    EXPECT_TRUE(Lists::Contains(Progression().discoveredItems, "crew_fusion_building_0"));

    // With no ordinary object left the important one goes to the corner.
    camp->runtimeGridObjects = {};
    Put("shop_0", 2, 9);
    block.Execute();
    EXPECT_THAT(Layout(), ElementsAre("crew_fusion_building_0 1,8", "shop_0 0,0"));

    camp->runtimeGridObjects = {};
    // With cloud 5 on the camp nothing is placed, although the level is still 12.
    CoverWith({5});
    block.Execute();
    EXPECT_THAT(Layout(), ElementsAre("camp_cloud_5 30,30"));
}

TEST_F(CampMigrationsTest, CrewSlotsAreRecountedWithinTheirBounds) {
    RuntimeCrewData& crew = *Get<RuntimeCrewDataService>().GetRuntimeCrewData();
    DataMigratorBlock0_17_0to0_18_0 block;
    // The expected slots equal the crew size less 2, held between 0 and 28: 10 gives 8, 35 would
    // give 33 and stops at 28, and 1 would give -1 and stops at 0. The block runs on one record
    // throughout, so the result must come from the size and not from the slots left by the
    // previous case.
    for (const auto& [size, slots] : std::vector<std::pair<int, int>>{{10, 8}, {35, 28}, {2, 0}, {1, 0}}) {
        crew.shipCrewSize = size;
        block.Execute();
        EXPECT_EQ(crew.purchasedCrewSlots, slots) << size;
    }
}

TEST_F(CampMigrationsTest, TheBuildingChainStopsAtTheFirstAreaStillUnderCloud) {
    struct Case {
        int level;
        std::vector<int> clouds;
        std::size_t buildings;
    };
    // Level 80 would be enough for all nine buildings, yet cloud 1 alone holds back the whole
    // chain. Cloud 20 lets the first two through. Without clouds only the level counts: 76 brings
    // nine buildings, 75 one fewer.
    for (const Case& given : std::vector<Case>{{6, {}, 0}, {80, {1}, 0}, {40, {20}, 2}, {76, {}, 9}, {75, {}, 8}}) {
        SCOPED_TRACE(given.level);
        camp->runtimeGridObjects = {};
        CoverWith(given.clouds);
        Progression().pirateLevel = given.level;
        DataMigratorBlock0_17_0to0_18_0 block;
        block.Execute();
        const Texts layout = Layout();
        // The clouds are grid objects too and stay in the layout, so they are added to the
        // expected count.
        EXPECT_EQ(layout.size(), given.buildings + given.clouds.size());
        if (given.buildings == 9) {
            // New buildings go to the front of the list, so the mailbox, the first of the chain,
            // ends up last.
            EXPECT_EQ(layout.back(), "mail_building_0 5,4");
            EXPECT_EQ(layout.front(), "T2_converter_4_lvl_0 22,24");
        }
    }
}

TEST_F(CampMigrationsTest, ARunPlacesTheBuildingsAsIfNoRunHadGoneBefore) {
    Progression().pirateLevel = 14;
    DataMigratorBlock0_17_0to0_18_0 block;
    block.Execute();
    EXPECT_EQ(Layout().size(), 2u);

    // On the mailbox's cell a converter is still an ordinary object, which the clearing removes; it would take the
    // place of the wood if the buildings placed by the first run were still counted as important.
    camp->runtimeGridObjects = {};
    Put("T2_converter_4_lvl_0", 5, 4);
    Put("wood", 3, 3);
    // At this level the chain places the mailbox alone, so the rest of the layout shows only what
    // the clearing did with the converter and the wood.
    Progression().pirateLevel = 7;
    // A separate block object, so anything carried over from the first run would have to be state
    // shared between instances.
    DataMigratorBlock0_17_0to0_18_0 again;
    again.Execute();
    EXPECT_THAT(Layout(), ElementsAre("mail_building_0 5,4", "wood 3,3"));
}

TEST_F(CampMigrationsTest, TwoIslandsTradeTheirRawResource) {
    const auto salt = FromJson<Ref<RuntimeLevelData>>(R"({"runtimeGridObjects": [
        {"id": "iron_raw_harvested_2", "typeId": "iron_raw_harvested", "timedCommEnabled": true, "remainingTime": 9,
         "maxTime": 20, "containedAmount": 0},
        {"id": "iron_raw_1", "typeId": "iron_raw", "containedAmount": 2, "remainingTime": 4},
        {"id": "cloth_raw_1", "typeId": "cloth_raw"},
        {"id": "iron_raw_odd", "typeId": "iron_raw"}]})");
    Store().Set("runtime_island_level_rev_9", salt, true, false);
    DataMigratorBlock0_18_1to0_18_2 block;
    block.Execute();
    const auto& objects = Store().Get<Ref<RuntimeLevelData>>("runtime_island_level_rev_9")->runtimeGridObjects;
    ASSERT_EQ(objects.size(), 4u);
    // A harvested deposit comes back as a fresh one: the "harvested" part leaves the id, the
    // number 2 stays, the amount goes from 0 to 12 and the timer is cleared. The unharvested one
    // below changes only its name and keeps its amount and remaining time.
    EXPECT_EQ(objects[0]->id, "salt_raw_2");
    EXPECT_EQ(objects[0]->typeId, "salt_raw");
    EXPECT_EQ(objects[0]->containedAmount, 12);
    EXPECT_FALSE(objects[0]->timedCommEnabled);
    EXPECT_EQ(objects[0]->remainingTime, 0);
    EXPECT_EQ(objects[0]->maxTime, 0);
    EXPECT_EQ(objects[1]->id, "salt_raw_1");
    EXPECT_EQ(objects[1]->containedAmount, 2);
    EXPECT_EQ(objects[1]->remainingTime, 4);
    EXPECT_EQ(objects[2]->id, "cloth_raw_1");
    // An id that doesn't end in a number gets 0.
    EXPECT_EQ(objects[3]->id, "salt_raw_0");
    EXPECT_EQ(DataMigratorBlock0_18_1to0_18_2::ClothToWheatIdConverter("cloth_raw_harvested_1"), "wheat_raw_1");
    // The other island was never stored, and the run must not create a record for it.
    EXPECT_FALSE(Store().HasKey("runtime_island_level_rev_10"));
}

TEST_F(CampMigrationsTest, TheFailedUploadRegistryBecomesAListOfKeys) {
    Store().Set("cloud_save_failed_keys_registry", FromJson<JsonValue>(R"({"player_data": "x", "ship_data": "y"})"),
                true, false);
    DataMigratorBlock0_18_0to0_18_1 block;
    block.Execute();
    EXPECT_THAT(Store().Get<Texts>("cloud_save_failed_keys_registry"), ElementsAre("player_data", "ship_data"));
    // The value is now a list and no longer an object; a second run has to accept that form and
    // leave it unchanged.
    block.Execute();
    EXPECT_THAT(Store().Get<Texts>("cloud_save_failed_keys_registry"), ElementsAre("player_data", "ship_data"));
}

TEST_F(CampMigrationsTest, ThePremiumLandRewardIsQueuedOnceWhileItsIslandIsUnderCloud) {
    auto table = Store().Get<Ref<PremiumItemShopDataRoot>>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT);
    if (!table) {
        table = MakeRef<PremiumItemShopDataRoot>();
        Store().Set(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT, table);
    }
    const auto offer = MakeRef<PremiumItemShopData>();
    offer->objectId = "premiumland";
    offer->bundleId = "brinehold.premium_land";
    table->root.push_back(offer);
    Get<DataProviderSystem>().ClearCache();
    PlayerRecord().purchasedPremiumItems = {"premiumland"};
    DataMigratorBlock0_19_0to0_19_1 block;
    // The offer is bought, but its island has no stored level yet, so nothing is queued.
    block.Execute();
    EXPECT_THAT(PlayerRecord().pendingRewardPurchasedPremiumItems, IsEmpty());

    const auto island = FromJson<Ref<RuntimeLevelData>>(R"({"runtimeGridObjects": [{"id": "c", "typeId": "cloud"}]})");
    Store().Set("runtime_premium_land_level_0", island, true, false);
    block.Execute();
    // The repeat must find the bundle id already queued and not add it again. What is queued is
    // the offer's bundle id, not the object id listed among the purchases.
    block.Execute();
    EXPECT_THAT(PlayerRecord().pendingRewardPurchasedPremiumItems, ElementsAre(offer->bundleId));

    // Changes the stored island in place, so no new Set is needed. The queue is emptied as well,
    // since the entry from the earlier runs would otherwise still be there.
    island->runtimeGridObjects = {};
    PlayerRecord().pendingRewardPurchasedPremiumItems = {};
    block.Execute();
    EXPECT_THAT(PlayerRecord().pendingRewardPurchasedPremiumItems, IsEmpty());
}

TEST_F(CampMigrationsTest, FlagTowerAndWheelwrightMailsNeedTheLevelAndTheClearedArea) {
    DataMigratorBlock0_19_1to0_20_0 fleet;
    DataMigratorBlock0_20_0to0_20_1 wheel;
    // Mails() lists every message, so any that the record already holds would spoil the exact
    // comparisons below.
    PlayerRecord().messages = {};
    Progression().pirateLevel = 9;
    fleet.Execute();
    wheel.Execute();
    EXPECT_THAT(Mails(), IsEmpty());

    Progression().pirateLevel = 10;
    CoverWith({3});
    const auto buried = Put("waste", 4, 4, "dead_land");
    // The converter is only named inside a dead land object and isn't an object of its own yet.
    // Together with cloud 3 this holds back both mails, although the level is now 10.
    buried->deadLandContainedGridObject = "T1_converter_0_lvl_0";
    fleet.Execute();
    wheel.Execute();
    EXPECT_THAT(Mails(), IsEmpty());

    camp->runtimeGridObjects = {};
    // The converter now stands free and at a higher level than the buried one, which must not
    // prevent the mail.
    Put("T1_converter_0_lvl_1", 4, 4);
    fleet.Execute();
    wheel.Execute();
    EXPECT_THAT(Mails(), ElementsAre("fleetBuildingMessage", "wheelMakerMigratorReward"));
    // The ids in the messages must also lead to existing templates; matching the texts above
    // doesn't prove that.
    EXPECT_TRUE(Get<DataProviderSystem>().GetMailTemplateData("fleetBuildingMessage"));
    EXPECT_TRUE(Get<DataProviderSystem>().GetMailTemplateData("wheelMakerMigratorReward"));
}

}  // namespace
}  // namespace brinehold
