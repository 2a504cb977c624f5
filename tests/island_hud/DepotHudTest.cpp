#include <gtest/gtest.h>

#include "app/base/time/TimeService.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/components/BuildingComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class DepotHudTest : public IslandTest {
protected:
    void SetUp() override {
        ClearGrid();
        Progress()->pirateLevel = 5;
    }

    RuntimeCurrencyData& Purse() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }

    /// A pirate in the player's crew, free for any depot.
    Ref<RuntimePlayerCrewMemberData> Hire(const std::string& kind) {
        return Get<CrewService>().CreateRuntimeCrewMember(Tables().GetCrewMemberData("crew_member_" + kind));
    }
};

TEST_F(DepotHudTest, ARuinShowsItsRepairAndTheTopLevelOffersNoUpgrade) {
    struct Case {
        const char* depot;
        const char* level;
        bool upgrades;
    };
    for (const Case& c : std::vector<Case>{{"depot_0", "In ruins", true}, {"depot_3", "Level 3", false}}) {
        SCOPED_TRACE(c.depot);
        ClearGrid();
        Tap(Put(c.depot, 2, 2));
        player.WaitFor("depot_hud/depotLevelText");
        EXPECT_EQ(player.TextOf("depot_hud/depotLevelText"), c.level);
        EXPECT_EQ(player.Sees("depot_hud/scUpgradeButton"), c.upgrades);
        EXPECT_FALSE(player.Sees("depot_hud/piratePowerLockState"));
    }
}

TEST_F(DepotHudTest, AnUpgradeCountsDownAndIsCollectedForFreeOrFinishedForGems) {
    Purse().plansCurrency = 50;
    Purse().hardCurrency = 100;
    const auto depot = Put("depot_1", 2, 2);
    Tap(depot);
    player.Tap("depot_hud/scUpgradeButton");
    EXPECT_EQ(Purse().plansCurrency, 30);
    player.WaitFor("depot_hud/finishTimeButton");
    const int price = std::stoi(player.TextOf("depot_hud/finishTimeCostText"));
    EXPECT_GT(price, 0);
    Get<TimeService>().AddServerTime(3600);
    player.Tap("depot_hud/confirmUpgradeButton");
    player.WaitUntil("the depot grows", [&] { return static_cast<bool>(Find("depot_2")); });
    EXPECT_EQ(Purse().hardCurrency, 100);
}

TEST_F(DepotHudTest, TheIdleBadgesFollowTheDepotAndACleanUpDropsAWaitingRefresh) {
    const auto depot = Put("depot_1", 2, 2);
    player.WaitFor("depot_idle_hud/uncrewedState");
    // The HUD goes back to its pool before its refresh comes due; the refresh must not read the old depot.
    Get<HUD_Service>().AssignHUD("depot_idle_hud", depot);
    ClearGrid();
    player.Step(10);
}

TEST_F(DepotHudTest, CrewIsPostedUntilTheBerthsAreFullAndRecalledAtOnce) {
    const auto gunner = Hire("gunner_2");
    const auto navigator = Hire("navigator_3");
    const auto depot = Put("depot_1", 2, 2);
    Tap(depot);
    player.Tap("depot_hud/manageButton");
    player.WaitFor("crew_depot_selection_panel");
    EXPECT_EQ(player.TextOf("crew_depot_selection_panel/crewCountText"), "0/1");
    player.Tap(DepotCardButton(gunner, "activateButton"));
    player.WaitUntil("the pirate is posted", [&] { return depot->depot().CrewMembers.size() == 1; });
    EXPECT_EQ(player.TextOf("crew_depot_selection_panel/crewCountText"), "1/1");
    player.Tap(DepotCardButton(navigator, "activateButton"));
    EXPECT_EQ(depot->depot().CrewMembers.size(), 1U);
    player.Tap(DepotCardButton(gunner, "deactivateButton"));
    player.WaitUntil("the pirate is recalled", [&] { return depot->depot().CrewMembers.empty(); });
    player.Tap("closeButton");
    player.WaitUntilGone("crew_depot_selection_panel");
}

TEST_F(DepotHudTest, TheWellOfFreeHandsSaysSoOnceEveryoneIsPosted) {
    const auto gunner = Hire("gunner_2");
    Tap(Put("depot_1", 2, 2));
    player.Tap("depot_hud/manageButton");
    player.WaitFor("crew_depot_selection_panel");
    EXPECT_FALSE(player.Sees("crew_depot_selection_panel/emptyInfo"));
    player.Tap(DepotCardButton(gunner, "activateButton"));
    player.WaitFor("crew_depot_selection_panel/emptyInfo");
    player.Tap(DepotCardButton(gunner, "deactivateButton"));
    player.WaitUntilGone("crew_depot_selection_panel/emptyInfo");
}

}  // namespace
}  // namespace brinehold
