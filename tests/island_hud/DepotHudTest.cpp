/*
 * Depots are upgraded and crewed through their card and the crew panel, with the outcome read from
 * the purse, the HUD texts and the depot's own crew list. Pirates are hired as runtime crew data
 * before the panel opens, and that data is then used to find their buttons in it. One test instead
 * steps frame by frame to measure how closely a card keeps to its object while the camera moves.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "app/base/time/TimeService.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/BuildingComponents.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class DepotHudTest : public IslandTest {
protected:
    void SetUp() override {
        ClearGrid();
        // At level 5 the depots tested below must show no power lock; the test that also places a
        // pier raises the level further.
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
    // The upgrade costs 20 plans, taken on the tap.
    EXPECT_EQ(Purse().plansCurrency, 30);
    player.WaitFor("depot_hud/finishTimeButton");
    // std::stoi throws when the text does not start with a number, so the price has to be drawn by
    // now.
    const int price = std::stoi(player.TextOf("depot_hud/finishTimeCostText"));
    EXPECT_GT(price, 0);
    // Moving the server clock on by 3600 ends the upgrade without waiting for it. Collecting is
    // then free, which is why the purse must still hold 100 gems at the end.
    Get<TimeService>().AddServerTime(3600);
    player.Tap("depot_hud/confirmUpgradeButton");
    player.WaitUntil("the depot grows", [&] { return static_cast<bool>(Find("depot_2")); });
    EXPECT_EQ(Purse().hardCurrency, 100);
}

// While the camera came round to a tapped depot or pier, their cards jumped about instead of going with them.
TEST_F(DepotHudTest, ACardGoesWithItsObjectWhileTheCameraComesRoundToIt) {
    // The pier opens at a higher level.
    Progress()->pirateLevel = 12;
    for (const auto& [id, hud] : {std::pair{"depot_1", "depot_hud"}, std::pair{"trade_fleet_0", "trade_fleet_hud"}}) {
        SCOPED_TRACE(id);
        ClearGrid();
        const auto object = Put(id, 2, 2);
        // A depot claims the island, which is celebrated first.
        player.Wait(3);
        // Off to one side, so that the camera has a way to go.
        LookAt(object->position() + Vector3{1.5F, 0, -1.5F});
        Tap(object);
        const Camera& camera = *Get<CameraService>().activeCamera();
        std::optional<Vector2> last;
        float jump = 0;
        int followed = 0;
        for (int frame = 0; frame < 60; ++frame) {
            player.Step();
            const Handle<HUD_Object> card = Get<HUD_Service>().GetHUD(object);
            // With the card missing, hidden or replaced by another HUD there is nothing to
            // compare. Dropping the last offset keeps the first frame after such a gap from
            // counting as a jump.
            if (!card || card->id != hud || !card->Container->ActiveInHierarchy()) {
                last.reset();
                continue;
            }
            // Where it stands from its object, as drawn at the end of the frame.
            const Vector2 offset = card->GetNode().Position().XY() - camera.WorldToScreenPoint(card->Pivot()).XY();
            // A card that goes with its object keeps the same offset from it on screen. If the
            // offset went from (0, 40) to (3, 44), the jump would be 5 and break the limit of 2.
            if (last) {
                jump = std::max(jump, Vector2::Distance(offset, *last));
                // Adds 1 for a frame in which the card was seen while the camera moved. Without
                // this count the test would pass even if the card appeared only after the camera
                // had stopped.
                followed += Get<CameraService>().isTweening;
            }
            last = offset;
        }
        EXPECT_GT(followed, 0) << "the card was not seen while the camera moved";
        EXPECT_LT(jump, 2) << "the card moved about its object";
    }
}

TEST_F(DepotHudTest, TheIdleBadgesFollowTheDepotAndACleanUpDropsAWaitingRefresh) {
    const auto depot = Put("depot_1", 2, 2);
    player.WaitFor("depot_idle_hud/uncrewedState");
    // The HUD goes back to its pool before its refresh comes due; the refresh must not read the old depot.
    Get<HUD_Service>().AssignHUD("depot_idle_hud", depot);
    ClearGrid();
    // Ten frames let the waiting refresh come due with the grid already empty. There is no value
    // to compare: the test passes if nothing fails while stepping.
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
    // Posting is waited for, so that the berth is known to be taken before the second pirate is
    // tried.
    player.WaitUntil("the pirate is posted", [&] { return depot->depot().CrewMembers.size() == 1; });
    EXPECT_EQ(player.TextOf("crew_depot_selection_panel/crewCountText"), "1/1");
    // depot_1 has one berth, so this tap must leave the crew at 1.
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
    // With the only hired pirate posted, no free hand is left and the notice appears; recalling
    // that pirate takes it away again.
    player.WaitFor("crew_depot_selection_panel/emptyInfo");
    player.Tap(DepotCardButton(gunner, "deactivateButton"));
    player.WaitUntilGone("crew_depot_selection_panel/emptyInfo");
}

}  // namespace
}  // namespace brinehold
