/*
 * Keeps the player's data in step with a cloud storage and tracks which device owns it. Initialize
 * sets up the storage instance that reads, uploads and account linking go through. Outcomes mostly
 * leave as dispatched events, while the Lite variants and HardDelete return them to the caller. A
 * cancellation that the game asked for raises no failure event, whereas a timeout is reported.
 * Uploads go out in batches, and failed keys wait in a local registry for the next upload. A
 * successful SetOwnership marks the service as authenticated and decides which later socket
 * reports count.
 */
#include "server/cloud/CloudService.h"

#include <algorithm>
#include <exception>

#include "accounts/user/IUserService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/device/Settings.h"
#include "platform/json/Json.h"
#include "platform/net/Url.h"
#include "server/auth/NkAuthMethodCustom.h"
#include "server/socket/NkStorageMessage.h"
#include "server/storage/INkStorageService.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/ServerCallSource.h"

namespace brinehold {
namespace {

// The engine's name for the platform that the game runs on.
constexpr char RuntimePlatform[] = "LinuxPlayer";
constexpr char NoScreen[] = "";

// Each code names one way for one operation to fail. It travels as the payload of the failure
// event and, where the report has a funnel type, to analytics as well. The two CANCELLED codes at
// the end go to analytics alone; no event carries them.
constexpr char CODE_SAVE_ALL_FAILED[] = "11000000";
constexpr char CODE_SAVE_ALL_EXCEPTION[] = "11000001";
constexpr char CODE_DOES_NOT_FIT_BATCH[] = "11000002";
constexpr char CODE_BATCHES_FAILED[] = "11000003";
constexpr char CODE_SAVE_EXCEPTION[] = "11000004";
constexpr char CODE_DOWNLOAD_FAILED[] = "11000005";
constexpr char CODE_DOWNLOAD_EXCEPTION[] = "11000007";
constexpr char CODE_OWNERSHIP_FAILED[] = "11000008";
constexpr char CODE_LINK_FAILED[] = "11000009";
constexpr char CODE_ATTACH_EXCEPTION[] = "11000010";
constexpr char CODE_NEW_DEVICE_OWNERSHIP_FAILED[] = "11000011";
constexpr char CODE_RELINK_FAILED[] = "11000012";
constexpr char CODE_NEW_DEVICE_EXCEPTION[] = "11000013";
constexpr char CODE_CATALOG_FAILED[] = "11000016";
constexpr char CODE_CATALOG_EXCEPTION[] = "11000017";
constexpr char CODE_MARKERS_FAILED[] = "11000018";
constexpr char CODE_MARKERS_EXCEPTION[] = "11000019";
constexpr char CODE_OWNER_FAILED[] = "11000020";
constexpr char CODE_OWNER_EXCEPTION[] = "11000021";
constexpr char CODE_LINK_CANCELLED[] = "11001009";
constexpr char CODE_OWNERSHIP_CANCELLED[] = "11002009";

// The order matters, because readers pick markers by index: the full read uses all four, the Lite
// read takes the first two, and the owner check asks for the first alone. Append new keys at the
// end, and extend the code that fills CloudSaveMarkers along with them.
const std::vector<std::string> MarkerKeys{
    Constants::DB_KEY_LAST_TIME_SAVED,
    Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER,
    Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME,
    Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP,
};

std::string ErrorText(int errorId) {
    return NkError::FromId(errorId).ToString();
}

// Tells whether the cloud gave a usable answer. Having no saves is such an answer, as with an
// account that has not uploaded yet, so callers go on with empty values instead of reporting a
// failure.
bool IsAccepted(int errorId) {
    return errorId == NkError::ErrorOk.Id || errorId == NkError::ErrorNoSaves.Id ||
           errorId == NkError::ErrorGetQuery.Id;
}

// Either side can know of a cancellation: the result, when the call itself was cut short, or the
// source, when the request came while the answer was on its way. In the second case even a
// successful result counts as cancelled.
bool WasCancelled(const StorageResult& result, const CancellationTokenSource& source) {
    return result.errorId == NkError::ErrorCancelRequested.Id || source.IsCancellationRequested();
}

// The start is the time stamped on the result, so this measures the call itself and not the work
// done before it.
double MillisecondsSince(DateTime start) {
    return (Time::UtcNow() - start).TotalMilliseconds();
}

void Dispatch(const std::string& eventId) {
    EventDispatcherService<>::Dispatch(eventId);
}

void DispatchCode(const std::string& eventId, const std::string& code) {
    EventDispatcherService<std::string>::Dispatch(eventId, code);
}

std::string JsonOfValues(const CloudValues& values) {
    return ToJson(values);
}

using Entries = std::vector<std::pair<std::string, std::string>>;

/// The entries of one upload. `size` also counts the entry that would have taken it past the limit, which waits for
/// the next batch; a batch of no entries means that the first alone is too big.
struct Batch {
    OrderedMap<std::string, std::string> entries;
    // How far the caller moves on through the entries after this batch.
    std::size_t count = 0;
    std::int64_t size = 0;
};

// Takes entries in order from `first` until the next would bring the total to `limit` or beyond.
// With a limit of 100 and entries of 40, 50 and 20, the sums are 40, 90 and 110: the batch holds
// two entries, `count` is 2 and `size` is 110, and the third entry opens the next batch.
Batch NextBatch(const Entries& entries, std::size_t first, std::int64_t limit) {
    Batch batch;
    for (std::size_t index = first; index < entries.size(); ++index) {
        const auto& [key, value] = entries[index];
        // Sizes are in UTF-16 code units and not in bytes, so a character outside the basic plane
        // counts as two and an accented letter as one.
        batch.size += Strings::Utf16Length(key) + Strings::Utf16Length(value);
        if (batch.size > limit - 1) {
            break;
        }
        batch.entries[key] = value;
        ++batch.count;
    }
    return batch;
}

}  // namespace

CloudService::CloudService() = default;

CloudService::~CloudService() = default;

void CloudService::Initialize(bool isReload, Action<> callback) {
    // Cleared even on a reload that keeps the storage instance, so ownership has to be claimed
    // again before the service counts as authenticated.
    isAuthenticated = false;
    socketOpeningsAtClaim.reset();
    // Without a storage service nothing is set up and the callback is not invoked.
    if (!ServiceLocator::Instance().HasService<INkStorageService>()) {
        return;
    }
    // A reload keeps the existing instance along with its notifications. A first start, or a
    // reload that finds no instance, builds one.
    if (!isReload || !cloudStorageInstance) {
        InitializeStorage();
    }
    Invoke(callback);
}

// Builds the configuration for the default cluster from the settings. SwitchCluster starts from
// the same values and replaces only those that differ, so a field added here reaches the debug
// clusters too.
NkStorageInstanceConf CloudService::GetCloudStorageConfig() {
    const Url server = Url::Parse(Settings::Get("gameServer.url"));
    // The application record may be absent, in which case the version is sent as an empty string.
    const auto application = databaseService->GetTyped<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG);
    // One id fills both the user field and the device field. The ownership checks further down
    // compare this same id with the one that the server reports.
    const std::string userId = GetDeviceIdentifier();
    return {
        .ServerName = server.host,
        .ServerPort = server.port,
        .ServerKey = Settings::Get("gameServer.key"),
        .IsHttps = server.IsSecure(),
        .ApiVersion = API_VERSION,
        .AppId = APP_ID,
        .AppVersion = application ? application->version : "",
        .Platform = RuntimePlatform,
        .MistraelUserId = userId,
        .DeviceId = userId,
        .AuthMethod = MakeRef<NkAuthMethodCustom>(),
        .LogCb = [](const std::string& line) { ErrorReporting::RecordLog("[NK] " + line); },
        .LogLevel = NkStorageSession::LogLevel::Runtime,
    };
}

