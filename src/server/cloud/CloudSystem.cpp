/*
 * Keeps the device's progress and the player's cloud save in step: decides when an upload may go
 * out, which side wins when they differ, and how a downloaded save replaces the local one.
 * Commands start a task on the cloud service, and its outcome comes back as an event to one of the
 * `Receive` overloads, which moves the flow on. The usual path is attach, load the cloud's
 * markers, compare them with the local ones, then upload or download. Two stored flags (cloud save
 * enabled, data in sync) and the in-memory upload hold gate each upload. The account swap instead
 * awaits its steps in sequence, and logging out resets the store to its defaults.
 */
#include "server/cloud/CloudSystem.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "accounts/account/IOrvoAccountService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/Installers.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/runtime/DefaultDataSetupSystem.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/json/Json.h"
#include "platform/net/Network.h"
#include "platform/widgets/Localization.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_save_panel.h"
#include "ui/panel_ids/cloud_settings_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/settings_panel.h"

namespace brinehold {
namespace {

constexpr char NoScreen[] = "";

// A text that does not parse gives the fallback, 0 by default. `CompareSaves` builds on that: an
// unreadable cloud played time becomes 0, fails its `>= 1` test, and the next marker decides.
template <class T>
T ReadNumber(const std::string& text, T fallback = 0) {
    if constexpr (std::is_same_v<T, int>) {
        return Numbers::TryParseInt(text).value_or(fallback);
    } else {
        return Numbers::TryParseInt64(text).value_or(fallback);
    }
}

/// The text form of the value of a store entry's JSON. Throws for a text that is not an entry with a value.
std::string MarkerValue(const std::string& entryJson, const char* key) {
    const Ref<DBData> entry = DBData::Parse(entryJson, key);
    // An entry can be well-formed JSON and still hold null. Throwing here makes `ChooseSave` treat
    // it like any other unreadable marker instead of comparing against nothing.
    if (entry->value.IsNull()) {
        throw JsonError(Format("The cloud's {0} has no value.", key));
    }
    return entry->value.As<std::string>(key);
}

// The name is captured by value, because the callback may run long after the caller's string is
// gone. It records the exception and changes no flag; the failure events do that.
TaskExtensions::ErrorCallback RecordAs(std::string name) {
    return [name](const std::exception& exception) {
        ErrorReporting::RecordException(name, std::string("Exception : ") + exception.what());
    };
}

}  // namespace

// The entries without which a cloud save counts as corrupted; one missing or blank entry is enough
// for `IsDataCorrupted` to refuse the whole save. The list is built once, on the first call.
const std::vector<std::string>& CloudSystem::CriticalKeys() {
    static const std::vector<std::string> keys{
        Constants::DB_KEY_PLAYER_DATA,      Constants::DB_KEY_CURRENCY_DATA,
        Constants::DB_KEY_PROGRESSION_DATA, Constants::DB_KEY_CHAPTERS_PROGRESSION_DATA,
        Constants::DB_KEY_SHIP_DATA,        Constants::DB_KEY_CREW_DATA};
    return keys;
}

// Clears what is remembered about the cloud, so a new start compares afresh. The local markers and
// the two stored flags live in the database and are not touched here.
void CloudSystem::Initialize() {
    AwakeStateSystem::Initialize();
    currentInternetConnectionCheckInterval = 0;
    hasInternet = false;
    hasServerProblems = false;
    lastErrorThrown.clear();
    lastTimeCloudSave.clear();
    lastTimeCloudSavePiratePower.clear();
    lastTimeCloudSaveTotalPlayedTime.clear();
    lastTimeCloudSavePirateXp.clear();
    uploadHold = UploadHold::None;
    uploadHeld = false;
}

void CloudSystem::Awake() {
    // With the feature off in the game config nothing is subscribed, so none of the reactions
    // below can run. `Execute` asks again on each call.
    if (!IsCloudSwitchedOn()) {
        return;
    }
    currentInternetConnectionCheckInterval = 0;
    // Each dispatcher is typed by its payload, and the payload picks the `Receive` overload: these
    // events carry nothing but their id.
    for (const char* eventId :
         {Constants::EVENT_ON_CLOUD_ATTACHED_ORVOID_SUCCESS, Constants::EVENT_ON_CLOUD_SAVE_FOUND,
          Constants::EVENT_ON_CLOUD_CREATE_NEW_SAVE, Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_SUCCESS,
          Constants::EVENT_ON_CLOUD_SAVE_SUCCESS, Constants::EVENT_ON_CLOUD_SAVE_CORRUPTED,
          Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE, Constants::EVENT_ON_CLOUD_CHECK_CLOUD_DATA_SUCCESFULL,
          Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS}) {
        EventDispatcherService<>::Subscribe(this, eventId);
    }
    EventDispatcherService<CloudSaveMarkers>::Subscribe(this, Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVED_FOUND);
    EventDispatcherService<CloudValues>::Subscribe(this, Constants::EVENT_ON_CLOUD_SAVE_DOWNLOADED);
    // The failures carry an error code as text, so they arrive at the overload that stores it in
    // `lastErrorThrown`.
    for (const char* eventId :
         {Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_FAIL, Constants::EVENT_ON_CLOUD_SAVE_FAIL,
          Constants::EVENT_ON_CLOUD_SAVE_FATAL_FAIL, Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA,
          Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING, Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_FAIL,
          Constants::EVENT_ON_CLOUD_FAILED_TO_LOAD_LAST_TIME_SAVED, Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL}) {
        EventDispatcherService<std::string>::Subscribe(this, eventId);
    }
    EventDispatcherService<SocialProviderConnectionEventData>::Subscribe(
        this, Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED);
    // A sync flag left from an earlier session is not kept without cloud save or a connection;
    // once cleared, the next upload request leads to a marker comparison first. `HasInternet`
    // stands last because it has side effects and should run just when the other conditions leave
    // the question open.
    if (IsDataInSyncWithCloud() && (!IsCloudSaveEnabled() || !HasInternet())) {
        SetSyncFlag(false);
    }
}

void CloudSystem::Execute() {
    if (!IsCloudSwitchedOn()) {
        return;
    }
    currentInternetConnectionCheckInterval -= Time::UnscaledDeltaTime();
    if (currentInternetConnectionCheckInterval >= 0) {
        return;
    }
    // The old state has to be read before `HasInternet` overwrites it. The event marks the change
    // from offline to online, and since `hasInternet` starts as false, the first successful check
    // can count as a reconnect too.
    const bool hadInternet = hasInternet;
    if (HasInternet() && !hadInternet) {
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_INTERNET_RECONNECT);
    }
}

