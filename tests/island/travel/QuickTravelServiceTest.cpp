/*
 * Checks who travels free, what a paid trip costs, where the ship arrives and how an object's
 * place on the map becomes a world position. Travel starts a trip to the island or to a zone, and
 * its callback sets arrived, which the tests wait for before they look at the player data.
 */
#include "island/travel/QuickTravelService.h"

#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "island/travel/MoveObjectService.h"
#include "island/travel/QuickTravelCostValidatorService.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char Island[] = "island_level_rev_0";

class QuickTravelServiceTest : public IslandTest {
protected:
    void Travel(bool loadIsland, const std::string& zoneId = {}) {
        Get<QuickTravelService>().TravelToObject(Tables().GetLevelDetailsData(Island), {}, loadIsland, zoneId, false,
                                                 [this] { arrived = true; });
    }

    bool IsFree(const std::string& levelId) {
        return fares.CanQuickTravelForFree(Tables().GetLevelDetailsData(levelId));
    }

    QuickTravelCostValidatorService& fares = Get<QuickTravelCostValidatorService>();
    bool arrived = false;
};

TEST_F(QuickTravelServiceTest, BeginnersAndHomecomersTravelFree) {
    // Level 5 still travels free. From level 6 the trip to this island has to be paid for until
    // the island is claimed, while the camp stays free.
    Progress()->pirateLevel = 5;
    EXPECT_TRUE(IsFree(Island));
    Progress()->pirateLevel = 6;
    EXPECT_FALSE(IsFree(Island));
    EXPECT_TRUE(IsFree("camp_island_level"));
    Progress()->claimedIslands.push_back(Island);
    EXPECT_TRUE(IsFree(Island));
}

TEST_F(QuickTravelServiceTest, TheExactFareIsEnoughAndACoinLessIsNot) {
    Progress()->pirateLevel = 6;
    auto& purse = Get<RuntimeCurrencyDataService>();
    purse.SpendSC(1'000'000);
    // The fare is 20 + 3 * 6 = 38, so the emptied purse gets 37 and falls one short. The coin
    // added later pays the fare exactly and leaves nothing.
    purse.GainSC(20 + 3 * 6 - 1);
    Travel(true);
    player.Wait(1);
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen("out_of_gold_panel"));

    purse.GainSC(1);
    Travel(true);
    player.WaitUntil("the arrival", [&] { return arrived; });
    EXPECT_EQ(PlayerData()->currentLevelId, Island);
    EXPECT_FALSE(purse.HasSC(1));
}

TEST_F(QuickTravelServiceTest, WithoutLandingTheShipComesToTheZoneAsIfFromTheIsland) {
    Travel(false, "zone_level_1_rev");
    player.WaitUntil("the arrival", [&] { return arrived; });
    EXPECT_EQ(PlayerData()->currentLevelId, "zone_level_1_rev");
    EXPECT_EQ(PlayerData()->previousIslandLevelId, Island);
}

TEST_F(QuickTravelServiceTest, OnlyObjectsInUnlockedLayersHaveAPosition) {
    auto& mover = Get<MoveObjectService>();
    Config()->cartGridSettings = {.startPos = {1, 100, 0}, .cellSpacing = {2, 3}};
    EXPECT_EQ(mover.CalculateObjectPosition("mail_building_0", "camp_island_level"), Vector3());

    Progress()->zoneAreasUnlocked["camp_island_level"] = {"Objects"};
    // MovePlayerToObject is given no level, so the current zone has to say where the object is
    // looked up.
    PlayerData()->currentZoneLevelId = "camp_island_level";
    mover.MovePlayerToObject("mail_building_0");
    // The x is 1 + 5 * 2 = 11 and the z is 100 - 4 * 3 = 88: columns are added to the start
    // position and rows are taken from it.
    EXPECT_EQ(Vector3(ShipData()->CurrentPosition.value()), Vector3(11, 0, 88));
}

}  // namespace
}  // namespace brinehold