void CloudService::InitializeStorage() {
    cloudStorageInstance = MakeRef<NkStorageInstance>(GetCloudStorageConfig());
    cloudStorageInstance->SetActiveDeviceNotification(
        Owner(this).Bind([this](const std::string& title, const NkStorageMessage& message, DateTime utcNow) {
            OnActiveDeviceNotification(title, message, utcNow);
        }));
    cloudStorageInstance->SetConnectStatusNotification(
        Owner(this).Bind([this](const NkStorageConnectionStatus& status) { OnConnectionStatusNotification(status); }));
    // Sent last, so that a listener which starts a cloud call at once finds the instance in place
    // and both notifications registered.
    Dispatch(Constants::EVENT_ON_CLOUD_INITIALIZED);
}

void CloudService::SwitchCloudToDev1() {
    SwitchCluster("gameServer.dev1");
}

void CloudService::SwitchCloudToQA1() {
    SwitchCluster("gameServer.qa1");
}

void CloudService::SwitchCloudToProd1() {
    SwitchCluster("gameServer");
}

// A debug switch: only owner switches are heard afterwards, as nothing else is wanted of another cluster.
void CloudService::SwitchCluster(const std::string& settingsPrefix) {
    // The old instance is invalidated before the new one is created, so the two are not in use
    // side by side.
    NkStorageInstance::Invalidate();
    // The address, port, scheme, key and API version are replaced below; user, device,
    // authentication method and logging stay as in the default configuration.
    NkStorageInstanceConf configuration = GetCloudStorageConfig();
    const Url server = Url::Parse(Settings::Get(settingsPrefix + ".url"));
    configuration.ServerName = server.host;
    configuration.ServerPort = server.port;
    configuration.IsHttps = server.IsSecure();
    configuration.ServerKey = Settings::Get(settingsPrefix + ".key");
    configuration.ApiVersion = NkStorageSession::MagicLogVersion;
    cloudStorageInstance = MakeRef<NkStorageInstance>(configuration);
    cloudStorageInstance->SetActiveDeviceNotification(
        Owner(this).Bind([this](const std::string& title, const NkStorageMessage& message, DateTime utcNow) {
            OnActiveDeviceNotification(title, message, utcNow);
        }));
}

std::string CloudService::GetDeviceIdentifier() {
    return GameServices::User()->GetUserId();
}

// Empty until a storage instance exists, so callers can ask before Initialize has run.
std::string CloudService::GetLastMistraelId() const {
    return cloudStorageInstance ? cloudStorageInstance->LastGetMistraelUserId() : "";
}

std::string CloudService::GetLastReportedNakamaUserId() const {
    return cloudStorageInstance ? cloudStorageInstance->LastReportedNakamaUser() : "";
}

void CloudService::OnActiveDeviceNotification(const std::string& title, const NkStorageMessage& message,
                                              DateTime /*utcNow*/) {
    // Other message titles arrive through the same notification and are of no interest here.
    if (title != NkStorageMessage::MessageOwnerSwitch) {
        return;
    }
    // An owner switch that names this device is its own claim coming back, so only a foreign id
    // means that the storage was lost. The reported id is trimmed because padding around it would
    // make the device look like a stranger to itself.
    if (GetDeviceIdentifier() != Strings::Trim(message.MistraelUserId)) {
        OnCloudSwitchedToOtherDevice();
    }
}