// ---- Queries ----

bool CloudSystem::IsCloudSwitchedOn() const {
    // A config that is not there yet counts as switched off.
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    return config && config->cloudSaveEnabled;
}

// Needs both the player's stored switch, which is false while the key is missing, and the game
// config.
bool CloudSystem::IsCloudSaveEnabled() const {
    return databaseService->Get<bool>(Constants::DB_KEY_CLOUD_SAVE_ENABLED, false) && IsCloudSwitchedOn();
}

bool CloudSystem::IsDataInSyncWithCloud() const {
    return databaseService->Get<bool>(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD, false);
}

bool CloudSystem::IsEnabledAndAttached() const {
    return IsCloudSaveEnabled() && cloudService->IsAuthenticated();
}

// More than a query: it restarts the countdown used by `Execute`, so a call from elsewhere
// postpones the next periodic check, and it sends the disconnect event on every offline answer,
// not just on the change.
bool CloudSystem::HasInternet() {
    currentInternetConnectionCheckInterval = INTERNET_CONNECTION_CHECK_INTERVAL;
    hasInternet = Network::IsReachable();
    if (!hasInternet) {
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_INTERNET_DISCONNECT);
    }
    return hasInternet;
}

// A marker that was never stored gives an empty text, which `ChooseSave` reads as "this device has
// no progress of that kind".
std::string CloudSystem::LocalMarker(const char* key) const {
    return databaseService->HasKey(key) ? databaseService->Get<std::string>(key) : "";
}

std::string CloudSystem::GetLastTimeLocalSaveTime() const {
    return LocalMarker(Constants::DB_KEY_LAST_TIME_SAVED);
}

std::string CloudSystem::GetLastTimeLocalSavePiratePower() const {
    return LocalMarker(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER);
}

std::string CloudSystem::GetLastTimeLocalSaveTotalPlayedTime() const {
    return LocalMarker(Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME);
}

std::string CloudSystem::GetLastTimeLocalSavePirateXp() const {
    return LocalMarker(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP);
}

std::string CloudSystem::GetLastMistraelId() const {
    return Strings::Trim(cloudService->GetLastMistraelId());
}

std::vector<Ref<ISocialConnection>> CloudSystem::GetAvailableServices() const {
    return {Installer::Resolve<ISocialConnection>()};
}

// ---- Flags ----

void CloudSystem::SetSyncFlag(bool inSync) {
    databaseService->Set(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD, inSync, true);
}

