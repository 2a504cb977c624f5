/*
 * Owns the game-server session and runs the storage calls on it. The setters write their values
 * into Session, where later calls find them. The five storage calls differ in their
 * StorageFunction and request and share CallStorage, which sends the request, reads the answer,
 * hands it to the completion and notes who was reported. Failures of the RPC travel in the
 * response's Error and not as exceptions, so a caller has to test Success before it uses the
 * content.
 */
#include "server/storage/NkStorageService.h"

#include <exception>
#include <utility>

#include "platform/async/Tasks.h"
#include "platform/core/Format.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerClient.h"
#include "server/queues/NkAsyncMessageQueue.h"
#include "server/queues/NkNakamaQueue.h"
#include "server/session/NkCluster.h"
#include "server/session/NkSdkVersion.h"
#include "server/socket/NkConnection.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;

/// What tells one of the five storage calls from the others.
struct StorageFunction {
    const char* rpcName;
    const char* logPrefix;
    // The errors are references to constants that live as long as the program, so CallStorage can
    // copy this struct into its coroutine freely.
    const NkError& rpcError;
    const NkError& callbackError;
};

constexpr StorageFunction WriteFunction{"ST_WriteCollection", "Write Collection", NkError::ErrorWriteCollectionRpc,
                                        NkError::ErrorWriteCollectionCallback};
constexpr StorageFunction GetFunction{"ST_GetCollection", "Get Collection", NkError::ErrorGetCollectionRpc,
                                      NkError::ErrorGetCollectionCallback};
constexpr StorageFunction InfoFunction{"ST_GetCollectionInfo", "Get Collection Info", NkError::ErrorGetCollectionRpc,
                                       NkError::ErrorGetCollectionCallback};
constexpr StorageFunction OwnFunction{"ST_OwnCollection", "Own Collection", NkError::ErrorOwnCollectionRpc,
                                      NkError::ErrorOwnCollectionCallback};
constexpr StorageFunction DeleteFunction{"ST_DelCollection", "Delete Collection", NkError::ErrorOwnCollectionRpc,
                                         NkError::ErrorHardDeleteCallback};

// Adds the server's hashes to what the session already knows, which AddCollectionFile uses to
// recognize a value that was uploaded before. Blank keys and hashes are skipped, and keys that are
// not in this response keep their old hash.
void RememberHashes(NkStorageSession& session, const NkRespWrite& response) {
    if (!response.Content) {
        return;
    }
    for (const auto& [key, hash] : response.Content->Records) {
        if (!Strings::IsBlank(key) && !Strings::IsBlank(hash)) {
            session.UploadHashes[key] = hash;
        }
    }
}

// Sets the response's error from the first level that has something to say: the RPC itself, then
// an empty body, then the error code in the parsed header. Exceptions from parsing are left to
// CallStorage, which turns them into the function's rpcError.
template <class Response>
void ReadAnswer(NkStorageSession& session, const NkResp& answer, Response& response) {
    if (!answer.Success()) {
        response.Error = answer.Error;
        return;
    }
    if (Strings::IsBlank(answer.RpcJson)) {
        response.Error = NkError::ErrorEmptyResponseJson;
        return;
    }
    response.RpcJson = answer.RpcJson;
    PopulateFromJson(response, JsonValue::Parse(answer.RpcJson));
    response.Error = NkError::FromId(response.Call->ErrorCode);
    // Only a write says what the server now holds after an upload, so the other responses leave
    // UploadHashes alone.
    if constexpr (std::is_same_v<Response, NkRespWrite>) {
        RememberHashes(session, response);
    }
}

// With a NotifyQueue the completion is handed over to run from there, and CallbackResult is not
// set. Without one it runs at once and its return value is kept.
template <class Response>
void RunCompletion(NkStorageSession& session, const StorageFunction& function, const Ref<Response>& response,
                   const INkStorageService::Completion<Response>& completion) {
    try {
        if (session.NotifyQueue) {
            // Captures copies, so the completion and the response stay alive until the queue gets
            // to them.
            session.NotifyQueue->Enqueue([completion, response] { completion(*response); });
        } else {
            response->CallbackResult = completion(*response);
        }
    } catch (const std::exception& error) {
        // Overwrites the outcome of the RPC: a call that succeeded on the server is reported as
        // failed if its completion throws.
        response->Error = function.callbackError;
        session.DLog(
            Format("{0} exception on user supplied completion callback: {1}", function.logPrefix, error.what()), Info);
    }
}

// Meant for successful responses, whose Call header ReadAnswer has already read. Reads and info
// calls also name an owner; the content of a write has no such member and a simple response has no
// content, so these update just the user.
template <class Response>
void RememberIdentities(NkStorageSession& session, const Response& response) {
    session.LastReportedNakamaUser = response.Call->NakamaId;
    if constexpr (requires { response.Content->MistraelUserId; }) {
        if (response.Content) {
            session.LastReportedOwner = response.Content->MistraelUserId;
        }
    }
}

