#include "server/session/NkStorageSession.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/device/Preferences.h"
#include "platform/net/Udp.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/auth/NkAuthMethod.h"
#include "server/queues/NkAsyncMessageQueue.h"
#include "server/queues/NkNakamaQueue.h"
#include "server/socket/NkConnection.h"
#include "server/storage/NkRequests.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;

constexpr int IssueLogPort = 5556;
constexpr int SyslogUserFacility = 8;

bool StoredSwitch(const char* key, bool fallback) {
    return Preferences::GetInt(key, fallback ? 1 : 0) != 0;
}

}  // namespace

NkStorageSession::NkStorageSession(bool useSocketData, bool issueLog, bool useQueues)
    : UseSocketData(useSocketData), UseQueues(useQueues), UseIssueLog(issueLog) {
    LoadSwitchableRunInfo();
}

void NkStorageSession::LoadSwitchableRunInfo() {
    try {
        UseSocketData = StoredSwitch(PrefSocketFlag, UseSocketData);
        UseIssueLog = StoredSwitch(PrefIssueFlag, UseIssueLog);
        UseQueues = StoredSwitch(PrefQueueFlag, UseQueues);
    } catch (const std::exception&) {
        // The switches are aids to debugging, and the defaults serve.
    }
}

NkError NkStorageSession::SetMessageRouter(Handle<NkAsyncMessageQueue> queue) {
    NotifyQueue = std::move(queue);
    return NkError::ErrorOk;
}

NkError NkStorageSession::SetTxRouter(Handle<NkNakamaQueue> queue) {
    TxQueue = std::move(queue);
    return NkError::ErrorOk;
}

NkError NkStorageSession::InitializeNakamaClient(bool force) {
    if (NakamaClientInstance && !force) {
        return NkError::ErrorOk;
    }
    if (Strings::IsBlank(NakamaHost)) {
        DLog("No Nakama host specified", Debug);
    }
    if (Strings::IsBlank(NakamaServerKey)) {
        DLog("No Nakama server key specified", Debug);
    }
    DLog("Nakama server set at: " + NakamaHost, Info);
    try {
        NakamaClientInstance =
            MakeRef<GameServerClient>(NakamaSecureFlag ? "https" : "http", NakamaHost, NakamaPort, NakamaServerKey);
        return NkError::ErrorOk;
    } catch (const ApiResponseError& error) {
        DLog("Nakama API exception on client instantiation: " + SafeApiMsg(error), Info);
        return NkError::ErrorNakamaInitApiException.CausedBy(error);
    } catch (const OperationCanceledError& error) {
        DLog(Format("Auth: Session instantiation abort, (TaskCanceledException): {0}", error.what()), Info);
        return NkError::ErrorCancelRequested;
    } catch (const std::exception& error) {
        DLog(Format("Non-nakama exception on client instantiation:: {0}", error.what()), Info);
        return NkError::ErrorNakamaInitException;
    }
}

Task<NkError> NkStorageSession::UpdateAuth(std::string context, bool ignoreConnecting, ServerCallOptions options) {
    const NkError result = co_await EstablishSession(context, ignoreConnecting, options);
    if (result.Success()) {
        Invalid = false;
    }
    DLog(Format("Auth: Exit State : {0} ({1})", result, context), Debug);
    co_return result;
}

Task<NkError> NkStorageSession::EstablishSession(std::string context, bool ignoreConnecting,
                                                 ServerCallOptions options) {
    if (IsCanceled(options, "UpdateAuth()")) {
        co_return NkError::ErrorCancelRequested;
    }
    if (!Strings::IsBlank(context)) {
        DLog("Auth: checking status for " + context, Info);
    }
    if (const NkError created = InitializeNakamaClient(false); !created.Success()) {
        DLog(Format("Auth: Failed to initialize client on UpdateAuth ({0})", context), Info);
        co_return created;
    }
    if (IsCanceled(options, "UpdateAuth() after InitializeNakamaClient")) {
        co_return NkError::ErrorCancelRequested;
    }
    const NkError authenticated = co_await Authenticate(options);
    if (!authenticated.Success()) {
        co_return authenticated;
    }
    if (IsCanceled(options, "UpdateAuth() after Authenticate")) {
        co_return NkError::ErrorCancelRequested;
    }
    if (!ConnectionInstance) {
        DLog(Format("Auth: no socket wrapper, instantiated in context: ({0})", context), Info);
        ConnectionInstance = AuthMethod->AssignConnection(this);
    }
    if (!ConnectionInstance) {
        co_return NkError::ErrorOk;
    }
    co_return co_await ConnectSocket(context, ignoreConnecting, options.canceller);
}