// Reads before writing, so a flag that is already clear costs no store write.
void CloudSystem::ClearSyncFlagIfSet() {
    if (IsDataInSyncWithCloud()) {
        SetSyncFlag(false);
    }
}

void CloudSystem::SetCloudSaveEnabled(bool enabled) {
    databaseService->Set(Constants::DB_KEY_CLOUD_SAVE_ENABLED, enabled, true);
}

// The task's own result is ignored, as the empty success callback shows; the outcome reaches this
// class through events. An exception that escapes the task is recorded under `name`.
void CloudSystem::Start(const char* name, const Task<>& task) {
    TaskExtensions::Await(this, task, {}, RecordAs(name));
}

// The overlay may be showing without being listed as open, so it is always closed.
void CloudSystem::CloseLoadingCloud() {
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
}

// Closing builds a panel's view that was never shown, which is wasted on a screen that is not there.
void CloudSystem::ClosePanelIfOpen(const std::string& panelId) {
    if (guiService->IsPanelOpen(panelId)) {
        guiService->ClosePanelView(panelId);
    }
}

Handle<CloudSavePanelViewPresenter> CloudSystem::OpenCloudSavePanel() {
    return guiService->OpenPanelView<CloudSavePanelViewPresenter>(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
}

// ---- Commands ----

void CloudSystem::Connect(Action<> onSuccess, Action<int> onFailure) {
    const std::string token = GameServices::OrvoAccountService()->GetOrvoAccountToken();
    Start("[Cloud save] Connect", cloudService->AsyncAttachOrvoId(token, std::move(onSuccess), std::move(onFailure)));
}

// The database may still be disabled from an owner switch, a logout or an applied save. It is
// enabled before connecting because a successful attach stores the cloud-save flag in it.
void CloudSystem::Reconnect(Action<> onSuccess, Action<int> onFailure) {
    AnalyticTracker::TrackCloudFunnel("reconnect", NoScreen, "");
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    databaseService->EnableDatabase();
    Connect(std::move(onSuccess), std::move(onFailure));
}

// Until the choice between the device's and the cloud's progress is made, an upload would overwrite a cloud save that
// may be newer, so it waits; once the cloud's progress is chosen, the device's is about to be replaced and is dropped.
bool CloudSystem::MayUpload() {
    // Without an attached cloud the data cannot be in sync, so the flag is dropped along with the
    // upload.
    if (!IsEnabledAndAttached()) {
        ClearSyncFlagIfSet();
        return false;
    }
    if (uploadHold != UploadHold::None) {
        // The `||` keeps an earlier held request remembered. While a download is awaited nothing
        // is noted, so the request is dropped.
        uploadHeld = uploadHeld || uploadHold == UploadHold::AwaitingChoice;
        return false;
    }
    // Out of sync, the request turns into a marker load, and the comparison decides what happens
    // next. The request itself is not noted as held, since no hold existed when it came in.
    if (!IsDataInSyncWithCloud()) {
        LoadLastTimeSaveFromCloud();
        return false;
    }
    return true;
}

void CloudSystem::SaveAllToCloud() {
    if (MayUpload()) {
        Start("[Cloud save] SaveAllToCloud", cloudService->AsyncSaveAllToCloud());
    }
}

void CloudSystem::SaveToCloud(const OrderedMap<std::string, std::string>& keysToStore) {
    if (MayUpload()) {
        // The service changes the map it is given, adding keys of earlier failed uploads, so it
        // gets a copy and the caller's map stays as it was.
        Start("[Cloud save] SaveToCloud",
              cloudService->AsyncSaveToCloud(OrderedMap<std::string, std::string>(keysToStore)));
    }
}

// A held upload is sent as a full one, which finds by the hashes whatever changed meanwhile.
void CloudSystem::ReleaseUploads(bool sendHeld) {
    // Reading and clearing in one step means a held request is sent at most once. The hold ends
    // even when nothing is sent: without attachment or with the sync flag clear, the request is
    // dropped.
    const bool held = std::exchange(uploadHeld, false);
    uploadHold = UploadHold::None;
    if (sendHeld && held && IsEnabledAndAttached() && IsDataInSyncWithCloud()) {
        Start("[Cloud save] SaveAllToCloud", cloudService->AsyncSaveAllToCloud());
    }
}

void CloudSystem::LoadLastTimeSaveFromCloud() {
    // Without a signed-in user there is nothing to load from. `Reconnect` attaches first, and its
    // success event leads back to this method.
    if (!cloudService->CloudServiceAuthenticated()) {
        Reconnect();
        return;
    }
    hasServerProblems = false;
    lastErrorThrown.clear();
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // An `AwaitingDownload` hold must not be weakened to `AwaitingChoice`: the cloud's progress is
    // already chosen then, and an upload of the old local data would be remembered and could be
    // sent later.
    if (uploadHold == UploadHold::None) {
        uploadHold = UploadHold::AwaitingChoice;
    }
    Start("[Cloud save] LoadLastTimeSaveFromCloud", cloudService->AsyncLoadLastTimeSaveFromCloud());
}

void CloudSystem::OverrideCloudSave() {
    if (IsEnabledAndAttached()) {
        // The hold has to be lifted and the sync flag set before the level is saved. Otherwise an
        // upload requested by that save would be stopped in `MayUpload`, either held again or
        // turned into another marker load. A held request is not sent separately.
        ReleaseUploads(false);
        hasServerProblems = false;
        SetSyncFlag(true);
        levelPersistentSystem->SavePlayerCurrentLevel(true);
        ClosePanelIfOpen(Constants::PANEL_ID_SETTINGS_PANEL);
        ClosePanelIfOpen(Constants::PANEL_ID_CLOUD_SETTINGS_PANEL);
        // A login the player asked for gets a visible confirmation; an automatic choice of the
        // local save ends without a panel.
        if (UserTriggeredLogin) {
            if (const auto panel = OpenCloudSavePanel()) {
                panel->SetupCloudSaveStatusLocalLoadedState();
            }
        }
    } else {
        ClearSyncFlagIfSet();
    }
    CloseLoadingCloud();
}

void CloudSystem::LoadCloudSave() {
    if (!IsEnabledAndAttached()) {
        ClearSyncFlagIfSet();
        return;
    }
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // From here on the local progress is due to be replaced, so an upload held earlier is
    // forgotten and new ones are dropped. `ApplyCloudSave` or a download failure lifts the hold
    // again.
    uploadHold = UploadHold::AwaitingDownload;
    uploadHeld = false;
    Start("[Cloud save] LoadCloudSave", cloudService->AsyncLoadCloudSave());
}

void CloudSystem::LoadCatalogFromCloud() {
    if (!IsEnabledAndAttached()) {
        return;
    }
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    Start("[Cloud save] LoadCatalogFromCloud", cloudService->AsyncLoadCatalogFromCloud());
}

void CloudSystem::OnAttachSuccess() {
    LoadLastTimeSaveFromCloud();
}

void CloudSystem::LoadCloudOwner() {
    Start("[Cloud save] LoadCloudOwner", cloudService->AsyncLoadCloudOwner());
}

void CloudSystem::LoadCloudThroughPanel() {
    // The panel, when it can be opened, is told that the cloud's save is confirmed. When there is
    // no panel the load starts directly, so the choice is carried out either way.
    if (const auto panel = OpenCloudSavePanel()) {
        panel->OnConfirmCloudSaveSelection();
    } else {
        LoadCloudSave();
    }
}

// ---- Event reactions ----

void CloudSystem::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_CLOUD_ATTACHED_ORVOID_SUCCESS ||
        eventId == Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_SUCCESS) {
        // Stored before the markers are loaded, because both possible outcomes,
        // `OverrideCloudSave` and `LoadCloudSave`, give up when cloud save is not enabled.
        SetCloudSaveEnabled(true);
        LoadLastTimeSaveFromCloud();
    } else if (eventId == Constants::EVENT_ON_CLOUD_SAVE_FOUND) {
        LoadLastTimeSaveFromCloud();
    } else if (eventId == Constants::EVENT_ON_CLOUD_CREATE_NEW_SAVE) {
        // A newly created cloud save holds nothing to compare with, so the device's progress goes
        // up.
        OverrideCloudSave();
    } else if (eventId == Constants::EVENT_ON_CLOUD_SAVE_SUCCESS) {
        hasServerProblems = false;
        CloseLoadingCloud();
        // After a successful upload the cloud's markers are taken from the local ones, which saves
        // loading them again.
        lastTimeCloudSave = GetLastTimeLocalSaveTime();
        lastTimeCloudSavePiratePower = GetLastTimeLocalSavePiratePower();
        lastTimeCloudSaveTotalPlayedTime = GetLastTimeLocalSaveTotalPlayedTime();
        lastTimeCloudSavePirateXp = GetLastTimeLocalSavePirateXp();
    } else if (eventId == Constants::EVENT_ON_CLOUD_SAVE_CORRUPTED) {
        // The held upload is dropped, not sent: a corrupted cloud save is not overwritten just
        // because a save request was waiting.
        ReleaseUploads(false);
        CloseLoadingCloud();
        if (const auto panel = OpenCloudSavePanel()) {
            panel->SetupCloudSaveStatusCorruptedState();
        }
    } else if (eventId == Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE) {
        OnOwnerSwitch();
    } else if (eventId == Constants::EVENT_ON_CLOUD_CHECK_CLOUD_DATA_SUCCESFULL ||
               eventId == Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS) {
        hasServerProblems = false;
        lastErrorThrown.clear();
    }
}