// Everything but the session is taken by value, so that it lives in the coroutine across the wait.
// Cancellation, a request without a header and a failed RPC all end up as an error in the
// response, and the response itself is never empty.
template <class Response, class Request>
Task<Ref<Response>> CallStorage(Handle<NkStorageSession> session, StorageFunction function, Request request,
                                INkStorageService::Completion<Response> completion, ServerCallOptions options) {
    const auto response = MakeRef<Response>();
    if (options.canceller.IsCancellationRequested()) {
        response->Error = NkError::ErrorCancelRequested;
    } else if (!request.Call) {
        response->Error = NkError::ErrorApplicationInfo;
    } else {
        // Covers building the JSON and reading the answer as well as the call, so an exception in
        // any of them gives the same rpcError.
        try {
            const NkResp answer = co_await session->RpcCallEx(function.rpcName, request.ToJson(), options);
            ReadAnswer(*session, answer, *response);
        } catch (const std::exception& error) {
            session->DLog(Format("{0} exception on RPC call: {1}", function.logPrefix, error.what()), Info);
            response->Error = function.rpcError;
        }
    }
    // Stands after the branches so that the completion also hears of canceled and refused calls.
    if (completion) {
        RunCompletion(*session, function, response, completion);
    }
    // Tested after the completion, which may have changed the error. If the completion runs at
    // once and replaces success with ErrorCallerTimeout, the identities are not updated.
    if (response->Success()) {
        RememberIdentities(*session, *response);
    }
    co_return response;
}

}  // namespace

// The session starts with queues on and socket data off; UseSocket can switch the latter later.
// The routers are set here, before any caller can get hold of the session.
NkStorageService::NkStorageService()
    : AbstractService("Orvanto.Framework.Services.NkStorageService"),
      Session(/*useSocketData=*/false, /*issueLog=*/false, /*useQueues=*/true) {
    if (Session.UseQueues) {
        Session.SetMessageRouter(NkAsyncMessageQueue::Instance());
        Session.SetTxRouter(NkNakamaQueue::Instance());
    }
}

// An empty method is refused and the one in place stays.
NkError NkStorageService::SetAuthMethod(Ref<NkAuthMethod> authMethod) {
    if (!authMethod) {
        return NkError::ErrorAuthNullSession;
    }
    Session.AuthMethod = std::move(authMethod);
    return NkError::ErrorOk;
}

// Stores any token as it is. Link and Unlink pass theirs through here before the authentication
// method runs.
NkError NkStorageService::SetAuthToken(std::string token) {
    Session.AuthenticatingId = std::move(token);
    StorageLog("Auth token set", Debug);
    return NkError::ErrorOk;
}

NkError NkStorageService::SetDeviceId(std::string deviceId) {
    Session.DeviceId = std::move(deviceId);
    return NkError::ErrorOk;
}

// Checks everything before it changes anything, so a refused call, for example with port 0, leaves
// the previous server settings whole.
NkError NkStorageService::SetServerInfo(std::string serverName, int port, std::string serverKey, bool isHttps) {
    if (Strings::IsBlank(serverName) || Strings::IsBlank(serverKey) || port <= 0) {
        return NkError::ErrorIllegalParameter;
    }
    Session.NakamaHost = std::move(serverName);
    Session.NakamaPort = port;
    Session.NakamaServerKey = std::move(serverKey);
    Session.NakamaSecureFlag = isHttps;
    return NkError::ErrorOk;
}

// Goes through SetServerInfo, so a cluster with a blank address, a blank key or no positive port
// is refused there.
NkError NkStorageService::LoadNamedCluster(const std::string& clusterName, const std::string& definitions) {
    const NkCluster cluster(clusterName, definitions);
    return SetServerInfo(cluster.Url, cluster.Port, cluster.Key, cluster.Secure);
}

// Replaces the whole header, with a new ClientTxId on each call. The result is the verdict of
// Validate on the header that has just been put in place.
NkError NkStorageService::SetApplicationInfo(std::string apiVersion, std::string appId, std::string appVersion,
                                             std::string platform, std::string mistraelUserId) {
    Session.RequestHeader = MakeRef<NkReqCall>(NkReqCall{.ApiVersion = std::move(apiVersion),
                                                         .AppId = std::move(appId),
                                                         .AppVersion = std::move(appVersion),
                                                         .Platform = std::move(platform),
                                                         .SdkVersion = Version(),
                                                         .MistraelUserId = std::move(mistraelUserId),
                                                         .ClientTxId = Guid::NewGuid().ToString()});
    return Session.RequestHeader->Validate();
}

// Acts on an existing connection. Without one nothing is stored, and the result is still ErrorOk.
NkError NkStorageService::SetRetryConnect(bool retry) {
    if (Session.ConnectionInstance) {
        Session.ConnectionInstance->RetrySocketConnect = retry;
    }
    return NkError::ErrorOk;
}

NkError NkStorageService::SetReconnects(int shortest, int longest, int count) {
    Session.MinReconnect = shortest;
    Session.MaxReconnect = longest;
    Session.MaxReconnectCount = count;
    return NkError::ErrorOk;
}

NkError NkStorageService::SetDuplicateFilter(bool rejectDuplicates) {
    Session.RejectDuplicates = rejectDuplicates;
    return NkError::ErrorOk;
}

