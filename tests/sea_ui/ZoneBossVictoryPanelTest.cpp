/*
 * Shows the victory panel for a beaten boss and checks how the reward looks and how taps lead to
 * the completion callback. The three boss rows stand for a gun, a known object that is no gun, and
 * an id that matches no object. SetData can be called again on an open panel, so whatever one
 * reward sets must be undone for the next.
 */
#include "data/records/AllTables.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "sea_ui/bosses/ZoneBossVictoryViewPresenter.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// A beaten monster whose hoard is a gun.
class ZoneBossVictoryPanelTest : public FactoryTest {
protected:
    ZoneBossVictoryPanelTest() {
        AddRows<ZoneBossesDataRoot>("zone_bosses_data", R"([{"id": "inky", "rewardObjectId": "weapon_0_rarity_2"},
            {"id": "empty_handed", "rewardObjectId": "nothing_at_all"},
            {"id": "hoarder", "rewardObjectId": "shop_0"}])");
    }

    Handle<ZoneBossVictoryViewPresenter> Open() {
        return Get<GUIService>().OpenPanelView<ZoneBossVictoryViewPresenter>("zone_boss_victory_panel");
    }
};

TEST_F(ZoneBossVictoryPanelTest, OneTapMailsTheHoardAndLetsThePlayerGoOnce) {
    int completions = 0;
    Open()->SetData(data.GetZoneBossData("inky"), [&] { ++completions; });
    EXPECT_TRUE(player.Sees("rewardRarityText"));
    EXPECT_FALSE(player.Sees("mailBox"));
    player.Tap("tapToCollectButton");
    EXPECT_TRUE(player.Sees("mailBox"));
    // This tap falls while the mailbox is already showing and must not bring a second completion.
    player.Tap("tapToCollectButton");
    player.WaitUntil("the way on", [&] { return completions > 0; });
    // The extra wait gives a second completion time to arrive; without it, a count of 1 would
    // prove little.
    player.Wait(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ZoneBossVictoryPanelTest, AHoardThatIsNoGunHidesTheRarityOfTheLastOne) {
    const Handle<ZoneBossVictoryViewPresenter> panel = Open();
    panel->SetData(data.GetZoneBossData("inky"), {});
    const Handle<Image> rays = panel->GetNode().FindDescendant("rewardBackgroundRaysImage")->GetScript<Image>();
    const Handle<Text> rarity = panel->GetNode().FindDescendant("rewardRarityText")->GetScript<Text>();
    // The gun has to tint the rays and fill in the rarity first, or the later checks for white and
    // empty would pass without any reset.
    ASSERT_NE(rays->color, Color::White);
    ASSERT_FALSE(rarity->GetText().empty());
    panel->SetData(data.GetZoneBossData("hoarder"), {});
    EXPECT_EQ(rays->color, Color::White);
    EXPECT_EQ(rarity->GetText(), "");
    // The line goes rather than leaving a gap, and comes back for the next gun.
    EXPECT_FALSE(player.Sees("rewardRarityText"));
    panel->SetData(data.GetZoneBossData("inky"), {});
    EXPECT_TRUE(player.Sees("rewardRarityText"));
}

TEST_F(ZoneBossVictoryPanelTest, AHoardThatIsNoObjectIsReportedAndTheTapStillLetsThePlayerGo) {
    bool done = false;
    Open()->SetData(data.GetZoneBossData("empty_handed"), [&] { done = true; });
    // One missing object gives exactly one report, and the player must still be able to leave the
    // panel.
    EXPECT_EQ(reports.Take("unable to find GridObjectData for nothing_at_all"), 1);
    player.Tap("tapToCollectButton");
    player.WaitUntil("the way on", [&] { return done; });
}

}  // namespace
}  // namespace brinehold
