#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/async/Task.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/net/game_server/ServerCallOptions.h"
#include "server/session/NkResp.h"
#include "server/socket/NkStorageMessage.h"

namespace brinehold {

class GameServerClient;
class GameServerSession;
class NkAsyncMessageQueue;
class NkAuthMethod;
class NkConnection;
class NkNakamaQueue;
struct NkReqCall;

/// The game's one session with the game server: the client, the log-in and the socket. Every call renews whichever of
/// them is missing, and reports trouble with the network, the server or the log-in as an `NkError`.
class NkStorageSession : public LifetimeOwner {
public:
    enum class LogLevel { None = 0, Runtime = 1, Info = 2, Debug = 3 };

    static constexpr char PrefKeyName[] = "orvo.nakama.session";
    static constexpr char PrefSocketFlag[] = "orvo.nakama.sockets";
    static constexpr char PrefIssueFlag[] = "orvo.nakama.issuelog";
    static constexpr char PrefQueueFlag[] = "orvo.nakama.queues";
    static constexpr int SocketTimeout = 10000;
    /// The API version that the debug cluster switches send.
    static constexpr char MagicLogVersion[] = "7c1f52de-9b04-4a6e-8d37-e05a2c6b91f4";

    NkStorageSession(bool useSocketData, bool issueLog, bool useQueues);

    /// Lets the stored preferences override the three switches.
    void LoadSwitchableRunInfo();
    NkError SetMessageRouter(Handle<NkAsyncMessageQueue> queue);
    NkError SetTxRouter(Handle<NkNakamaQueue> queue);

    NkError InitializeNakamaClient(bool force);
    /// Logs in and connects the socket: the only way in which the session becomes valid.
    Task<NkError> UpdateAuth(std::string context, bool ignoreConnecting = false, ServerCallOptions options = {});
    /// Restores the log-in from the stored token, or else obtains one through the authentication method.
    Task<NkError> Authenticate(ServerCallOptions options = {});
    /// Drops the log-in and the socket. The stored token stays.
    void Invalidate();

    /// Calls a server function, through the transmit queue when there is one. A blank answer is `ErrorUnknown`.
    Task<NkResp> RpcCallEx(std::string name, std::string jsonPayload, ServerCallOptions options = {});
    Task<NkResp> RpcCall(std::string name, std::string jsonPayload, ServerCallOptions options = {});

    /// No line may hold a token.
    void DLog(const std::string& message, LogLevel level) const;
    void IssueLog(const std::string& message, LogLevel level) const;
    static void QLog(const std::string& /*message*/) {}
    /// Logs the stage at which a cancellation is noticed.
    bool IsCanceled(const ServerCallOptions& options, const std::string& stage) const;

    /// In lower-case hexadecimal.
    static std::string MD5(std::string_view text);
    static std::string SafeMsg(const std::exception_ptr& exception);
    static std::string SafeApiMsg(const ApiResponseError& exception);

    /// The account token, or the social token, that the authentication method logs in with.
    std::string AuthenticatingId;
    std::string DeviceId;
    std::string NakamaHost;
    int NakamaPort = 0;
    std::string NakamaServerKey;
    bool NakamaSecureFlag = false;
    Ref<GameServerClient> NakamaClientInstance;
    Ref<GameServerSession> NakamaSessionInstance;
    Ref<NkConnection> ConnectionInstance;
    Ref<NkReqCall> RequestHeader;
    Action<const std::string&> DiagnosticOut;
    bool RejectDuplicates = false;
    std::string LastReportedOwner;
    std::string LastReportedNakamaUser;
    NkActiveDeviceCallback ActiveDeviceNotification;
    NkConnectStatusCallback ConnectStatusNotification;
    LogLevel LoggingLevel = LogLevel::Debug;
    /// The last hash that the server returned for each stored key.
    std::unordered_map<std::string, std::string> UploadHashes;
    Ref<NkAuthMethod> AuthMethod;
    Handle<NkAsyncMessageQueue> NotifyQueue;
    Handle<NkNakamaQueue> TxQueue;
    bool Invalid = true;
    /// How often a socket of this session has opened. The server reports the state of the storage as each one opens.
    int SocketOpenings = 0;
    bool UseSocketData;
    bool UseQueues;
    bool UseIssueLog;
    std::string Token;
    /// The random part of the wait before a reconnect, in seconds; the upper end is left out.
    int MinReconnect = 5;
    int MaxReconnect = 20;
    int MaxBackoffIntervals = 4;
    int MaxReconnectCount = 300;
    /// The host that receives the issue log. None is deployed, so nothing is sent.
    std::string IssueLogTarget;

private:
    Task<NkError> EstablishSession(std::string context, bool ignoreConnecting, ServerCallOptions options);
    Task<NkError> ConnectSocket(std::string context, bool ignoreConnecting, CancellationToken canceller);
    Task<NkError> AuthenticateAnew(ServerCallOptions options);
    Task<std::string> SendRpc(std::string name, std::string jsonPayload, ServerCallOptions options);
    bool RestoreSession();
    NkError CheckSession() const;
};

}  // namespace brinehold