NkError NkStorageService::UseSocket(bool useSocket) {
    Session.UseSocketData = useSocket;
    return NkError::ErrorOk;
}

// Needs the client to exist already; before that the configuration is not kept.
void NkStorageService::SetGlobalRetryConfiguration(RetryConfiguration configuration) {
    if (Session.NakamaClientInstance) {
        Session.NakamaClientInstance->globalRetryConfiguration = std::move(configuration);
    }
}

// An empty log keeps the current output, so this can also be used to change just the level.
NkError NkStorageService::SetDiagnosticLog(NkStorageSession::LogLevel level, Action<const std::string&> log) {
    Session.LoggingLevel = level;
    if (log) {
        Session.DiagnosticOut = std::move(log);
    }
    return NkError::ErrorOk;
}

NkError NkStorageService::SetActiveDeviceNotification(NkActiveDeviceCallback callback) {
    Session.ActiveDeviceNotification = std::move(callback);
    return NkError::ErrorOk;
}

NkError NkStorageService::SetConnectStatusNotification(NkConnectStatusCallback callback) {
    Session.ConnectStatusNotification = std::move(callback);
    return NkError::ErrorOk;
}

std::string NkStorageService::Version() const {
    return NkSdkVersion::Version;
}

// Points at a member of this service, so the handle is not empty, and the session does not outlive
// the service.
Handle<NkStorageSession> NkStorageService::GetSession() {
    return &Session;
}

void NkStorageService::StorageLog(const std::string& message, NkStorageSession::LogLevel level) const {
    Session.DLog(message, level);
}

// Goes through TxQueue when the session has one, and otherwise straight to the session, where
// ignoreConnecting and the options play no part. It is not a coroutine, so the early answer has to
// be wrapped in a finished task.
Task<NkError> NkStorageService::UpdateAuth(std::string context, bool ignoreConnecting, ServerCallOptions options) {
    if (options.canceller.IsCancellationRequested()) {
        return Tasks::FromResult(NkError::ErrorCancelRequested);
    }
    if (Session.TxQueue) {
        return Session.TxQueue->EnqueueUpdateAuth(&Session, std::move(context), ignoreConnecting, std::move(options));
    }
    return Session.UpdateAuth(std::move(context));
}

NkReqWrite::Collection NkStorageService::BeginCollection() const {
    return {};
}

// Puts one entry into the collection, or leaves the collection unchanged and says why. A key that
// is already there gets the new value.
NkError NkStorageService::AddCollectionFile(NkReqWrite::Collection& collection, const std::string& key,
                                            const std::string& value, bool compressed, bool isPublic) const {
    if (Strings::IsBlank(key) || Strings::IsBlank(value)) {
        return NkError::ErrorIllegalParameter;
    }
    // The key and value are trimmed for the comparison only. If UploadHashes has the MD5 of "1"
    // under "a", then adding " 1 " for "a" is refused as a duplicate while RejectDuplicates is on,
    // and "2" is accepted.
    const auto uploaded = Session.UploadHashes.find(Strings::Trim(key));
    if (Session.RejectDuplicates && uploaded != Session.UploadHashes.end() &&
        uploaded->second == NkStorageSession::MD5(Strings::Trim(value))) {
        return NkError::ErrorAddCollectionHash;
    }
    collection[key] = {.Key = key, .Value = value, .PublicFlag = isPublic, .Compressed = compressed};
    return NkError::ErrorOk;
}

// The type of the completion decides the response type in CallStorage, and with it that the
// returned hashes are remembered.
Task<Ref<NkRespWrite>> NkStorageService::WriteCollection(const NkReqWrite::Collection& collection, bool userData,
                                                         Completion<NkRespWrite> completion,
                                                         ServerCallOptions options) {
    return CallStorage(&Session, WriteFunction, NkReqWrite(&Session, userData, collection), completion, options);
}

Task<Ref<NkRespGet>> NkStorageService::GetCollection(NkReqGet::GetContent query, Completion<NkRespGet> completion,
                                                     ServerCallOptions options) {
    return CallStorage(&Session, GetFunction, NkReqGet(&Session, std::move(query)), completion, options);
}

// Needs no query, as it asks about the storage as a whole.
Task<Ref<NkRespGetInfo>> NkStorageService::GetCollectionInfo(Completion<NkRespGetInfo> completion,
                                                             ServerCallOptions options) {
    return CallStorage(&Session, InfoFunction, NkReqSimple(&Session), completion, options);
}

Task<Ref<NkRespSimple>> NkStorageService::SetStorageOwnership(Completion<NkRespSimple> completion,
                                                              ServerCallOptions options) {
    return CallStorage(&Session, OwnFunction, NkReqSimple(&Session), completion, options);
}

// Builds the same kind of request as SetStorageOwnership; the function name alone makes it a
// deletion, so the two constants must not be mixed up.
Task<Ref<NkRespSimple>> NkStorageService::HardDelete(Completion<NkRespSimple> completion, ServerCallOptions options) {
    return CallStorage(&Session, DeleteFunction, NkReqSimple(&Session), completion, options);
}

}  // namespace brinehold