Task<NkError> NkStorageSession::ConnectSocket(std::string context, bool ignoreConnecting, CancellationToken canceller) {
    // The session may be invalidated while the socket connects.
    const Ref<NkConnection> connection = ConnectionInstance;
    try {
        const NkError result = co_await connection->Connect(false, SocketTimeout, canceller);
        if (result == NkError::ErrorSocketConnecting && ignoreConnecting) {
            DLog(Format("Auth: Socket is connecting, return UpdateAuth success anyway as ignoreConnecting true: "
                        "{0} ({1})",
                        result, context),
                 Debug);
            co_return NkError::ErrorOk;
        }
        if (!result.Success()) {
            DLog(Format("Auth: Connection failure for storage socket: {0} ({1})", result, context), Debug);
        }
        co_return result;
    } catch (const OperationCanceledError& error) {
        DLog(Format("Auth: Connect instantiation abort, (TascCanceledException): {0}", error.what()), Info);
        co_return NkError::ErrorCancelRequested;
    } catch (const ApiResponseError& error) {
        DLog("Connect Nakama API exception: " + SafeApiMsg(error), Info);
        co_return NkError::ErrorNakamaRpcApiException.CausedBy(error);
    } catch (const std::exception& error) {
        // A session without a socket still serves calls over HTTP.
        DLog(Format("Connect non-Nakama exception: {0}", error.what()), Info);
        co_return NkError::ErrorOk;
    }
}

Task<NkError> NkStorageSession::Authenticate(ServerCallOptions options) {
    if (IsCanceled(options, "Authenticate")) {
        co_return NkError::ErrorCancelRequested;
    }
    bool needsLogIn = Invalid && !RestoreSession();
    if (NakamaSessionInstance && NakamaSessionInstance->IsExpired()) {
        DLog("Auth: restored session is expired ", Debug);
        needsLogIn = true;
    }
    if (!needsLogIn) {
        co_return CheckSession();
    }
    co_return co_await AuthenticateAnew(options);
}

bool NkStorageSession::RestoreSession() {
    DLog("Auth: Session invalidated: restore and check token.", Debug);
    std::string token = Token;
    if (Strings::IsBlank(token)) {
        DLog("Auth: Attempting to restore saved Preferences token.", Debug);
        token = Preferences::GetString(PrefKeyName);
    }
    if (Strings::IsBlank(token)) {
        DLog("Auth: Reloaded token is null or empty: cannot restore session.", Debug);
        return false;
    }
    DLog("Auth: Attempting to restore Nakama client from persistent JWT.", Debug);
    NakamaSessionInstance = GameServerSession::Restore(token);
    if (!NakamaSessionInstance) {
        DLog("Auth: Could not restore session from persistent JWT", Debug);
        return false;
    }
    DLog("Auth:  Session loaded from persistent JWT", Debug);
    return true;
}

Task<NkError> NkStorageSession::AuthenticateAnew(ServerCallOptions options) {
    DLog("Auth: Calling provided Authenticate method", Debug);
    try {
        const Ref<NkAuthMethod> method = AuthMethod;
        NakamaSessionInstance = co_await method->Authenticate(this, options);
    } catch (const ApiResponseError& error) {
        co_return NkError::ErrorNakamaAuthApiException.CausedBy(error);
    } catch (const OperationCanceledError& error) {
        DLog(Format("Auth: Session instantiation abort, (TascCanceledException): {0}", error.what()), Info);
        co_return NkError::ErrorCancelRequested;
    } catch (const std::exception& error) {
        DLog(Format("Auth: Session instantiation failure, non api exception: {0}", error.what()), Info);
        co_return NkError::ErrorNakamaAuthException;
    }
    const NkError result = CheckSession();
    if (result.Success()) {
        Token = NakamaSessionInstance->AuthToken();
        // Only the player's own user can read the preferences file.
        Preferences::SetString(PrefKeyName, Token);
    }
    co_return result;
}

NkError NkStorageSession::CheckSession() const {
    if (!NakamaSessionInstance) {
        DLog("Auth: Authentication failed with null ISession", Debug);
        return NkError::ErrorAuthNullSession;
    }
    if (Strings::IsBlank(NakamaSessionInstance->AuthToken())) {
        DLog("Auth: Authentication failed with no returned token", Debug);
        return NkError::ErrorNoJwt;
    }
    return NkError::ErrorOk;
}

void NkStorageSession::Invalidate() {
    Invalid = true;
    NakamaSessionInstance = {};
    Token.clear();
    if (ConnectionInstance && ConnectionInstance->Socket) {
        std::exchange(ConnectionInstance, {})->Disconnect();
    }
}

