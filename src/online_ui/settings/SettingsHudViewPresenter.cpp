/*
 * Drives the HUD's settings and cloud buttons, the cloud status icons and the support mark.
 * `Awake` wires the clicks and subscribes to the events, and `OnEnable` sets the icons from the
 * current state. After that, a cloud event that `Receive` finds in one of the lists goes through
 * `ShowCloudIcon`, which also rechecks whether the cloud button may be seen. `Update` follows the
 * tutorial frame by frame.
 */
#include "online_ui/settings/SettingsHudViewPresenter.h"

#include <algorithm>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "online_ui/cloud/CloudSettingsPanelViewPresenter.h"
#include "online_ui/settings/CloudSaveEvents.h"
#include "online_ui/settings/SettingsPanelViewPresenter.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "progression/tutorial/TutorialService.h"
#include "server/cloud/CloudSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_settings_panel.h"
#include "ui/panel_ids/settings_panel.h"

namespace brinehold {

REGISTER_SCRIPT(SettingsHudViewPresenter);

void SettingsHudViewPresenter::Awake() {
    settingsButton->onClick.Add(this, [this] { OpenSettings(); });
    cloudSettingsButton->onClick.Add(this, [this] { OpenCloudSettings(); });
    CloudSaveEvents::SubscribeToAll(*this, *this);
    EventDispatcherService<bool>::Subscribe(this, Constants::EVENT_ON_HELPSHIFT_SHOW_NOTIFICATION);
    cloudSettingsButton->SetActive(dataProviderSystem->GetGameConfig()->cloudSaveEnabled);
}

void SettingsHudViewPresenter::OnDestroy() {
    // Each payload type has a dispatcher of its own, so it takes three calls to undo what `Awake`
    // subscribed.
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<bool>::Unsubscribe(this);
}

void SettingsHudViewPresenter::OnEnable() {
    ToggleCloudSettingsButton();
    // No event is at hand here, so the state is queried. An upload already under way does not show
    // until the next event about it.
    const bool connected = cloudSystem->IsCloudSaveEnabled() && cloudSystem->HasInternet();
    cloudNotConnectedIcon->SetActive(!connected);
    cloudConnectedIcon->SetActive(connected);
    cloudUploadingIcon->SetActive(false);
    supportNotificationMark->SetActive(
        databaseService->Get<bool>(Constants::DB_KEY_HELPSHIFT_SHOW_NOTIFICATION, false));
}

void SettingsHudViewPresenter::Update() {
    const bool free = !tutorialService->IsTutorialActive();
    settingsButton->SetInteractable(free);
    cloudSettingsButton->SetInteractable(free);
}

void SettingsHudViewPresenter::ToggleCloudSettingsButton() {
    const auto& visited = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands;
    // Both conditions must hold: with the flag on but no visited islands yet, the search ends at
    // `end()` and the button stays hidden.
    cloudSettingsButton->SetActive(dataProviderSystem->GetGameConfig()->cloudSaveEnabled &&
                                   std::ranges::find(visited, Constants::CAMP_LEVEL_ID) != visited.end());
}

void SettingsHudViewPresenter::OpenSettings() {
    // The method is public and the button is only refreshed once per frame, so the tutorial is
    // checked here as well.
    if (tutorialService->IsTutorialActive()) {
        return;
    }
    if (const auto panel = guiService->OpenPanelView<SettingsPanelViewPresenter>(Constants::PANEL_ID_SETTINGS_PANEL)) {
        panel->Setup();
    }
}

void SettingsHudViewPresenter::OpenCloudSettings() {
    if (tutorialService->IsTutorialActive()) {
        return;
    }
    if (const auto panel =
            guiService->OpenPanelView<CloudSettingsPanelViewPresenter>(Constants::PANEL_ID_CLOUD_SETTINGS_PANEL)) {
        panel->Setup();
    }
}

void SettingsHudViewPresenter::ShowCloudIcon(CloudIcon icon) {
    ToggleCloudSettingsButton();
    // With the cloud save off, the not-connected icon wins whatever `icon` says: `Uploading` then
    // gives true, false, false in the three lines below, and false, true, false when it is on.
    const bool enabled = cloudSystem->IsCloudSaveEnabled();
    cloudNotConnectedIcon->SetActive(icon == CloudIcon::Offline || !enabled);
    cloudUploadingIcon->SetActive(icon == CloudIcon::Uploading && enabled);
    cloudConnectedIcon->SetActive(icon == CloudIcon::Connected && enabled);
}

void SettingsHudViewPresenter::Receive(const std::string& eventId) {
    // The lists are tried in this order, and an id found in none of them leaves the icons as they
    // are.
    if (CloudSaveEvents::Contains(CloudSaveEvents::Finished, eventId)) {
        ShowCloudIcon(CloudIcon::Connected);
    } else if (CloudSaveEvents::Contains(CloudSaveEvents::Working, eventId)) {
        ShowCloudIcon(CloudIcon::Uploading);
    } else if (CloudSaveEvents::Contains(CloudSaveEvents::Offline, eventId)) {
        ShowCloudIcon(CloudIcon::Offline);
    }
}

void SettingsHudViewPresenter::Receive(const std::string& eventId, const std::string& /*value*/) {
    // A failure shows the same icon as being offline; its message is not used.
    if (CloudSaveEvents::Contains(CloudSaveEvents::Failed, eventId)) {
        ShowCloudIcon(CloudIcon::Offline);
    }
}

void SettingsHudViewPresenter::Receive(const std::string& eventId, const bool& value) {
    if (eventId == Constants::EVENT_ON_HELPSHIFT_SHOW_NOTIFICATION) {
        supportNotificationMark->SetActive(value);
    }
}

}  // namespace brinehold
