/*
 * Puts the cloud save panel into its states by calling the setup methods directly, taps its
 * buttons, and checks which state it holds, which panels are open and whether an upload was
 * requested. The last test checks that opening and closing the panel leaves a stopped game clock
 * stopped.
 */
#include <gtest/gtest.h>

#include "app/base/constants/EventIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "support/EventRecorder.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_save_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {
namespace {

Handle<CloudSavePanelViewPresenter> OpenPanel(Player& player) {
    const auto panel =
        player.Get<GUIService>().OpenPanelView<CloudSavePanelViewPresenter>(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
    player.Step();
    return panel;
}

TEST(CloudSavePanelTest, AnotherStateForgetsACorruptedDownloadSoThatItsConfirmUploadsNothing) {
    Player player;
    // Created before the panel opens, so an upload requested at any point of the test is recorded.
    const EventRecorder<> uploads({Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED});
    const auto panel = OpenPanel(player);
    EXPECT_FALSE(player.Sees("cloud_save_panel/closeButton")) << "the close button starts hidden";
    panel->SetupCloudSaveStatusCorruptedState();
    EXPECT_TRUE(panel->cloudSaveFileIsCorrupted);
    panel->SetupCloudSaveStatusNoConnectionState();
    EXPECT_FALSE(panel->cloudSaveFileIsCorrupted);
    player.Tap("statusConfirmButton");
    // Gives a wrongly started upload or loading cloud a few frames to show itself before its
    // absence is checked.
    player.Step(5);
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_CLOUD_SAVE_PANEL));
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD));
    EXPECT_EQ(panel->state, "no_connection");
    EXPECT_TRUE(uploads.ids.empty());
}

TEST(CloudSavePanelTest, CancellingAClashWithoutALogInKeepsTheChoiceOpenAndTheScreenClear) {
    Player player;
    const auto panel = OpenPanel(player);
    // The conflict is set up without any log in, so a cancel has no session to fall back on and
    // must leave both choices on screen.
    panel->SetupDeviceConflictState();
    player.Tap("conflictCancelButton");
    player.Step(5);
    EXPECT_TRUE(player.Sees("conflictConfirmButton"));
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD));
}

TEST(CloudSavePanelTest, ACorruptedDownloadCancelledLeadsToTheCloudSidesConfirmation) {
    Player player;
    const auto panel = OpenPanel(player);
    panel->SetupCloudSaveStatusCorruptedState();
    player.Tap("statusCancelButton");
    EXPECT_EQ(panel->state, "confirmation");
    EXPECT_TRUE(panel->saveConflictCloudSelected);
    EXPECT_EQ(player.TextOf("confirmationGameNameText"), "Cloud save");
}

TEST(CloudSavePanelTest, APanelOpenedOverAStoppedClockLeavesItStopped) {
    Player player;
    GameTimeSystem::Stop();
    OpenPanel(player);
    player.Get<GUIService>().ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
    player.Step();
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    // The clock is static and outlives this test's player, so leaving it stopped would carry over
    // into later tests of the same process.
    GameTimeSystem::Resume();
}

}  // namespace
}  // namespace brinehold