void CloudService::OnConnectionStatusNotification(const NkStorageConnectionStatus& status) {
    // The same batch can be reported more than once. Without this check a repeat would announce
    // the reconnect, or the loss of the storage, a second time.
    if (status.BatchId == lastConnectionStatusBatchId) {
        return;
    }
    lastConnectionStatusBatchId = status.BatchId;
    const std::string ownId = GetDeviceIdentifier();
    // Three things must hold before the storage counts as lost: at least two presences, a foreign
    // owner, and a report that is newer than this device's own claim. With a count of 1, a foreign
    // id is taken as a plain reconnect.
    if (status.BatchCount >= 2 && ownId != Strings::Trim(status.MistraelUserId) && !StatusPredatesClaim()) {
        LogWrapper::Log("<color=orange>NOT EQUAL - YOU DON'T HAVE OWNERSHIP! Message Mistrael id: " +
                        status.MistraelUserId + " current id: " + ownId + "</color>");
        OnCloudSwitchedToOtherDevice();
        return;
    }
    LogWrapper::Log("<color=green>Presences Count: {0} MUID: {1} current id: {2}</color>", status.BatchCount,
                    status.MistraelUserId, ownId);
    // Also reached by a report from before the claim, which shows that the socket is up even
    // though the owner it names is out of date.
    Dispatch(Constants::EVENT_ON_SOCKET_RECONNECTED);
}

// Call this right after SetOwnership succeeds and before success is announced, so that listeners
// find the claim recorded. The stored count of socket openings is what StatusPredatesClaim
// compares against.
void CloudService::OnOwnershipClaimed() {
    isAuthenticated = true;
    socketOpeningsAtClaim = NkStorageInstance::SocketOpenings();
}

// The server reports the storage as a socket opens, and a device opens its socket before it claims the storage. The
// report of a socket that opened before the claim names the owner from before it, and may well arrive after it.
bool CloudService::StatusPredatesClaim() const {
    // If the claim was made at 3 openings, reports are held to be old while the count is still 3;
    // after a reconnect it is 4 and they count again. Before any claim the optional is empty and
    // the answer is false, so a foreign owner is taken seriously.
    return socketOpeningsAtClaim && NkStorageInstance::SocketOpenings() <= *socketOpeningsAtClaim;
}

void CloudService::OnCloudSwitchedToOtherDevice() {
    Dispatch(Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE);
}

// ---- The frame of every operation ----

ServerCallSource CloudService::NewCall() {
    // Gives one operation its own cancellation source, tied to the shared token service. The
    // operations hold it as a local for their whole run, because they ask it after each await
    // whether the game has cancelled.
    return ServerCallSource(*cancellationTokenService);
}

// Sorts a cancelled call by who ended it. If the game asked, it is Silent, however long the call
// took. If nobody asked and the time limit has passed, it is a timeout and Failed. If nobody asked
// and the limit has not passed, the transport gave up, and `failWhenTransportCancelled` decides
// between Failed and Silent.
CloudService::Cancellation CloudService::ClassifyCancellation(bool cancelled, double durationMilliseconds,
                                                              bool requested, bool failWhenTransportCancelled) {
    if (!cancelled) {
        return Cancellation::None;
    }
    if (durationMilliseconds > TIMEOUT_MILLISECONDS && !requested) {
        return Cancellation::Failed;
    }
    return failWhenTransportCancelled && !requested ? Cancellation::Failed : Cancellation::Silent;
}

// Classifies the result and writes the matching log entry, so that callers only need to act on the
// outcome: None means judge the result by its error, Silent means stop without a failure event,
// and Failed means take the failure path. `cancelMessage` has one placeholder, for whether the
// game asked.
CloudService::Cancellation CloudService::CheckCancellation(const StorageResult& result,
                                                           const CancellationTokenSource& source,
                                                           const std::string& timeoutTitle,
                                                           const std::string& cancelMessage,
                                                           bool failWhenTransportCancelled) const {
    // Read once, so that the classification and the text that is logged use the same answer.
    const bool requested = source.IsCancellationRequested();
    const double duration = MillisecondsSince(result.startTime);
    const Cancellation cancellation =
        ClassifyCancellation(WasCancelled(result, source), duration, requested, failWhenTransportCancelled);
    if (cancellation == Cancellation::None) {
        return cancellation;
    }
    // The same condition as the timeout case in ClassifyCancellation; the two must change
    // together, or a timeout would be logged as a plain cancellation.
    if (duration > TIMEOUT_MILLISECONDS && !requested) {
        ErrorReporting::RecordException(
            timeoutTitle,
            Format("Request Cancelled. TIMEOUT! Duration ms: {0} Cancellation requested: {1}", duration, requested));
    } else {
        LogWrapper::Log(cancelMessage, requested);
    }
    return cancellation;
}

// Uses the present moment as the cut-off. Failures can occur before any instance exists, hence the
// check.
void CloudService::CutOffPendingCalls() {
    if (cloudStorageInstance) {
        cloudStorageInstance->DropCallbacksAfter(Time::UtcNow());
    }
}

void CloudService::ReportFailure(const FailureReport& report) {
    ErrorReporting::RecordException(report.title, report.text);
    AnnounceFailure(report);
}

// For failures that arrive as an exception. The exception itself is recorded, so the report's
// title and text are not used and callers leave them empty.
void CloudService::ReportException(const std::exception_ptr& exception, const FailureReport& report) {
    ErrorReporting::RecordException(exception);
    AnnounceFailure(report);
}

