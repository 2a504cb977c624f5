#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "server/storage/INkStorageService.h"
#include "server/storage/NkStorageInstanceConf.h"
#include "server/storage/StorageResults.h"

namespace brinehold {

/// The face of the cloud storage that the game uses. Making one configures the storage service, which it looks up anew
/// for every operation. Outcomes are `NkError` ids; an operation's task is canceled only if this object dies first.
///
/// The optional callback is called as well as completing the task, except when the operation was canceled beforehand.
class NkStorageInstance : public LifetimeOwner {
public:
    /// The storage service and its session. Both are empty until the service has been registered.
    static Ref<INkStorageService> ApiInstance();
    static Handle<NkStorageSession> CurrentSession();
    /// The session, for a call that cannot go on without one: throws when the service or its session is missing.
    static Handle<NkStorageSession> RequireSession();

    static void Invalidate();
    static void SetRetryConnect(bool retry);
    /// An error id, and the installation's user id as the request header has it.
    static std::pair<int, std::string> SessionMuid();
    static int UseSocketData(bool useSocket);
    /// How often the session's socket has opened; 0 without a session.
    static int SocketOpenings();
    /// The hash that the server gives to this value.
    static std::string HashLocalValue(std::string_view value);

    explicit NkStorageInstance(NkStorageInstanceConf configuration);
    int Initialize(const NkStorageInstanceConf& configuration);

    /// Every operation that started at or before this moment will report `ErrorCallerTimeout`.
    void DropCallbacksAfter(DateTime moment);

    int SetAuthenticatingId(std::string token);
    int SetActiveDeviceNotification(NkActiveDeviceCallback callback);
    int SetConnectStatusNotification(NkConnectStatusCallback callback);
    /// The installation that owned the storage at the last successful read.
    std::string LastGetMistraelUserId() const;
    std::string LastReportedNakamaUser() const;

    Task<StorageResult> Link(std::string token, bool relink, ServerCallOptions options = {},
                             Action<const StorageResult&> callback = {});
    Task<StorageResult> Unlink(std::string token, ServerCallOptions options = {},
                               Action<const StorageResult&> callback = {});

    Task<StorageHashesResult> PostSetToStorage(const OrderedMap<std::string, std::string>& values,
                                               ServerCallOptions options = {},
                                               Action<const StorageHashesResult&> callback = {});
    Task<StorageStatusResult> GetStorageStatus(ServerCallOptions options = {},
                                               Action<const StorageStatusResult&> callback = {});
    Task<StorageHashesResult> GetStorageCatalog(NkKeys keys, ServerCallOptions options = {},
                                                Action<const StorageHashesResult&> callback = {});
    Task<StorageSetResult> GetStorageSet(NkKeys keys, ServerCallOptions options = {},
                                         Action<const StorageSetResult&> callback = {});
    /// Writes "{}" over those of the keys that are stored.
    Task<int> DeleteValues(NkKeys keys, ServerCallOptions options = {});
    Task<StorageResult> HardDelete(ServerCallOptions options = {}, Action<const StorageResult&> callback = {});
    Task<StorageResult> SetOwnership(ServerCallOptions options = {}, Action<const StorageResult&> callback = {});

    NkStorageInstanceConf Setup;
    /// In ticks.
    std::int64_t CallbackTimeCutoff = 0;
    bool EnforceCutoff = true;

private:
    struct LinkOperation;

    Task<StorageResult> RunLink(LinkOperation operation, std::string token, CancellationToken canceller,
                                Action<const StorageResult&> callback);
    Task<NkError> CallAuthMethod(LinkOperation operation, std::string token);

    /// `begin` takes the service and a completion, and starts the service's call.
    template <class Response, class Result, class Begin>
    Task<Result> RunStorageCall(std::string name, CancellationToken canceller, Action<const Result&> callback,
                                Begin begin);
    template <class Response, class Result>
    INkStorageService::Completion<Response> CompletionFor(std::string name, DateTime startTime,
                                                          Action<const Result&> callback);
    NkError ApplyCutoff(const std::string& name, DateTime startTime, NkError error) const;
};

}  // namespace brinehold
