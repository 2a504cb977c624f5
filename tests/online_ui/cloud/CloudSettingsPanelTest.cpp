/*
 * Opens the cloud settings panel and checks that one description stands beside the icon: the saved
 * one while cloud saving is enabled, the online one otherwise, and the offline one in neither
 * case.
 */
#include <gtest/gtest.h>

#include "online_ui/cloud/CloudSettingsPanelViewPresenter.h"
#include "server/cloud/CloudSystem.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_settings_panel.h"

namespace brinehold {
namespace {

TEST(CloudSettingsPanelTest, TheCloudIconAlwaysHasWordsBesideIt) {
    Player player;
    const auto panel = player.Get<GUIService>().OpenPanelView<CloudSettingsPanelViewPresenter>(
        Constants::PANEL_ID_CLOUD_SETTINGS_PANEL);
    panel->Setup();
    player.Step();
    // Read from the service, so the test holds whichever way the setting starts.
    const bool saved = player.Get<CloudSystem>().IsCloudSaveEnabled();
    EXPECT_EQ(player.Sees("cloud_settings_panel/savedDescription"), saved);
    EXPECT_EQ(player.Sees("cloud_settings_panel/onlineDescription"), !saved);
    EXPECT_FALSE(player.Sees("cloud_settings_panel/offlineDescription"));
}

}  // namespace
}  // namespace brinehold
