/*
 * Leads the player through the choice between the local and the cloud save, and through the
 * connection states around it. Show switches between the sections, and the Setup methods fill
 * them. The player's choice is kept in saveConflictCloudSelected, which the confirmation screen,
 * its buttons and the retry all read. A confirmed choice starts a download or an upload in the
 * cloud system, and its outcome comes back as an event or as a call to one of the Setup methods.
 * reloadGame then decides whether the last confirmation reloads the game or just closes the panel.
 */
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "platform/async/Task.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "server/cloud/CloudSystem.h"
#include "server/tasks/CancellationTokenService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_save_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

REGISTER_SCRIPT(CloudSavePanelViewPresenter);

namespace {

void Funnel(const std::string& type) {
    AnalyticTracker::TrackCloudFunnel(type, CloudSavePanelViewPresenter::ANALYTICS_SCREEN_NAME, "");
}

std::string PowerText(const std::string& power) {
    return Localization::Translate("General/PiratePower") + ": " + power;
}

}  // namespace

void CloudSavePanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL); });
    localChoiceButton->onClick.Add(this, [this] {
        // The choice must be set before the confirmation screen is built, because that screen
        // reads it to pick which save to describe.
        saveConflictCloudSelected = false;
        SetupConfirmationState();
    });
    cloudChoiceButton->onClick.Add(this, [this] {
        saveConflictCloudSelected = true;
        SetupConfirmationState();
    });
    confirmationCancelButton->onClick.Add(this, [this] {
        Funnel(saveConflictCloudSelected ? "retrieve_save_cancel" : "upload_save_cancel");
        SetupSaveSelectionState();
    });
    confirmationConfirmButton->onClick.Add(this, [this] { OnConfirmationConfirm(); });
    statusRetryButton->onClick.Add(this, [this] {
        Funnel("upload_save_retry");
        // The choice is still the one made earlier, so a retry repeats the same download or
        // upload.
        OnConfirmationConfirm();
    });
    statusConfirmButton->onClick.Add(this, [this] { OnStatusConfirm(); });
    statusCancelButton->onClick.Add(this, [this] { OnStatusCancel(); });
    conflictCancelButton->onClick.Add(this, [this] { OnDeviceConflictCancel(); });
    conflictConfirmButton->onClick.Add(this, [this] {
        cloudSystem->Reconnect([] { GameTimeSystem::Resume(); });
        guiService->ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
    });
    disconnectionCancelButton->onClick.Add(
        this, [this] { guiService->ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL); });
    disconnectionConfirmButton->onClick.Add(this, [this] {
        // The cloud save closes the overlay once the log-in is gone.
        guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
        cloudSystem->LogoutSocialConnection(socialProvider);
    });
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_CLOUD_SAVE_SUCCESS);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_INTERNET_DISCONNECT);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ON_CLOUD_SAVE_FAIL);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ON_CLOUD_SAVE_FATAL_FAIL);
}

void CloudSavePanelViewPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void CloudSavePanelViewPresenter::OnEnable() {
    // Read before the clock is stopped, so that OnDisable can tell whether time was already
    // standing still. If it was, whoever stopped it keeps it stopped after the panel closes.
    timeStoppedOnEnable = GameTimeSystem::TimeStopped();
    GameTimeSystem::Stop();
}

void CloudSavePanelViewPresenter::OnDisable() {
    if (!timeStoppedOnEnable) {
        GameTimeSystem::Resume();
    }
}

// Every change of screen passes through here, so exactly the nodes of the given section end up
// active.
void CloudSavePanelViewPresenter::Show(Section section, std::string name, std::string text) {
    // The corrupted mark belongs to one screen only. Moving to any other clears it, so that a
    // later confirmation is not taken for the answer to a corrupt file. The name is tested here
    // because it is moved away just below.
    if (name != "corrupted") {
        cloudSaveFileIsCorrupted = false;
    }
    state = std::move(name);
    message = std::move(text);
    // The save choice and the device conflict sit under a common parent, which has to be active
    // for either of them to show.
    saveConflictStateSceneObject->SetActive(section == Section::Selection || section == Section::DeviceConflict);
    saveSelectionStateSceneObject->SetActive(section == Section::Selection);
    conflictStateSceneObject->SetActive(section == Section::DeviceConflict);
    saveConfirmationStateSceneObject->SetActive(section == Section::Confirmation);
    cloudSaveStateSceneObject->SetActive(section == Section::Status);
    disconnectionConfirmationStateSceneObject->SetActive(section == Section::Disconnection);
    // These three sections have to be answered with their own buttons, so the close button goes
    // away.
    if (section == Section::Selection || section == Section::DeviceConflict || section == Section::Disconnection) {
        closeButton->SetActive(false);
    }
}

