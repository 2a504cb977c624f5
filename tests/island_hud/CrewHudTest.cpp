#include <gtest/gtest.h>

#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/hud/HUD_Service.h"
#include "island_hud/crew/CrewMemberHUD.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class CrewHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    RuntimeCurrencyData& Purse() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
};

TEST_F(CrewHudTest, APirateWhoHasJoinedIsNotChargedAgain) {
    const auto pirate = AddWorker("crew_member_gunner_2");
    pirate->crewMember().data->hiringCost = 40;
    Purse().softCurrency = 100;
    Get<HUD_Service>().AssignHUD("crew_member_hud", pirate);
    const auto hud = Get<HUD_Service>().GetHUD(pirate)->GetNode().GetScript<CrewMemberHUD>();
    hud->HireEntity();
    EXPECT_EQ(Purse().softCurrency, 100);
    EXPECT_TRUE(pirate->isEnabled());
}

TEST_F(CrewHudTest, ThePiratesBadgeFollowsWhatTheyDo) {
    const auto pirate = AddWorker("crew_member_gunner_2");
    Get<HUD_Service>().AssignHUD("crew_member_hud", pirate);
    const auto hud = Get<HUD_Service>().GetHUD(pirate)->GetNode().GetScript<CrewMemberHUD>();
    player.Step(2);
    EXPECT_EQ(hud->CurrentStateId(), static_cast<int>(StateOf(pirate)));
}

TEST_F(CrewHudTest, TheTrainingHallOpensTheFusion) {
    const auto hall = Put("crew_fusion_building_0", 1, 1);
    Tap(hall);
    player.WaitUntil("the fusion opens", [&] { return Get<GUIService>().IsPanelOpen("crew_fusion_panel"); });
}

}  // namespace
}  // namespace brinehold
