#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lifetime.h"
#include "platform/core/OrderedMap.h"
#include "platform/inject/Injected.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/ServerCallSource.h"

namespace brinehold {

class CancellationTokenService;
class DatabaseService;
struct NkStorageConnectionStatus;
struct NkStorageMessage;

/// The cloud's four save markers: time, pirate power, total played time and pirate xp, each the JSON of its entry.
using CloudSaveMarkers = std::tuple<std::string, std::string, std::string, std::string>;

/// The player's save on the game server, as the game sees it. It owns the storage facade, hears the server's storage
/// notifications, and runs the cloud operations that the cloud-save flow asks for. Each operation tells the game how it
/// ended through the event buses, a failure with an eight-digit cloud error code; only the `Lite` forms, which the
/// account swap waits for, give their result through the task.
class CloudService : public virtual LifetimeOwner {
public:
    static constexpr int SERVER_PORT = 443;
    static constexpr bool IS_HTTPS = true;
    static constexpr char API_VERSION[] = "1.0.0";
    static constexpr char APP_ID[] = "brineholda";
    static constexpr char CLOUD_SAVE_FAILED_KEYS_REGISTRY[] = "cloud_save_failed_keys_registry";
    static constexpr int MAX_BATCH_SIZE = 500000;
    /// A cancelled call that took longer than this was given up by the transport.
    static constexpr double TIMEOUT_MILLISECONDS = 15000.0;

    CloudService();
    virtual ~CloudService();

    /// Makes the facade unless a reload finds one. Without a storage service nothing happens, not even the callback.
    void Initialize(bool isReload, Action<> callback = {});
    NkStorageInstanceConf GetCloudStorageConfig();

    void SwitchCloudToDev1();
    void SwitchCloudToQA1();
    void SwitchCloudToProd1();

    std::string GetDeviceIdentifier();
    bool IsAuthenticated() const { return isAuthenticated; }
    std::string GetLastMistraelId() const;
    std::string GetLastReportedNakamaUserId() const;
    bool CloudServiceAuthenticated() const { return !GetLastReportedNakamaUserId().empty(); }
    /// The facade, for the debug options and the tests; empty before the first `Initialize`.
    const Ref<NkStorageInstance>& StorageInstance() const { return cloudStorageInstance; }

    /// Deletes the cloud save. True when it is gone, or there was none; a refusal is also recorded.
    virtual Task<bool> HardDelete();

    Task<> AsyncSaveAllToCloud();
    /// Adds the keys of earlier failed uploads to the map, and takes the registry's own key out of it, before it waits.
    Task<> AsyncSaveToCloud(OrderedMap<std::string, std::string>& keysToStore);
    Task<> AsyncSaveToCloud(OrderedMap<std::string, std::string>&& keysToStore) {
        return AsyncSaveToCloud(keysToStore);
    }

    Task<> AsyncLoadCloudSave();
    Task<std::optional<CloudValues>> AsyncLoadCloudSaveLite();
    /// The failure callback gets the id of an `NkError`.
    Task<> AsyncAttachOrvoId(std::string token, Action<> onSuccess = {}, Action<int> onFailure = {});
    Task<bool> AsyncAttachOrvoIdLite(std::string token);
    /// Gives the id of the `NkError` that ended it: `ErrorOk` when the device is linked and owns the save.
    Task<int> AsyncAttachNewDevice(std::string token);
    Task<> AsyncLoadCatalogFromCloud();
    Task<> AsyncLoadLastTimeSaveFromCloud();
    /// The time and pirate-power values, two empty texts when the cloud has none, or nothing on a failure.
    Task<std::optional<std::pair<std::string, std::string>>> AsyncLoadLastTimeSaveFromCloudLite();
    Task<> AsyncLoadCloudOwner();

    void OnActiveDeviceNotification(const std::string& title, const NkStorageMessage& message, DateTime utcNow);
    void OnConnectionStatusNotification(const NkStorageConnectionStatus& status);
    void OnCloudSwitchedToOtherDevice();

    /// How a call that may have been cancelled is to be treated.
    enum class Cancellation { None, Silent, Failed };
    /// `requested`: the game cancelled it. Past 15 s the transport gave up on it, which is a time-out and a failure;
    /// sooner, the operation ends quietly unless `failWhenTransportCancelled`.
    static Cancellation ClassifyCancellation(bool cancelled, double durationMilliseconds, bool requested,
                                             bool failWhenTransportCancelled);

private:
    struct FailureReport {
        std::string title;
        std::string text;
        std::string funnelType;
        std::string code;
        std::string eventId;
    };

    void InitializeStorage();
    /// This device owns the cloud save from now on.
    void OnOwnershipClaimed();
    bool StatusPredatesClaim() const;
    void SwitchCluster(const std::string& settingsPrefix);
    ServerCallSource NewCall();

    /// The rule for calls that may have been given up: silent when the game cancelled, a time-out after 15 s.
    Cancellation CheckCancellation(const StorageResult& result, const CancellationTokenSource& source,
                                   const std::string& timeoutTitle, const std::string& cancelMessage,
                                   bool failWhenTransportCancelled) const;
    void ReportFailure(const FailureReport& report);
    void ReportException(const std::exception_ptr& exception, const FailureReport& report);
    void AnnounceFailure(const FailureReport& report);
    void ClearSyncFlag();
    /// A read that the sync waits on failed (`what` names it in the report), so the save may no longer match the
    /// cloud's.
    void FailSyncRead(const std::string& what, int errorId, const std::string& code, const std::string& eventId);
    void FailSyncRead(const std::exception_ptr& exception, const std::string& code, const std::string& eventId);
    void CutOffPendingCalls();

    Task<> RunKeyedUpload(OrderedMap<std::string, std::string> keysToStore);
    void AddToFailedKeysRegistry(const std::vector<std::string>& keys);
    std::vector<std::string> ReadFailedKeysRegistry();

    Injected<DatabaseService> databaseService;
    Injected<CancellationTokenService> cancellationTokenService;
    Ref<NkStorageInstance> cloudStorageInstance;
    bool isAuthenticated = false;
    /// How often the socket had opened when this device last claimed the cloud save.
    std::optional<int> socketOpeningsAtClaim;
    std::string lastConnectionStatusBatchId;
};

}  // namespace brinehold