void CloudSystem::Receive(const std::string& eventId, const std::string& errorCode) {
    // Stored before the branches, so the latest code is available whichever reaction follows.
    lastErrorThrown = errorCode;
    if (eventId == Constants::EVENT_ON_CLOUD_SAVE_FAIL) {
        // A failed upload clears the sync flag but leaves the hold alone and opens no disconnect
        // panel, unlike the failures handled in the last branch.
        OnServerError();
    } else if (eventId == Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING) {
        ReleaseUploads(false);
        CloseLoadingCloud();
        // A failed download is shown in the cloud-save panel, as the player is in the middle of
        // loading there; this branch leaves the sync flag as it is.
        if (const auto panel = OpenCloudSavePanel()) {
            panel->SetupCloudSaveStatusErrorState();
        }
    } else {
        OnDisconnection();
    }
}

void CloudSystem::Receive(const std::string& eventId, const SocialProviderConnectionEventData& connection) {
    if (eventId == Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED && !connection.connected) {
        Logout(Constants::EVENT_RELOAD_GAME);
    }
}

// Clearing the sync flag is what brings recovery: the next upload request finds it clear in
// `MayUpload` and compares the markers again before sending anything.
void CloudSystem::OnServerError() {
    SetSyncFlag(false);
    UserTriggeredLogin = false;
    CloseLoadingCloud();
    hasServerProblems = true;
}