// The answers still on their way belong to the failed operation, so they are dropped before anyone hears of it.
void CloudService::AnnounceFailure(const FailureReport& report) {
    CutOffPendingCalls();
    // An empty funnel type means that the failure is not part of an analytics funnel; the event
    // still goes out with its code.
    if (!report.funnelType.empty()) {
        AnalyticTracker::TrackCloudFunnel(report.funnelType, NoScreen, report.code);
    }
    DispatchCode(report.eventId, report.code);
}

// Marks the local data as not in sync with the cloud and flushes the database, so that the mark
// does not wait for a later write. The failed sync reads end here, since after them nobody knows
// what the cloud holds.
void CloudService::ClearSyncFlag() {
    databaseService->Set(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD, false, true);
    databaseService->Flush(false);
}

// Ends a failed read in two steps, the report with its event and then the sync flag. `what` must
// be a verb phrase that fits after "failed to": "load cloud owner" gives the title "[Cloud save]
// Cloud failed to load cloud owner."
void CloudService::FailSyncRead(const std::string& what, int errorId, const std::string& code,
                                const std::string& eventId) {
    ReportFailure({Format("[Cloud save] Cloud failed to {0}.", what),
                   Format("The cloud failed to {0} with error {1}.", what, ErrorText(errorId)), "", code, eventId});
    ClearSyncFlag();
}

void CloudService::FailSyncRead(const std::exception_ptr& exception, const std::string& code,
                                const std::string& eventId) {
    ReportException(exception, {"", "", "", code, eventId});
    ClearSyncFlag();
}

// ---- Reading ----

Task<> CloudService::AsyncLoadCloudSave() {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_LOAD_CLOUD_SAVE_INITIALIZED);
    try {
        const StorageSetResult result = co_await cloudStorageInstance->GetStorageSet(std::nullopt, call.Options());
        // The last argument is true, so a cancellation by the transport is announced as a failed
        // download. Only one that the game asked for ends without an event.
        const Cancellation cancellation = CheckCancellation(
            result, call.Source(), "[Cloud save] Failed to download cloud save - TIMEOUT",
            "[Cloud save] Failed to download cloud save. Request Cancelled. Cancellation requested: {0}", true);
        if (cancellation == Cancellation::Silent) {
            co_return;
        }
        if (result.Success() && cancellation == Cancellation::None) {
            EventDispatcherService<CloudValues>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_DOWNLOADED, result.values);
        } else {
            ReportFailure({"[Cloud save] Failed to download cloud save.",
                           Format("Failed to download cloud save with error {0} and catalog {1}.",
                                  ErrorText(result.errorId), JsonOfValues(result.values)),
                           "retrieve_fail", CODE_DOWNLOAD_FAILED, Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING});
        }
    } catch (...) {
        ReportException(std::current_exception(), {"", "", "retrieve_fail", CODE_DOWNLOAD_EXCEPTION,
                                                   Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING});
    }
}

// Returns the values directly, with no events, no reports and no cancellation check. An
// unsuccessful answer gives nullopt. Exceptions are not caught here and reach the awaiting caller.
Task<std::optional<CloudValues>> CloudService::AsyncLoadCloudSaveLite() {
    const ServerCallSource call = NewCall();
    std::optional<CloudValues> values;
    const StorageSetResult result = co_await cloudStorageInstance->GetStorageSet(std::nullopt, call.Options());
    if (result.Success()) {
        values = result.values;
    }
    co_return values;
}

Task<> CloudService::AsyncLoadCatalogFromCloud() {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_LOAD_CATALOG_FROM_CLOUD_INITIALIZED);
    try {
        // Fetches the hashes and not the values, which is enough to learn whether a save exists.
        const StorageHashesResult result =
            co_await cloudStorageInstance->GetStorageCatalog(std::nullopt, call.Options());
        // Here the last argument is false: a cancellation by the transport within the time limit
        // is only logged, while a timeout still takes the failure path below.
        const Cancellation cancellation = CheckCancellation(
            result, call.Source(), "[Cloud save] Cloud failed to check for cloud data - TIMEOUT",
            "[Cloud save] Cloud failed to check for cloud data. Request Cancelled.  Cancellation requested: {0}",
            false);
        if (cancellation == Cancellation::Silent) {
            co_return;
        }
        if (result.Success() && cancellation == Cancellation::None) {
            // An empty catalog means that the account has nothing stored, so the listener is told
            // to create a save; a single hash is enough to count as a found one.
            Dispatch(result.hashes.empty() ? Constants::EVENT_ON_CLOUD_CREATE_NEW_SAVE
                                           : Constants::EVENT_ON_CLOUD_SAVE_FOUND);
        } else {
            FailSyncRead("check for cloud data", result.errorId, CODE_CATALOG_FAILED,
                         Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA);
        }
    } catch (...) {
        FailSyncRead(std::current_exception(), CODE_CATALOG_EXCEPTION,
                     Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA);
    }
}

