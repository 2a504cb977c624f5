/*
 * Runs the settings panel. `Awake` wires the buttons and events, while `Setup`, to be called once
 * the panel is open, fills in the stored switches, the user id and the cloud state. A click on a
 * switch goes through `Flip` to the audio service. A cloud event reruns `SetupCloudConnectButton`,
 * which asks the cloud system afresh, so it does not matter which event came. The game clock stops
 * while the panel is enabled.
 */
#include "online_ui/settings/SettingsPanelViewPresenter.h"

#include <algorithm>

#include "accounts/social/ISocialConnection.h"
#include "accounts/user/IUserService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/support/HelpshiftService.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "compliance/consent/IComplianceService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/store/DatabaseService.h"
#include "entities/audio/AudioService.h"
#include "framework/game/GameServices.h"
#include "online_ui/cloud/CloudSettingsPanelViewPresenter.h"
#include "online_ui/settings/CloudSaveEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "server/cloud/CloudSystem.h"
#include "store/service/IStoreService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_settings_panel.h"
#include "ui/panel_ids/settings_panel.h"

namespace brinehold {

REGISTER_SCRIPT(SettingsPanelViewPresenter);

bool SettingsPanelViewPresenter::IsCloudConnected(CloudSystem& cloud) {
    const auto services = cloud.GetAvailableServices();
    // One logged-in service is enough, and null entries are passed over. With an empty list
    // `any_of` is false, so the panel counts as not connected.
    const bool loggedIn = std::ranges::any_of(
        services, [](const Ref<ISocialConnection>& service) { return service && service->IsLoggedIn(); });
    return loggedIn && cloud.IsCloudSaveEnabled();
}

void SettingsPanelViewPresenter::Awake() {
    // Both buttons are optional children, so each is tested before use; whichever exists leads to
    // the same panel.
    for (OptionalChild<Button>* button : {&cloudConnectButton, &cloudConnectedButton}) {
        if (*button) {
            (*button)->onClick.Add(this, [this] { OpenCloudSettings(); });
        }
    }
    restorePurchasesButton->onClick.Add(this, [this] { OnRestorePurchases(); });
    contactUsButton->onClick.Add(this, [this] { OnContactUs(); });
    privacyButton->onClick.Add(this, [this] { OnPrivacy(); });
    closeButton->onClick.Add(this, [this] { Close(); });
    for (const Switch* setting : {&sound, &music, &vibration}) {
        // `setting` points to a member of this object, so the captured pointer stays good after
        // the loop. The `on` button is the one seen while the setting is on, so clicking it turns
        // the setting off.
        setting->on->onClick.Add(this, [this, setting] { Flip(*setting, false); });
        setting->off->onClick.Add(this, [this, setting] { Flip(*setting, true); });
    }
    // Purchases come back on their own; the button stays for the stores that ask for one.
    restorePurchasesButton->SetActive(false);
    audioSource = Scene::FindScript<AudioSource>();
    // A successful save is left out, so it does not make the panel recheck its connect buttons.
    CloudSaveEvents::SubscribeToAll(*this, *this, Constants::EVENT_ON_CLOUD_SAVE_SUCCESS);
    EventDispatcherService<bool>::Subscribe(this, Constants::EVENT_ON_HELPSHIFT_SHOW_NOTIFICATION);
}

void SettingsPanelViewPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<bool>::Unsubscribe(this);
}

void SettingsPanelViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void SettingsPanelViewPresenter::OnDisable() {
    // The world map keeps the clock stopped under its own rule.
    const std::string state = guiService->CurrentStateId();
    // An empty state id is treated like the world map's: the clock is not resumed.
    if (!state.empty() && state != Constants::GUI_STATE_ID_WORLD_PANEL) {
        GameTimeSystem::Resume();
    }
}

void SettingsPanelViewPresenter::Setup() {
    for (const Switch* setting : {&sound, &music, &vibration}) {
        // The default counts only while nothing is stored: sound and music then show as on,
        // vibration as off.
        ShowSwitch(*setting, databaseService->Get<bool>(setting->key, setting->defaultValue));
    }
    cloudSaveSection->SetActive(dataProviderSystem->GetGameConfig()->cloudSaveEnabled);
    SetupCloudConnectButton();
    const Ref<IUserService> user = GameServices::User();
    // Without a user service the text is the bare prefix; with the id 42 it would be `MXG:42`.
    mistraelIdText->SetText(std::string(USER_ID_PREFIX) + (user ? user->GetUserId() : ""));
    supportNotificationMark->SetActive(
        databaseService->Get<bool>(Constants::DB_KEY_HELPSHIFT_SHOW_NOTIFICATION, false));
}

void SettingsPanelViewPresenter::SetupCloudConnectButton() {
    const bool connected = IsCloudConnected(*cloudSystem);
    if (cloudConnectButton) {
        cloudConnectButton->SetActive(!connected);
    }
    if (cloudConnectedButton) {
        cloudConnectedButton->SetActive(connected);
    }
}

// Exactly one button of the pair is left active: true shows `on` and hides `off`.
void SettingsPanelViewPresenter::ShowSwitch(const Switch& setting, bool value) {
    setting.on->SetActive(value);
    setting.off->SetActive(!value);
}

void SettingsPanelViewPresenter::Flip(const Switch& setting, bool value) {
    ShowSwitch(setting, value);
    // The switch is told by its address, so `setting` must refer to one of the three members. A
    // copy of `sound` would match neither test and end up toggling the vibration.
    if (&setting == &sound) {
        audioService->ToggleSounds(value);
    } else if (&setting == &music) {
        audioService->ToggleBGMs(value);
    } else {
        audioService->ToggleVibrations(value);
    }
    AnalyticTracker::SendSettingsEvent();
}

void SettingsPanelViewPresenter::OnAudioToggle(bool value) {
    // The choice is stored before the audio source is looked at, so it is kept even when there is
    // none to play or pause.
    databaseService->Set(Constants::DB_KEY_SOUND_SETTING, value, /*persist=*/true);
    if (!audioSource) {
        return;
    }
    if (value) {
        audioSource->Play();
    } else {
        audioSource->Pause();
    }
}

void SettingsPanelViewPresenter::OpenCloudSettings() {
    if (const auto panel =
            guiService->OpenPanelView<CloudSettingsPanelViewPresenter>(Constants::PANEL_ID_CLOUD_SETTINGS_PANEL)) {
        panel->Setup();
    }
}

void SettingsPanelViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_SETTINGS_PANEL);
}

void SettingsPanelViewPresenter::OnRestorePurchases() {
    // The store service may be null, and the click then does nothing.
    if (const Ref<IStoreService> store = GameServices::StoreService()) {
        store->RestorePurchases();
    }
}

void SettingsPanelViewPresenter::OnPrivacy() {
    if (const Ref<IComplianceService> compliance = GameServices::ComplianceService()) {
        compliance->ShowPrivacyPolicySettings();
    }
}

void SettingsPanelViewPresenter::OnContactUs() {
    HelpshiftService::Instance()->ShowFAQ();
}

void SettingsPanelViewPresenter::Receive(const std::string& /*eventId*/) {
    SetupCloudConnectButton();
}

void SettingsPanelViewPresenter::Receive(const std::string& /*eventId*/, const std::string& /*value*/) {
    SetupCloudConnectButton();
}

void SettingsPanelViewPresenter::Receive(const std::string& eventId, const bool& value) {
    if (eventId == Constants::EVENT_ON_HELPSHIFT_SHOW_NOTIFICATION) {
        supportNotificationMark->SetActive(value);
    }
}

}  // namespace brinehold