void CloudSystem::OnDisconnection() {
    // `OnServerError` does not touch the hold. Left in place, it would stop later uploads before
    // they reach the sync check that starts a new marker load.
    ReleaseUploads(false);
    OnServerError();
    guiService->OpenDisconnectPanelView();
}

void CloudSystem::OnOwnerSwitch() {
    // Also makes a repeated notification harmless: the first one disables cloud save below, so the
    // next one returns here.
    if (!IsEnabledAndAttached()) {
        return;
    }
    SetSyncFlag(false);
    UserTriggeredLogin = false;
    // Both flags are written while the database is still enabled. Game time and the database then
    // stay stopped; `Reconnect` is one way that enables the database again.
    SetCloudSaveEnabled(false);
    GameTimeSystem::Stop();
    databaseService->DisableDatabase();
    CloseLoadingCloud();
    if (const auto panel = OpenCloudSavePanel()) {
        panel->SetupDeviceConflictState();
    }
}

// ---- Logging out ----

void CloudSystem::LogoutSocialConnection(SocialProviderType providerType) {
    Ref<ISocialConnection> chosen;
    bool otherLoggedIn = false;
    for (const Ref<ISocialConnection>& connection : GetAvailableServices()) {
        if (connection->ProviderType() == providerType) {
            chosen = connection;
        } else if (connection->IsLoggedIn()) {
            otherLoggedIn = true;
        }
    }
    if (!chosen) {
        return;
    }
    // While another service is still logged in, just this connection is closed and the game's
    // account stays. For the last one the game's own logout follows from the callback, once the
    // connection has finished, and `Logout` checks the services again.
    if (otherLoggedIn) {
        chosen->Logout();
    } else {
        chosen->Logout(Owner(this).Bind([this] { Logout(Constants::EVENT_RELOAD_LOGOUT_GAME); }));
    }
}

void CloudSystem::LogoutEverything() {
    for (const Ref<ISocialConnection>& connection : GetAvailableServices()) {
        connection->Logout();
    }
}

void CloudSystem::Logout(std::string reloadEvent) {
    // One service that is still logged in is enough to keep the game's account and save.
    for (const Ref<ISocialConnection>& connection : GetAvailableServices()) {
        if (connection->IsLoggedIn()) {
            return;
        }
    }
    LogoutAfterCancelling(std::move(reloadEvent));
}

// Skips the check for services that are still logged in.
void CloudSystem::DebugLogout() {
    LogoutAfterCancelling(Constants::EVENT_RELOAD_LOGOUT_GAME);
}