Task<> CloudService::AsyncLoadLastTimeSaveFromCloud() {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVE_INITIALIZED);
    try {
        // Asks for the four markers alone, so the whole save need not be downloaded just to see
        // how recent it is.
        const StorageSetResult result = co_await cloudStorageInstance->GetStorageSet(MarkerKeys, call.Options());
        const Cancellation cancellation = CheckCancellation(
            result, call.Source(), "[Cloud save] Cloud failed to load last time save time - TIMEOUT",
            "[Cloud save] Cloud failed to load last time save time. Request Cancelled. Cancellation requested: {0}",
            true);
        if (cancellation == Cancellation::Silent) {
            co_return;
        }
        if (IsAccepted(result.errorId) && cancellation == Cancellation::None) {
            CloudSaveMarkers markers;
            const CloudValues& values = result.values;
            // The markers are taken together or not at all. If the cloud holds three of the four,
            // default markers go out, so a listener does not compare a mixture of real and missing
            // values.
            const bool complete =
                std::ranges::all_of(MarkerKeys, [&](const std::string& key) { return values.contains(key); });
            if (complete) {
                markers = {values.at(MarkerKeys[0]).value, values.at(MarkerKeys[1]).value,
                           values.at(MarkerKeys[2]).value, values.at(MarkerKeys[3]).value};
            }
            EventDispatcherService<CloudSaveMarkers>::Dispatch(Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVED_FOUND,
                                                               markers);
        } else {
            FailSyncRead("load last time save time", result.errorId, CODE_MARKERS_FAILED,
                         Constants::EVENT_ON_CLOUD_FAILED_TO_LOAD_LAST_TIME_SAVED);
        }
    } catch (...) {
        FailSyncRead(std::current_exception(), CODE_MARKERS_EXCEPTION,
                     Constants::EVENT_ON_CLOUD_FAILED_TO_LOAD_LAST_TIME_SAVED);
    }
}

// The short form for callers that need only the time and the pirate power. It raises no events and
// lets exceptions through to the caller.
Task<std::optional<std::pair<std::string, std::string>>> CloudService::AsyncLoadLastTimeSaveFromCloudLite() {
    const ServerCallSource call = NewCall();
    std::optional<std::pair<std::string, std::string>> markers;
    const std::vector<std::string> keys{MarkerKeys[0], MarkerKeys[1]};
    const StorageSetResult result = co_await cloudStorageInstance->GetStorageSet(keys, call.Options());
    if (IsAccepted(result.errorId)) {
        const CloudValues& values = result.values;
        // There are three outcomes. A refused or cancelled call leaves nullopt, an accepted answer
        // that lacks either key gives a pair of empty strings, and otherwise the pair holds both
        // values. The caller can thus tell "no save" from "no answer".
        markers.emplace();
        if (values.contains(keys[0]) && values.contains(keys[1])) {
            markers = std::pair{values.at(keys[0]).value, values.at(keys[1]).value};
        }
    }
    co_return markers;
}

Task<> CloudService::AsyncLoadCloudOwner() {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_INITIALIZED);
    try {
        // One marker is requested as a probe. Its value is not read; an accepted answer is all
        // that the success event stands for.
        const StorageSetResult result =
            co_await cloudStorageInstance->GetStorageSet(std::vector<std::string>{MarkerKeys[0]}, call.Options());
        // The shop waits on this answer with "loading_cloud" open, so only a cancellation that the game itself asked
        // for ends quietly; one by the transport fails like any other call.
        const bool cancelled = WasCancelled(result, call.Source());
        if (cancelled) {
            LogWrapper::Log(
                "[Cloud save] Cloud failed to load cloud owner. Request Cancelled. Cancellation requested: {0}",
                call.IsCancellationRequested());
        }
        // The empty branch is the quiet ending. It stands first so that a cancellation requested
        // by the game cannot fall through to the failure below.
        if (cancelled && call.IsCancellationRequested()) {
        } else if (!cancelled && IsAccepted(result.errorId)) {
            Dispatch(Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS);
        } else {
            FailSyncRead("load cloud owner", result.errorId, CODE_OWNER_FAILED,
                         Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL);
        }
    } catch (...) {
        FailSyncRead(std::current_exception(), CODE_OWNER_EXCEPTION, Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL);
    }
}

// ---- Attaching the account ----

