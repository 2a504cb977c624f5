#pragma once

#include <string>
#include <vector>

#include "accounts/social/ISocialConnection.h"
#include "app/base/events/IEventListener.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "server/cloud/CloudService.h"

namespace brinehold {

class CancellationTokenService;
class CloudSavePanelViewPresenter;
struct DBData;
class DataProviderSystem;
class DatabaseService;
class DefaultDataSetupSystem;
class GUIService;
class LevelPersistentSystem;

/// Keeps the player's progress in step with its copy in the cloud. It decides when the cloud may be asked, attaches
/// the player's account to the cloud storage, routes the save store's uploads, reacts to every outcome of the cloud
/// service by changing its flags and the cloud screens, checks every three seconds for the internet, and logs out.
/// When the cloud's save markers arrive it chooses between the device's and the cloud's progress, and it puts a
/// downloaded cloud save in place of the save store.
///
/// Uploads wait for that choice: while the attach's markers or a chosen download are on their way, nothing is sent,
/// so that an older device cannot overwrite a newer cloud save.
class CloudSystem : public AwakeStateSystem,
                    public IExecuteSystem,
                    public IEventListener<>,
                    public IEventListener<std::string>,
                    public IEventListener<CloudSaveMarkers>,
                    public IEventListener<CloudValues>,
                    public IEventListener<SocialProviderConnectionEventData> {
public:
    static constexpr float INTERNET_CONNECTION_CHECK_INTERVAL = 3.0F;
    /// The save is not complete without these.
    static const std::vector<std::string>& CriticalKeys();

    void Initialize() override;
    void Execute() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& errorCode) override;
    void Receive(const std::string& eventId, const CloudSaveMarkers& markers) override;
    void Receive(const std::string& eventId, const CloudValues& cloudSave) override;
    void Receive(const std::string& eventId, const SocialProviderConnectionEventData& connection) override;

    virtual bool IsCloudSaveEnabled() const;
    bool IsDataInSyncWithCloud() const;
    bool HasInternet();
    bool HasServerProblems() const { return hasServerProblems; }
    std::string GetLastErrorThrown() const { return lastErrorThrown; }
    std::string GetLastTimeLocalSaveTime() const;
    std::string GetLastTimeLocalSavePiratePower() const;
    std::string GetLastTimeLocalSaveTotalPlayedTime() const;
    std::string GetLastTimeLocalSavePirateXp() const;
    std::string GetLastTimeCloudSaveTime() const { return lastTimeCloudSave; }
    std::string GetLastTimeCloudSavePiratePower() const { return lastTimeCloudSavePiratePower; }
    std::string GetLastTimeCloudSaveTotalPlayTime() const { return lastTimeCloudSaveTotalPlayedTime; }
    std::string GetLastTimeCloudSavePirateXp() const { return lastTimeCloudSavePirateXp; }
    std::string GetLastMistraelId() const;
    std::vector<Ref<ISocialConnection>> GetAvailableServices() const;

    /// The failure callback gets the id of an `NkError`.
    virtual void Connect(Action<> onSuccess, Action<int> onFailure);
    void Reconnect(Action<> onSuccess = {}, Action<int> onFailure = {});
    virtual void SaveAllToCloud();
    virtual void SaveToCloud(const OrderedMap<std::string, std::string>& keysToStore);
    void LoadLastTimeSaveFromCloud();
    void OverrideCloudSave();
    void LoadCloudSave();
    void LoadCatalogFromCloud();
    void OnAttachSuccess();
    void LoadCloudOwner();
    void LogoutSocialConnection(SocialProviderType providerType);
    void LogoutEverything();
    void Logout(std::string reloadEvent);
    void DebugLogout();

    /// Whether the downloaded save lacks one of the critical keys, or holds a blank in its place.
    static bool IsDataCorrupted(const CloudValues& cloudSave);
    /// Attaches the account that the player's log-in switched to, and puts its cloud save in place. False on failure.
    Task<bool> SwapUserAccountSequence();
    /// Opens the cloud save panel and starts the download there.
    void LoadCloudThroughPanel();

    /// The player started the current log-in from the connection screen.
    bool UserTriggeredLogin = false;
    std::string lastTimeCloudSave;
    std::string lastTimeCloudSavePiratePower;
    std::string lastTimeCloudSaveTotalPlayedTime;
    std::string lastTimeCloudSavePirateXp;

private:
    /// What the uploads wait for.
    enum class UploadHold { None, AwaitingChoice, AwaitingDownload };

    void Awake() override;
    bool IsEnabledAndAttached() const;
    /// The gate of both uploads. When it is shut, the upload waits for the choice of save, is dropped, or gives way to
    /// a marker load that makes the choice; off the cloud, the sync flag is cleared.
    bool MayUpload();
    bool IsCloudSwitchedOn() const;
    void SetSyncFlag(bool inSync);
    void ClearSyncFlagIfSet();
    void SetCloudSaveEnabled(bool enabled);
    std::string LocalMarker(const char* key) const;
    void Start(const char* name, const Task<>& task);

    void OnServerError();
    void OnDisconnection();
    void OnOwnerSwitch();
    void LogoutAfterCancelling(std::string reloadEvent);
    Task<> RunLogout(std::string reloadEvent);

    void ChooseSave(const CloudSaveMarkers& markers);
    void CompareSaves();
    void ApplyCloudSave(const CloudValues& cloudSave);
    /// The entries that the save store is to hold. Throws for a value that is not an entry.
    static OrderedMap<std::string, Ref<DBData>> PersistDataOf(const CloudValues& cloudSave);
    /// Writes the new save and stages the in-sync flag. False, with the old save intact, when that did not work.
    bool ReplaceSave(const OrderedMap<std::string, Ref<DBData>>& persistData);
    Handle<CloudSavePanelViewPresenter> OpenCloudSavePanel();
    /// Ends the hold on uploads; with `sendHeld`, what was held back is sent.
    void ReleaseUploads(bool sendHeld);
    void CloseLoadingCloud();
    void ClosePanelIfOpen(const std::string& panelId);

    Injected<CancellationTokenService> cancellationTokenService;
    Injected<DefaultDataSetupSystem> defaultDataSetupSystem;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> databaseService;
    Injected<CloudService> cloudService;
    Injected<GUIService> guiService;

    float currentInternetConnectionCheckInterval = 0;
    bool hasInternet = false;
    bool hasServerProblems = false;
    std::string lastErrorThrown;
    UploadHold uploadHold = UploadHold::None;
    /// An upload was asked for during the hold.
    bool uploadHeld = false;
};

}  // namespace brinehold