void CloudSystem::LogoutAfterCancelling(std::string reloadEvent) {
    TaskExtensions::Await(this, RunLogout(std::move(reloadEvent)), {}, RecordAs("[Cloud save] Logout"));
}

Task<> CloudSystem::RunLogout(std::string reloadEvent) {
    std::string cancelFailure;
    try {
        co_await cancellationTokenService->AsyncCancelAllActiveTokens();
    } catch (const std::exception& error) {
        cancelFailure = error.what();
    }
    // Nothing has been changed up to this point. Going on with calls still active could let one of
    // them write into the emptied save, so the logout ends here, without a reload event.
    if (!cancelFailure.empty()) {
        ErrorReporting::RecordException("[Cloud save] Logout",
                                        "Exception caught while cancelling tokens: " + cancelFailure);
        co_return;
    }
    Preferences::DeleteKey(NkStorageSession::PrefKeyName);
    NkStorageInstance::Invalidate();
    // A reconnect that is still waiting would otherwise sign the old account in again.
    if (const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession()) {
        session->AuthenticatingId.clear();
    }
    GameServices::OrvoAccountService()->Logout(false);
    GameTimeSystem::Stop();
    databaseService->EnableDatabase();
    // The store must be enabled to be emptied. A failure is recorded but does not stop the logout,
    // because the account is already signed out and the defaults are still written next.
    if (!databaseService->SetPersistData({})) {
        ErrorReporting::RecordException("[Cloud save] Logout", "The save could not be emptied for the new game.");
    }
    defaultDataSetupSystem->SetToDefault();
    databaseService->DisableDatabase();
    // Sent last, so that listeners that reload find the defaults in place.
    EventDispatcherService<>::Dispatch(reloadEvent);
}

// ---- The choice between the device's and the cloud's progress ----

void CloudSystem::Receive(const std::string& eventId, const CloudSaveMarkers& markers) {
    if (eventId == Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVED_FOUND) {
        ChooseSave(markers);
    }
}

void CloudSystem::ChooseSave(const CloudSaveMarkers& markers) {
    hasServerProblems = false;
    const auto& [time, piratePower, playedTime, pirateXp] = markers;
    // Four empty texts mean that the cloud has no save, so the device's progress is sent. If just
    // some are empty, the set is treated as unreadable: `MarkerValue` throws on the empty one.
    if (time.empty() && piratePower.empty() && playedTime.empty() && pirateXp.empty()) {
        OverrideCloudSave();
        return;
    }
    try {
        lastTimeCloudSave = MarkerValue(time, Constants::DB_KEY_LAST_TIME_SAVED);
        lastTimeCloudSavePiratePower = MarkerValue(piratePower, Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER);
        lastTimeCloudSaveTotalPlayedTime = MarkerValue(playedTime, Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME);
        lastTimeCloudSavePirateXp = MarkerValue(pirateXp, Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP);
    } catch (...) {
        // The markers are unreadable: the marker load reports that as its exception failure.
        ReleaseUploads(false);
        throw;
    }
    // After a login the player asked for, the cloud's save is taken without comparing.
    if (UserTriggeredLogin) {
        LoadCloudThroughPanel();
        return;
    }
    AnalyticTracker::TrackCloudFunnel("save_found", NoScreen, "");
    const std::string localTime = GetLastTimeLocalSaveTime();
    const std::optional<int> localPlayedTime = Numbers::TryParseInt(GetLastTimeLocalSaveTotalPlayedTime());
    const std::optional<int> localPirateXp = Numbers::TryParseInt(GetLastTimeLocalSavePirateXp());
    // Nothing usable is stored locally, as on a fresh install, so the cloud wins at once. A local
    // save time alone is enough to go on to the comparison.
    if (!localPlayedTime && !localPirateXp && localTime.empty()) {
        LoadCloudThroughPanel();
        return;
    }
    try {
        CompareSaves();
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(error);
        // The reaction to this event lifts the hold and shows the corrupted state, so a failed
        // comparison does not leave uploads blocked.
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_CORRUPTED);
    }
    CloseLoadingCloud();
}