// Every way out reaches one of the two callbacks, except a cancellation that the game itself asked for (a log-out):
// the start-up waits for them.
Task<> CloudService::AsyncAttachOrvoId(std::string token, Action<> onSuccess, Action<int> onFailure) {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_INITIALIZED);
    try {
        // The first attempt does not relink, so an account that already belongs to another device
        // is answered with ErrorAlreadyLinked and handled further down, not taken over unnoticed.
        const StorageResult link = co_await cloudStorageInstance->Link(token, false, call.Options());
        if (WasCancelled(link, call.Source())) {
            ErrorReporting::RecordException("[Cloud save] Cloud failed to attach orvoid.", "Link request cancelled.");
            AnalyticTracker::TrackCloudFunnel("cloud_fail", NoScreen, CODE_LINK_CANCELLED);
            // Analytics hears of each cancelled link, but the callback runs only if the game did
            // not ask for it; after a log-out nobody waits for the answer.
            if (!call.IsCancellationRequested()) {
                Invoke(onFailure, NkError::ErrorCancelRequested.Id);
            }
        } else if (link.errorId == NkError::ErrorOk.Id) {
            // Linking ties the identity to the account, and only this second call makes the device
            // the owner. Success is not announced until both have gone through.
            const StorageResult ownership = co_await cloudStorageInstance->SetOwnership(call.Options());
            const Cancellation cancellation = CheckCancellation(
                ownership, call.Source(), "[Cloud save] Cloud failed to set owner after attach orvoid - TIMEOUT",
                "[Cloud save] Cloud failed to set owner after attach orvoid. SetOwnership request cancelled. "
                "Cancellation requested: {0}",
                false);
            // Silent covers both the game's own request and a short cancellation by the transport,
            // as the flag above is false. The inner check separates them, so that the start-up
            // still gets an answer in the second case.
            if (cancellation == Cancellation::Silent) {
                AnalyticTracker::TrackCloudFunnel("cloud_fail", NoScreen, CODE_OWNERSHIP_CANCELLED);
                if (!call.IsCancellationRequested()) {
                    Invoke(onFailure, NkError::ErrorCancelRequested.Id);
                }
            } else if (ownership.Success() && cancellation == Cancellation::None) {
                AnalyticTracker::TrackLinkedId("nakama", GetLastReportedNakamaUserId());
                AnalyticTracker::TrackCloudFunnel("cloud_success", NoScreen, "");
                // Must come before the event and the callback, or their receivers could still see
                // the service as not authenticated.
                OnOwnershipClaimed();
                Dispatch(Constants::EVENT_ON_CLOUD_ATTACHED_ORVOID_SUCCESS);
                Invoke(onSuccess);
            } else {
                ReportFailure({"[Cloud save] Cloud failed to set owner after attach orvoid.",
                               Format("Setting the owner after attaching the account failed with error {0}.",
                                      ErrorText(ownership.errorId)),
                               "cloud_fail", CODE_OWNERSHIP_FAILED, Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_FAIL});
                Invoke(onFailure, ownership.errorId);
            }
        } else if (link.errorId == NkError::ErrorAlreadyLinked.Id) {
            // The account exists already, so this device joins it with a relink.
            // AsyncAttachNewDevice reports its own failures and events, which is why only the
            // callbacks are left to do here.
            const int outcome = co_await AsyncAttachNewDevice(token);
            if (outcome == NkError::ErrorOk.Id) {
                Invoke(onSuccess);
            } else if (outcome != NkError::ErrorCancelRequested.Id || !call.IsCancellationRequested()) {
                Invoke(onFailure, outcome);
            }
        } else {
            ReportFailure({"[Cloud save] Cloud failed to attach orvoid.",
                           Format("Attaching the account failed with error {0}.", ErrorText(link.errorId)),
                           "cloud_fail", CODE_LINK_FAILED, Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_FAIL});
            Invoke(onFailure, link.errorId);
        }
    } catch (...) {
        // An exception has no server error to pass on, so the callback receives ErrorUnknown.
        ReportException(std::current_exception(),
                        {"", "", "cloud_fail", CODE_ATTACH_EXCEPTION, Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_FAIL});
        Invoke(onFailure, NkError::ErrorUnknown.Id);
    }
}

// Relinks the device to the existing account and then claims the storage. It returns an NkError id
// and does not throw for a failed call, so AsyncAttachOrvoId can turn the result into one of its
// callbacks.
Task<int> CloudService::AsyncAttachNewDevice(std::string token) {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_ATTACH_NEW_DEVICE_INITIALIZED);
    int outcome = NkError::ErrorUnknown.Id;
    try {
        const StorageResult link = co_await cloudStorageInstance->Link(token, true, call.Options());
        if (WasCancelled(link, call.Source())) {
            LogWrapper::Log(
                "[Cloud save] Cloud failed to link new device. Request Cancelled. Cancellation requested: {0}",
                call.IsCancellationRequested());
            // Both cancellations in this method come back as the same id, whoever caused them and
            // however long the call took. The caller checks its own source to tell whether the
            // game asked.
            outcome = NkError::ErrorCancelRequested.Id;
        } else if (!link.Success()) {
            ReportFailure({"[Cloud save] Cloud failed to link new device.",
                           Format("Linking the device {0} failed with error {1}.", GetDeviceIdentifier(),
                                  ErrorText(link.errorId)),
                           "", CODE_RELINK_FAILED, Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_FAIL});
            outcome = link.errorId;
        } else {
            const StorageResult ownership = co_await cloudStorageInstance->SetOwnership(call.Options());
            if (WasCancelled(ownership, call.Source())) {
                LogWrapper::Log(
                    "[Cloud save] Cloud failed to set owner after link new device. Request Cancelled. "
                    "Cancellation requested: {0}",
                    call.IsCancellationRequested());
                outcome = NkError::ErrorCancelRequested.Id;
            } else if (ownership.Success()) {
                // The claim is recorded before the event for the same reason as in
                // AsyncAttachOrvoId.
                OnOwnershipClaimed();
                Dispatch(Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_SUCCESS);
                outcome = NkError::ErrorOk.Id;
            } else {
                ReportFailure({"[Cloud save] Cloud failed to set owner after link new device.",
                               Format("Setting the owner after linking the device {0} failed with error {1}.",
                                      GetDeviceIdentifier(), ErrorText(ownership.errorId)),
                               "", CODE_NEW_DEVICE_OWNERSHIP_FAILED, Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_FAIL});
                outcome = ownership.errorId;
            }
        }
    } catch (...) {
        ReportException(std::current_exception(),
                        {"", "", "", CODE_NEW_DEVICE_EXCEPTION, Constants::EVENT_ON_CLOUD_LINK_NEW_DEVICE_FAIL});
        outcome = NkError::ErrorUnknown.Id;
    }
    co_return outcome;
}

// The same two steps without a relink: an account that is already linked simply gives false here.
// Failures raise no events and exceptions pass through; success is still tracked and the claim
// recorded.
Task<bool> CloudService::AsyncAttachOrvoIdLite(std::string token) {
    const ServerCallSource call = NewCall();
    bool attached = false;
    const StorageResult link = co_await cloudStorageInstance->Link(token, false, call.Options());
    if (link.Success()) {
        const StorageResult ownership = co_await cloudStorageInstance->SetOwnership(call.Options());
        if (ownership.Success()) {
            AnalyticTracker::TrackLinkedId("nakama", GetLastReportedNakamaUserId());
            AnalyticTracker::TrackCloudFunnel("cloud_success", NoScreen, "");
            OnOwnershipClaimed();
            attached = true;
        }
    }
    co_return attached;
}

