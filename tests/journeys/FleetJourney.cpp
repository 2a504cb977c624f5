#include "app/base/Constants.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

void OpenFinder(Player& player) {
    player.Get<GUIService>()
        .OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)
        ->SetEntity(nullptr);
}

std::string FleetIdOf(Player& player) {
    return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentFleetId;
}

/// Founds a fleet through its screens and ends on its crew list.
void Found(Player& player, const std::string& name) {
    OpenFinder(player);
    player.WaitFor(Target::Text("Salt Dogs"));
    player.Tap("createButton");
    player.Tap("nameInput");
    player.Type(name);
    player.Tap("descriptionInput");
    player.Type("We fish, we fight.");
    player.Tap("chooseFlagButton");
    player.Tap("fleet_flag_panel/chooseButton");
    player.Tap("mainButton");
    player.Tap("fleet_created_confirmation/confirmButton");
    player.WaitFor("fleet_panel/membersContent/cardContainer");
}

TEST(FleetJourney, TwoCaptainsShareAFleetFoundedOnItsScreens) {
    Player anne;
    RuntimeCurrencyDataService& anneGold = anne.Get<RuntimeCurrencyDataService>();
    anneGold.GainSC(1000);
    const int goldBefore = anneGold.GetRuntimeCurrencyData()->softCurrency;
    Found(anne, "Harbour Cats");
    anne.WaitUntil("the crew list", [&] { return anne.Sees(Target::Text("Crew 1/10")); });
    EXPECT_EQ(anneGold.GetRuntimeCurrencyData()->softCurrency, goldBefore - 250);
    const std::string fleetId = FleetIdOf(anne);
    ASSERT_FALSE(fleetId.empty());

    Player bob(anne);
    OpenFinder(bob);
    bob.Tap("searchButton");
    bob.Tap("searchInput");
    bob.Type("cats");
    bob.Tap("fleet_search_panel/searchButton");
    bob.WaitFor(Target::Text("Harbour Cats"));
    bob.Tap("joinButton");
    bob.Tap("fleet_join_panel/joinButton");
    bob.WaitUntil("Bob's crew list", [&] { return bob.Sees(Target::Text("Crew 2/10")); });
    EXPECT_EQ(FleetIdOf(bob), fleetId);
    // Only the leader may change the fleet.
    EXPECT_FALSE(bob.Sees("editButton"));

    anne.Get<GUIService>();
    FleetScreens::OpenFleetPanelOnMembers(nullptr);
    anne.WaitUntil("Anne's crew list", [&] { return anne.Sees(Target::Text("Crew 2/10")); });
    EXPECT_TRUE(anne.Sees("editButton"));
}

}  // namespace
}  // namespace brinehold