// Played time decides first, then pirate xp, then save time; the first of the two counters that is
// at least 1 in the cloud settles it, even if a later marker disagrees. With a cloud played time
// of 3600 and a local one of 4000, the device's save is kept however high the cloud's xp is.
void CloudSystem::CompareSaves() {
    const int cloudPlayedTime = ReadNumber<int>(lastTimeCloudSaveTotalPlayedTime);
    const int cloudPirateXp = ReadNumber<int>(lastTimeCloudSavePirateXp);
    if (cloudPlayedTime >= 1) {
        // A missing local value reads as 0, so any cloud played time that gets here beats it.
        const int localPlayedTime = ReadNumber<int>(GetLastTimeLocalSaveTotalPlayedTime());
        if (cloudPlayedTime < localPlayedTime) {
            LogWrapper::Log(
                "[SAVE FILE SELECTION] Local was selected because cloud play time {0} is lower than local "
                "play time {1}.",
                cloudPlayedTime, localPlayedTime);
            OverrideCloudSave();
        } else if (cloudPlayedTime == localPlayedTime) {
            LogWrapper::Log(
                "[SAVE FILE SELECTION] None was selected because cloud play time {0} is equal local play "
                "time {1}.",
                cloudPlayedTime, localPlayedTime);
            // Equal counters count as the same progress: neither side is replaced, and a held
            // upload may go out if the sync flag is set.
            ReleaseUploads(true);
        } else {
            LogWrapper::Log(
                "[SAVE FILE SELECTION] Cloud was selected because cloud play time {0} is higher than local "
                "play time {1}.",
                cloudPlayedTime, localPlayedTime);
            LoadCloudThroughPanel();
        }
        return;
    }
    // Reached when the cloud's played time is zero, negative or unreadable.
    if (cloudPirateXp >= 1) {
        const int localPirateXp = ReadNumber<int>(GetLastTimeLocalSavePirateXp());
        if (cloudPirateXp < localPirateXp) {
            LogWrapper::Log(
                "[SAVE FILE SELECTION] Local was selected because cloud pirate xp {0} is lower than local "
                "pirate xp {1}.",
                cloudPirateXp, localPirateXp);
            OverrideCloudSave();
        } else if (cloudPirateXp == localPirateXp) {
            ReleaseUploads(true);
        } else {
            LoadCloudThroughPanel();
        }
        return;
    }
    const std::string localText = GetLastTimeLocalSaveTime();
    const std::optional<std::int64_t> localTime = Numbers::TryParseInt64(localText);
    // An unreadable time is recorded but does not end the comparison; it counts as 0 below.
    if (!localTime) {
        ErrorReporting::RecordException("[Cloud save] [SAVE FILE SELECTION]",
                                        "Error parsing lastTimeLocalSave " + localText);
    }
    const std::optional<std::int64_t> cloudTime = Numbers::TryParseInt64(lastTimeCloudSave);
    if (!cloudTime) {
        ErrorReporting::RecordException("[Cloud save] [SAVE FILE SELECTION]",
                                        "Error parsing lastTimeCloudSave " + lastTimeCloudSave);
    }
    // Unlike the counters, a tie goes to the cloud. With an unreadable cloud time and a local time
    // of 100, 0 < 100 keeps the device's save; with both unreadable, 0 < 0 is false and the cloud
    // is loaded.
    if (cloudTime.value_or(0) < localTime.value_or(0)) {
        LogWrapper::Log(
            "[SAVE FILE SELECTION] Local was selected because cloud last time save time {0} is lower than "
            "local last time save time {1}.",
            cloudTime.value_or(0), localTime.value_or(0));
        OverrideCloudSave();
    } else {
        LogWrapper::Log(
            "[SAVE FILE SELECTION] Cloud was selected because cloud last time save time {0} is higher than "
            "local last time save time {1}.",
            cloudTime.value_or(0), localTime.value_or(0));
        LoadCloudThroughPanel();
    }
}

// ---- Putting a cloud save in place ----

bool CloudSystem::IsDataCorrupted(const CloudValues& cloudSave) {
    // A blanked key is as good as missing: applying the save would leave it out.
    return std::ranges::any_of(CriticalKeys(), [&](const std::string& key) {
        const CloudValue* value = cloudSave.TryGet(key);
        return !value || Strings::Trim(value->value) == Constants::EMPTY_JSON_VALUE;
    });
}

// Parses every entry before anything is stored, so a malformed one throws while the current save
// is still whole. Blank entries are left out.
OrderedMap<std::string, Ref<DBData>> CloudSystem::PersistDataOf(const CloudValues& cloudSave) {
    OrderedMap<std::string, Ref<DBData>> persistData;
    for (const auto& [key, value] : cloudSave) {
        if (value.value != Constants::EMPTY_JSON_VALUE) {
            persistData[key] = DBData::Parse(value.value, key);
        }
    }
    return persistData;
}