// ---- Deleting ----

// Deleting the player's data must not pass as done when the cloud kept it, so the outcome reaches the caller.
Task<bool> CloudService::HardDelete() {
    try {
        if (!cloudStorageInstance) {
            throw Error("The cloud storage has not been set up.");
        }
        // Takes no call options, unlike the other storage calls here, so the shared cancellation
        // source is not handed to it.
        const StorageResult result = co_await cloudStorageInstance->HardDelete();
        // Having no saves counts as deleted, since the player's data is not in the cloud either
        // way. This lets a repeated deletion return true.
        if (result.Success() || result.errorId == NkError::ErrorNoSaves.Id) {
            co_return true;
        }
        ErrorReporting::RecordException(
            "[Cloud save] Hard Delete Failed",
            Format("The cloud refused to delete the save with error {0}.", ErrorText(result.errorId)));
        co_return false;
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(
            "[Cloud save] Hard Delete Exception",
            std::string("Exception caught while attempting a hard delete: ") + error.what());
    }
    co_return false;
}

// ---- Uploading ----

Task<> CloudService::AsyncSaveAllToCloud() {
    const ServerCallSource call = NewCall();
    Dispatch(Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED);
    try {
        // The hashes tell what has to be sent. If A is unchanged, B was edited and C exists only
        // in the cloud, the upload holds B with its new value and C with the empty JSON value, and
        // A is left out.
        const StorageHashesResult catalog =
            co_await cloudStorageInstance->GetStorageCatalog(std::nullopt, call.Options());
        // A cancelled check is only logged: no upload starts and no failure event goes out.
        if (WasCancelled(catalog, call.Source())) {
            LogWrapper::Log("[Cloud save] Failed to save all to the cloud. Request Cancelled.");
        } else if (!IsAccepted(catalog.errorId)) {
            ErrorReporting::RecordException(
                "[Cloud save] Failed to save all to the cloud.",
                Format("Failed to save all to the cloud with error {0}.", ErrorText(catalog.errorId)));
            CutOffPendingCalls();
            DispatchCode(Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA, CODE_SAVE_ALL_FAILED);
        } else {
            Dispatch(Constants::EVENT_ON_CLOUD_CHECK_CLOUD_DATA_SUCCESFULL);
            OrderedMap<std::string, std::string> keysToStore;
            const DatabaseService::Entries persisted = databaseService->GetAllPersistData();
            for (const auto& [key, entry] : persisted) {
                // The registry is bookkeeping of this device and has no place in the cloud.
                if (key == CLOUD_SAVE_FAILED_KEYS_REGISTRY) {
                    continue;
                }
                std::string value = entry->ToJson();
                const std::string* cloudHash = catalog.hashes.TryGet(key);
                // A key goes out if the cloud does not know it or its hash differs. The local
                // value must be hashed with the storage's own function, or unchanged entries would
                // look different and be sent each time.
                if (!cloudHash || *cloudHash != NkStorageInstance::HashLocalValue(value)) {
                    keysToStore[key] = std::move(value);
                }
            }
            // Keys that were removed locally are overwritten with the empty value, so that the old
            // one does not live on in the cloud.
            for (const std::string& key : catalog.hashes.Keys()) {
                if (!persisted.contains(key) && key != CLOUD_SAVE_FAILED_KEYS_REGISTRY) {
                    keysToStore[key] = Constants::EMPTY_JSON_VALUE;
                }
            }
            if (!keysToStore.empty()) {
                // The upload has a call source and failure handling of its own; the source of this
                // method covers only the catalog check.
                co_await AsyncSaveToCloud(keysToStore);
            }
        }
    } catch (...) {
        ReportException(std::current_exception(),
                        {"", "", "", CODE_SAVE_ALL_EXCEPTION, Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA});
    }
}

std::vector<std::string> CloudService::ReadFailedKeysRegistry() {
    return databaseService->Get<std::vector<std::string>>(CLOUD_SAVE_FAILED_KEYS_REGISTRY);
}

// Adds keys to those already stored and leaves out duplicates: a registry of a and b, given b and
// c, becomes a, b and c. Reading the current list first keeps what an earlier failure has put
// there.
void CloudService::AddToFailedKeysRegistry(const std::vector<std::string>& keys) {
    std::vector<std::string> registry = ReadFailedKeysRegistry();
    for (const std::string& key : keys) {
        if (std::ranges::find(registry, key) == registry.end()) {
            registry.push_back(key);
        }
    }
    databaseService->Set(CLOUD_SAVE_FAILED_KEYS_REGISTRY, registry, true);
}

// Adds the keys that failed before and starts the upload. This is not a coroutine, so its body
// runs during the call itself. The caller's map is changed here, but it need not outlive the call,
// because RunKeyedUpload takes a copy.
Task<> CloudService::AsyncSaveToCloud(OrderedMap<std::string, std::string>& keysToStore) {
    for (const std::string& key : ReadFailedKeysRegistry()) {
        // The value is read afresh from the database, since it may have changed after the failed
        // attempt. It also replaces a value that the caller passed for the same key.
        keysToStore[key] = databaseService->GetJsonValue(key);
    }
    // Emptied only after its keys have been merged in. If they fail again, the upload puts them
    // back.
    databaseService->Set(CLOUD_SAVE_FAILED_KEYS_REGISTRY, std::vector<std::string>(), true);
    // Whoever filled the map, the registry itself must not be uploaded.
    keysToStore.erase(CLOUD_SAVE_FAILED_KEYS_REGISTRY);
    return RunKeyedUpload(keysToStore);
}

