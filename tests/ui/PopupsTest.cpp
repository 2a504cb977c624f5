/*
 * Opens the game's popups through the GUI service, taps their buttons as a player would, and
 * checks which callbacks ran, which panels are left open and whether game time stands still. The
 * fixture's constructor closes the panels and enters the level HUD, so that each test begins from
 * the same state. Callbacks made by Say append to one shared string, so one comparison shows which
 * answers ran, how often and in what order.
 */
#include "app/base/constants/ScreenIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/notification_panel.h"
#include "ui/panel_ids/object_info_panel.h"
#include "ui/panel_ids/plans_information_panel.h"
#include "ui/panel_ids/quest_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/popups/NotificationPanelViewPresenter.h"
#include "ui/popups/ObjectInfoViewPresenter.h"

namespace brinehold {
namespace {

class PopupsTest : public GameTest {
protected:
    PopupsTest() {
        gui.CloseAllPanels(true);
        gui.ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, true);
    }

    Handle<ConfirmationPanelViewPresenter> Ask() {
        return gui.OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION);
    }

    Handle<InformationPanelViewPresenter> Tell() {
        return gui.OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true);
    }

    // The word is copied into the callback, but the fixture is held by pointer, so the callback
    // must not outlive the test.
    Action<> Say(std::string word) {
        return [this, word] { said += word; };
    }

    GUIService& gui = Get<GUIService>();
    std::string said;
};

TEST_F(PopupsTest, AQuestionStopsTheClockAndRunsOnlyItsOwnAnswer) {
    Ask()->SetData("Surrender?", "The battle will be lost.", Say("yes"), false, Say("no"));
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    player.Tap("denialButton");
    EXPECT_FALSE(GameTimeSystem::TimeStopped());

    // The last argument lets the clock run on. The denial has no action this time, so the "no"
    // checked below is still the one from the first question.
    Ask()->SetData("Surrender?", "The battle goes on meanwhile.", Say("yes"), false, {}, true);
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
    player.Tap("denialButton");
    EXPECT_EQ(said, "no");
}

TEST_F(PopupsTest, AnAnswerMayAskAgain) {
    // The first answer opens the same panel from inside its own callback. Closing the first
    // question must not take the second one with it.
    Ask()->SetData(
        "Spend gems?", "First.", [this] { Ask()->SetData("Really?", "Second.", Say("sure")); }, true);
    player.Tap("confirmation_panel/confirmationButton");
    EXPECT_EQ(player.TextOf("confirmation_panel/infoText"), "Second.");
    player.Tap("confirmation_panel/confirmationButton");
    EXPECT_EQ(said, "sure");
    EXPECT_FALSE(gui.IsPanelOpen(Constants::PANEL_ID_CONFIRMATION));
}

TEST_F(PopupsTest, ANoticeRestartsTheClockExceptOverTheWorldMap) {
    Tell()->SetData("No room.", Say("ok"));
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    player.Tap("information_panel/okButton");
    EXPECT_FALSE(GameTimeSystem::TimeStopped());

    // Over the world map the clock stays stopped after the tap. This notice has no callback, so
    // "ok" is still there only once.
    gui.ChangeState(Constants::GUI_STATE_ID_WORLD_PANEL);
    Tell()->SetData("Still no room.");
    player.Tap("information_panel/okButton");
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    EXPECT_EQ(said, "ok");
}

TEST_F(PopupsTest, TheOtherPopupsCloseByTheirButtons) {
    gui.OpenPanelView<NotificationPanelViewPresenter>(Constants::PANEL_NOTIFICATION)
        ->SetData("Ahoy", "News.", "", Say("read"));
    player.Tap(Target::Text("OK"));
    EXPECT_EQ(said, "read");

    gui.OpenPanelView<ObjectInfoViewPresenter>(Constants::PANEL_OBJECT_INFO)->Setup("Wheel", "It is round.", {});
    // This popup is closed by a tap on a bare point of the screen, not on a named button.
    player.Tap(Vector2{40, 540});
    EXPECT_FALSE(gui.AreNonStatePanelsOpen());

    gui.OpenPanelView(Constants::PANEL_ID_PLANS_INFORMATION_PANEL);
    player.Tap("plans_information_panel/chapterButton");
    EXPECT_TRUE(gui.IsPanelOpen(Constants::PANEL_QUEST_PANEL));
    EXPECT_FALSE(gui.IsPanelOpen(Constants::PANEL_ID_PLANS_INFORMATION_PANEL));
}

}  // namespace

}  // namespace brinehold