bool CloudSystem::ReplaceSave(const OrderedMap<std::string, Ref<DBData>>& persistData) {
    GameTimeSystem::Stop();
    databaseService->EnableDatabase();
    if (!databaseService->SetPersistData(persistData)) {
        ErrorReporting::RecordException("[Cloud save] Cloud system failed to apply cloud save file.",
                                        "The save store could not be replaced by the cloud save file.");
        // On failure play goes on with the database still enabled and the sync flag unchanged. On
        // success game time stays stopped and the database ends up disabled.
        GameTimeSystem::Resume();
        return false;
    }
    // The flag lives in the store that was just replaced, so setting it earlier would lose it; it
    // also has to be written before the database is disabled.
    SetSyncFlag(true);
    databaseService->DisableDatabase();
    EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_LOADED);
    return true;
}

void CloudSystem::Receive(const std::string& eventId, const CloudValues& cloudSave) {
    if (eventId == Constants::EVENT_ON_CLOUD_SAVE_DOWNLOADED) {
        ApplyCloudSave(cloudSave);
    }
}

void CloudSystem::ApplyCloudSave(const CloudValues& cloudSave) {
    // The local progress is about to be replaced, so an upload held for it must not follow.
    ReleaseUploads(false);
    if (cloudSave.empty()) {
        ErrorReporting::RecordException("[Cloud save] Cloud system failed to apply cloud save file.",
                                        "The cloud system failed to apply the cloud save file because it was empty.");
        AnalyticTracker::TrackCloudFunnel("retrieve_fail", NoScreen, "11000006");
        // `OnServerError` clears the sync flag and marks the server problem. The event sent next
        // comes back to this class, which stores the code and shows the error in the panel.
        OnServerError();
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING, "11000006");
        return;
    }
    hasServerProblems = false;
    UserTriggeredLogin = false;
    const Handle<CloudSavePanelViewPresenter> panel = OpenCloudSavePanel();
    if (panel) {
        panel->SetupCloudSaveStatusInProgressState(Localization::Translate("Cloud/Applying"));
    }
    // Checked before parsing and before the store is touched, so a refused save leaves the local
    // progress as it was. The reaction to the event closes the overlay and shows the corrupted
    // state.
    if (IsDataCorrupted(cloudSave)) {
        ErrorReporting::RecordException("Cloud save file data is corrupted.",
                                        "Cloud save file data has missing critical keys. Data: " + ToJson(cloudSave));
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_CORRUPTED);
        return;
    }
    OrderedMap<std::string, Ref<DBData>> persistData;
    try {
        persistData = PersistDataOf(cloudSave);
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(error);
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_CORRUPTED);
        return;
    }
    const bool replaced = ReplaceSave(persistData);
    CloseLoadingCloud();
    // The save is applied with or without a panel; a missing one just means that the result is not
    // shown.
    if (!panel) {
        return;
    }
    if (replaced) {
        panel->SetupCloudSaveStatusCloudLoadedState();
    } else {
        panel->SetupCloudSaveStatusErrorState();
    }
}

// Awaits the `Lite` calls, so each step's result decides here whether to go on. Gives true when
// the account is attached and its cloud save is in place, or when it has none; any failed step
// gives false.
Task<bool> CloudSystem::SwapUserAccountSequence() {
    databaseService->EnableDatabase();
    const std::string token = GameServices::OrvoAccountService()->GetOrvoAccountToken();
    if (!co_await cloudService->AsyncAttachOrvoIdLite(token)) {
        co_return false;
    }
    SetCloudSaveEnabled(true);
    const auto markers = co_await cloudService->AsyncLoadLastTimeSaveFromCloudLite();
    if (!markers) {
        co_return false;
    }
    // Two empty markers mean that the new account has no cloud save. That counts as success, and
    // the local save is not replaced.
    if (markers->first.empty() && markers->second.empty()) {
        co_return true;
    }
    const std::optional<CloudValues> cloudSave = co_await cloudService->AsyncLoadCloudSaveLite();
    // A failed download and an empty save both end the swap before the local store is touched.
    if (!cloudSave || cloudSave->empty()) {
        co_return false;
    }
    LoadCloudThroughPanel();
    if (IsDataCorrupted(*cloudSave)) {
        co_return false;
    }
    OrderedMap<std::string, Ref<DBData>> persistData;
    try {
        persistData = PersistDataOf(*cloudSave);
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(error);
        co_return false;
    }
    const bool replaced = ReplaceSave(persistData);
    if (replaced) {
        if (const auto panel = OpenCloudSavePanel()) {
            panel->SetupCloudSaveStatusCloudLoadedState();
        }
    }
    co_return replaced;
}

}  // namespace brinehold