// Sends the entries batch by batch, one at a time. The map is taken by value so that it lives in
// the coroutine's frame across the awaits and is still there for the catch block.
Task<> CloudService::RunKeyedUpload(OrderedMap<std::string, std::string> keysToStore) {
    const ServerCallSource save = NewCall();
    // Each batch has a source of its own, linked to the upload's; all are released when the upload ends.
    std::vector<ServerCallSource> batches;
    Dispatch(Constants::EVENT_ON_CLOUD_SAVE_TO_CLOUD_INITIALIZED);
    try {
        // A vector gives the batches a fixed order and a position to continue from.
        const Entries entries(keysToStore.begin(), keysToStore.end());
        std::vector<std::string> failedKeys;
        JsonValue failedResults = JsonValue::Array();
        bool ended = false;
        std::size_t next = 0;
        while (next < entries.size() && !ended) {
            const Batch batch = NextBatch(entries, next, MAX_BATCH_SIZE);
            // The reference points into the vector and is valid until the next emplace_back may
            // move the elements. It is therefore used only within this round of the loop.
            const ServerCallSource& batchCall = batches.emplace_back(ServerCallSource::LinkedTo(save));
            const StorageHashesResult result =
                co_await cloudStorageInstance->PostSetToStorage(batch.entries, batchCall.Options());

            // Both states are read after the await, because a cancellation may have come in while
            // the batch was on its way.
            const bool batchCancelled = batchCall.IsCancellationRequested();
            const bool saveCancelled = save.IsCancellationRequested();
            if (result.errorId == NkError::ErrorCancelRequested.Id || batchCancelled || saveCancelled) {
                const double duration = MillisecondsSince(result.startTime);
                // When the upload was cancelled, both flags are set and it ends quietly, even past
                // the time limit. A batch that ran past the limit without that is a timeout: it is
                // recorded, and control goes on to the failure check below, so later batches still
                // get their turn.
                if (duration > TIMEOUT_MILLISECONDS && !(batchCancelled && saveCancelled)) {
                    ErrorReporting::RecordException(
                        "[Cloud save] Failed to save to the cloud - TIMEOUT",
                        Format("Request Cancelled TIMEOUT! Duration ms: {0} This CTS requested {1} parent CTS "
                               "requested {2}",
                               duration, batchCancelled, saveCancelled));
                } else {
                    LogWrapper::Log(
                        "[Cloud save] Failed to save to the cloud - Request Cancelled. This CTS requested "
                        "{0} parent CTS requested {1}",
                        batchCancelled, saveCancelled);
                    // Keeps the closing part from announcing success or failure for an upload that
                    // was called off.
                    ended = true;
                    break;
                }
            }
            // A successful answer without hashes confirms nothing as stored, so its keys are
            // treated as failed too.
            if (!result.Success() || result.hashes.empty()) {
                for (const std::string& key : batch.entries.Keys()) {
                    failedKeys.push_back(key);
                }
                failedResults.Add(JsonValue::Object(
                    {{"error", result.errorId}, {"startTime", result.startTime.ToUnixMilliseconds()}}));
            }
            // The next entry alone exceeds the limit, so `next` could not move and the loop would
            // send empty batches forever. The upload ends here with its own code.
            if (batch.count == 0) {
                ErrorReporting::RecordException("[Cloud save] Registry does not fit batch.",
                                                Format("Registry is bigger than batch size {0}. Current batch: {1}. "
                                                       "Json to be saved: {2}",
                                                       MAX_BATCH_SIZE, batch.size, ToJson(keysToStore)));
                CutOffPendingCalls();
                DispatchCode(Constants::EVENT_ON_CLOUD_SAVE_FAIL, CODE_DOES_NOT_FIT_BATCH);
                ended = true;
                break;
            }
            // Moves on after a failed batch as well; one bad batch does not hold back the rest,
            // and its keys are already noted.
            next += batch.count;
        }
        if (!ended) {
            // One event sums up all batches: a single failed batch makes the whole upload a
            // failure. Only the failed keys go into the registry, so what was stored is not sent
            // again on their account. They are registered before the event, so a listener that
            // saves again at once picks them up.
            if (!failedKeys.empty()) {
                CutOffPendingCalls();
                AddToFailedKeysRegistry(failedKeys);
                ErrorReporting::RecordException(
                    "[Cloud save] Failed to save to the cloud.",
                    "Failed to save to the cloud with errors " + failedResults.Dump() + ".");
                DispatchCode(Constants::EVENT_ON_CLOUD_SAVE_FAIL, CODE_BATCHES_FAILED);
            } else {
                Dispatch(Constants::EVENT_ON_CLOUD_SAVE_SUCCESS);
            }
        }
    } catch (...) {
        ErrorReporting::RecordException(std::current_exception());
        CutOffPendingCalls();
        // After an exception it is not known which batches arrived, so all keys are registered,
        // including those already stored. Sending a key twice costs only traffic, while leaving
        // one out could lose a change.
        AddToFailedKeysRegistry(keysToStore.Keys());
        DispatchCode(Constants::EVENT_ON_CLOUD_SAVE_FATAL_FAIL, CODE_SAVE_EXCEPTION);
    }
}

}  // namespace brinehold