// The description is a localization key and is translated here, while the status arrives as
// finished text. The three flags at the end stand for retry, cancel and confirm, in that order:
// false, true, true offers cancel and confirm.
void CloudSavePanelViewPresenter::ShowStatus(std::string name, const std::string& description,
                                             const std::string& status, Icon icon, bool retry, bool cancel,
                                             bool confirm) {
    Show(Section::Status, std::move(name), status);
    statusDescriptionText->SetText(Localization::Translate(description));
    statusText->SetText(status);
    connectedIcon->SetActive(icon == Icon::Connected);
    errorIcon->SetActive(icon == Icon::Error);
    inProgressIcon->SetActive(icon == Icon::InProgress);
    statusRetryButton->SetActive(retry);
    statusCancelButton->SetActive(cancel);
    statusConfirmButton->SetActive(confirm);
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusInProgressState(const std::string& text) {
    // No button is offered while the work runs; the screen stays until an outcome replaces it.
    ShowStatus("in_progress", "Cloud/CloudInProgress", text, Icon::InProgress, false, false, false);
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusCloudLoadedState() {
    ShowStatus("cloud_loaded", "Cloud/CloudConnectedReload", Localization::Translate("Cloud/Connected"),
               Icon::Connected, false, false, true);
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusLocalLoadedState() {
    ShowStatus("local_loaded", "Cloud/CloudConnected", Localization::Translate("Cloud/Connected"), Icon::Connected,
               false, false, true);
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusLocalFailedUploadState() {
    ShowStatus("local_failed_upload", "Cloud/FailedToUploadSaveFile", Localization::Translate("Cloud/Error"),
               Icon::Error, false, false, true);
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusNoConnectionState() {
    ShowStatus("no_connection", "Cloud/NoConnection", Localization::Translate("Cloud/Error"), Icon::Error, false, false,
               true);
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusCorruptedState() {
    ShowStatus("corrupted", "Cloud/CloudCorrupt", Localization::Translate("Cloud/Corrupted"), Icon::Error, false, true,
               true);
    // This mark turns the confirm button into an upload of the local save; see OnStatusConfirm.
    cloudSaveFileIsCorrupted = true;
}

void CloudSavePanelViewPresenter::SetupCloudSaveStatusErrorState() {
    const std::string status =
        Localization::Translate(cloudSystem->HasInternet() ? "Cloud/Error" : "Cloud/NoConnection");
    ShowStatus("error", "Cloud/CloudError", status, Icon::Error, true, true, false);
    // Remembered so that OnStatusCancel can track that the player gave up after a failed download.
    cloudSaveFileFailedDownloading = true;
}

void CloudSavePanelViewPresenter::SetupSaveSelectionState() {
    Show(Section::Selection, "save_selection");
    cloudDateTimeText->SetText(TimeService::GetUIStringSaveTimeFromUnixMilliseconds(cloudSystem->lastTimeCloudSave));
    cloudPiratePowerText->SetText(PowerText(cloudSystem->lastTimeCloudSavePiratePower));
    localDateTimeText->SetText(
        TimeService::GetUIStringSaveTimeFromUnixMilliseconds(cloudSystem->GetLastTimeLocalSaveTime()));
    localPiratePowerText->SetText(PowerText(cloudSystem->GetLastTimeLocalSavePiratePower()));
}

// Describes the save the player has picked, with its power and time, so saveConflictCloudSelected
// must be set before the call.
void CloudSavePanelViewPresenter::SetupConfirmationState() {
    Show(Section::Confirmation, "confirmation");
    if (saveConflictCloudSelected) {
        confirmationGameNameText->SetText(Localization::Translate("Cloud/CloudSave"));
        confirmationPiratePowerText->SetText(PowerText(cloudSystem->lastTimeCloudSavePiratePower));
        confirmationDateTimeText->SetText(
            TimeService::GetUIStringSaveTimeFromUnixMilliseconds(cloudSystem->lastTimeCloudSave));
    } else {
        confirmationGameNameText->SetText(Localization::Translate("Cloud/CurrentGame"));
        confirmationPiratePowerText->SetText(PowerText(cloudSystem->GetLastTimeLocalSavePiratePower()));
        confirmationDateTimeText->SetText(
            TimeService::GetUIStringSaveTimeFromUnixMilliseconds(cloudSystem->GetLastTimeLocalSaveTime()));
    }
}

void CloudSavePanelViewPresenter::SetupDeviceConflictState() {
    Show(Section::DeviceConflict, "device_conflict");
}

void CloudSavePanelViewPresenter::SetupDisconnectionConfirmationState(ISocialConnection* connection) {
    // The provider is kept until the player confirms, when the log-out needs it. Without a
    // connection it becomes None.
    socialProvider = connection ? connection->ProviderType() : SocialProviderType::None;
    Show(Section::Disconnection, "disconnection_confirmation");
}

// Reached from the confirmation button, from a retry, and from the corrupted screen, which first
// sets the choice to the local save.
void CloudSavePanelViewPresenter::OnConfirmationConfirm() {
    if (saveConflictCloudSelected) {
        Funnel("retrieve_save_confirm");
        OnConfirmCloudSaveSelection();
        return;
    }
    Funnel("upload_save_confirm");
    BeginUpload();
}

void CloudSavePanelViewPresenter::OnConfirmCloudSaveSelection() {
    SetupCloudSaveStatusInProgressState(Localization::Translate("Cloud/Downloading"));
    // Set before the load begins, so that confirming the outcome reloads the game with the save
    // that was fetched.
    reloadGame = true;
    cloudSystem->LoadCloudSave();
}

void CloudSavePanelViewPresenter::BeginUpload() {
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    SetupCloudSaveStatusInProgressState(Localization::Translate("Cloud/Uploading"));
    // An upload leaves the running game as it is, so confirming its outcome only closes the panel.
    // This also clears what an earlier download attempt left set.
    reloadGame = false;
    cloudSystem->OverrideCloudSave();
}

void CloudSavePanelViewPresenter::OnStatusConfirm() {
    // The cloud file cannot be used, so confirming means keeping the local save. The choice has to
    // change before OnConfirmationConfirm reads it, or the corrupt file would be loaded again.
    if (cloudSaveFileIsCorrupted) {
        Funnel("cloud_save_corrupt_use_local");
        saveConflictCloudSelected = false;
        cloudSaveFileIsCorrupted = false;
        OnConfirmationConfirm();
        return;
    }
    if (!reloadGame) {
        Funnel("confirm");
        guiService->ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
        return;
    }
    Funnel("retrieve_save_confirm2");
    // The wait hangs on a lifetime renewed at each press, so that an earlier press does not reload
    // the game as well.
    reload.Renew();
    // The game reloads only after the running tasks have been cancelled. If that fails, the error
    // is recorded and reloadGame stays true, so another press on confirm tries again.
    cancellationTokenService->AsyncCancelAllActiveTokens().ContinueWith(reload, [this](const Task<>& cancelled) {
        try {
            cancelled.Result();
        } catch (const std::exception& error) {
            ErrorReporting::RecordException("[Cloud save] OnCloudStateConfirm",
                                            "Exception caught while cancelling tokens: " + std::string(error.what()));
            return;
        }
        reloadGame = false;
        EventDispatcherService<>::Dispatch(Constants::EVENT_RELOAD_GAME);
    });
}

// Goes back to the confirmation of the cloud save, whichever choice led here. Both marks are
// cleared, so the next status screen starts without them.
void CloudSavePanelViewPresenter::OnStatusCancel() {
    if (cloudSaveFileFailedDownloading) {
        Funnel("retrieve_save_cancel2");
    }
    cloudSaveFileFailedDownloading = false;
    cloudSaveFileIsCorrupted = false;
    saveConflictCloudSelected = true;
    SetupConfirmationState();
}

void CloudSavePanelViewPresenter::OnDeviceConflictCancel() {
    // Without a log-in there is nothing to leave, and nothing would lift the overlay: the choice stays open.
    const auto services = cloudSystem->GetAvailableServices();
    // The list may hold null entries, which count as not logged in. One service with a log-in is
    // enough to go on.
    const bool loggedIn = std::ranges::any_of(
        services, [](const Ref<ISocialConnection>& service) { return service && service->IsLoggedIn(); });
    if (!loggedIn) {
        return;
    }
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    cloudSystem->LogoutEverything();
    guiService->ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
}

void CloudSavePanelViewPresenter::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_CLOUD_SAVE_SUCCESS) {
        Funnel("retrieve_success");
        SetupCloudSaveStatusLocalLoadedState();
    } else if (eventId == Constants::EVENT_ON_INTERNET_DISCONNECT) {
        // The loading cloud is closed only while this panel is in view, since otherwise another
        // screen may have opened it. The status is set in either case.
        if (GetNode().ActiveInHierarchy()) {
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        }
        SetupCloudSaveStatusNoConnectionState();
    }
}

void CloudSavePanelViewPresenter::Receive(const std::string& eventId, const std::string& /*value*/) {
    // Ordinary and fatal failures end on the same screen, and the text sent with the event is not
    // shown.
    if (eventId != Constants::EVENT_ON_CLOUD_SAVE_FAIL && eventId != Constants::EVENT_ON_CLOUD_SAVE_FATAL_FAIL) {
        return;
    }
    if (GetNode().ActiveInHierarchy()) {
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    }
    SetupCloudSaveStatusLocalFailedUploadState();
}

}  // namespace brinehold