Task<NkResp> NkStorageSession::RpcCallEx(std::string name, std::string jsonPayload, ServerCallOptions options) {
    const int length = Strings::Utf16Length(jsonPayload);
    if (TxQueue) {
        DLog(Format("Posting to queue: {0} payload length {1}", name, length), Debug);
        return TxQueue->EnequeRpc(this, std::move(name), std::move(jsonPayload), std::move(options));
    }
    DLog(Format("Executing unqueued: {0} payload length {1}", name, length), Debug);
    return RpcCall(std::move(name), std::move(jsonPayload), std::move(options));
}

Task<NkResp> NkStorageSession::RpcCall(std::string name, std::string jsonPayload, ServerCallOptions options) {
    if (IsCanceled(options, "RpcCall")) {
        co_return NkResp(NkError::ErrorCancelRequested);
    }
    if (!NakamaClientInstance) {
        DLog(Format("NkStorageSession.RpcCall({0}) invoked with null IClient.", name), Debug);
        co_return NkResp();
    }
    const NkError authenticated = co_await UpdateAuth(name, true, options);
    if (!authenticated.Success()) {
        co_return NkResp(authenticated);
    }
    try {
        std::string payload = co_await SendRpc(name, std::move(jsonPayload), options);
        if (Strings::IsBlank(payload)) {
            co_return NkResp();
        }
        co_return NkResp(std::move(payload), NkError::ErrorOk);
    } catch (const SocketError& error) {
        DLog(Format("NkSession.RpcCall(http) Socket Exception: {0}", error.what()), Info);
        co_return NkResp(NkError::ErrorNakamaSocketConnect);
    } catch (const OperationCanceledError& error) {
        DLog(Format("Auth: Session instantiation abort, (TascCanceledException): {0}", error.what()), Info);
        co_return NkResp(NkError::ErrorCancelRequested);
    } catch (const ApiResponseError& error) {
        DLog("NkSession.RpcCall Nakama API exception: " + SafeApiMsg(error), Info);
        co_return NkResp(NkError::ErrorNakamaRpcApiException.CausedBy(error));
    } catch (const std::exception& error) {
        DLog(Format("NkSession.RpcCall non-Nakama exception: {0}", error.what()), Info);
        co_return NkResp(NkError::ErrorNakamaRpcException);
    }
}

Task<std::string> NkStorageSession::SendRpc(std::string name, std::string jsonPayload, ServerCallOptions options) {
    if (UseSocketData && ConnectionInstance) {
        return ConnectionInstance->Socket->Rpc(std::move(name), std::move(jsonPayload));
    }
    return NakamaClientInstance->Rpc(NakamaSessionInstance, std::move(name), std::move(jsonPayload), options);
}

bool NkStorageSession::IsCanceled(const ServerCallOptions& options, const std::string& stage) const {
    if (!options.canceller.IsCancellationRequested()) {
        return false;
    }
    DLog("ErrorCancelRequested " + stage, Debug);
    return true;
}

void NkStorageSession::DLog(const std::string& message, LogLevel level) const {
    IssueLog(message, level);
    if (LoggingLevel < level) {
        return;
    }
    try {
        Invoke(DiagnosticOut, message);
    } catch (const std::exception&) {
        // A broken log must not break the call that wrote to it.
    }
}

void NkStorageSession::IssueLog(const std::string& message, LogLevel level) const {
    if (!UseIssueLog || Strings::IsBlank(IssueLogTarget)) {
        return;
    }
    const bool hasUser = RequestHeader && !Strings::IsBlank(RequestHeader->MistraelUserId);
    Udp::Send(IssueLogTarget, IssueLogPort,
              Format("<{0}>{1} {2} {3}", static_cast<int>(level) + SyslogUserFacility,
                     Time::UtcNow().ToString("MMM dd hh:mm:ss"), hasUser ? RequestHeader->MistraelUserId : "[No MUID]",
                     message));
}

std::string NkStorageSession::MD5(std::string_view text) {
    return Encoding::ToHex(Crypto::Md5(text));
}

std::string NkStorageSession::SafeMsg(const std::exception_ptr& exception) {
    if (!exception) {
        return "(exception is null)";
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string NkStorageSession::SafeApiMsg(const ApiResponseError& exception) {
    if (std::string_view(exception.what()).empty()) {
        return "(nakama api raised but exception or message is null)";
    }
    return Format("{0} GrpcStatusCode = {1} StatusCode {2}", exception.what(), exception.grpcCode,
                  exception.statusCode);
}

}  // namespace brinehold
