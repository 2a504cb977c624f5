/*
 * Logs in with, and unlinks, the Custom identity held in the session's AuthenticatingId, calling
 * the client directly for both. Linking goes through the session's UpdateAuth instead, after
 * setting up the client where the client or its session is absent. Unlink can take a second stage,
 * entered when the server refuses to remove the last identity.
 */
#include "server/auth/NkAuthMethodCustom.h"

#include "app/base/LogWrapper.h"
#include "platform/core/Strings.h"
#include "platform/net/game_server/GameServerClient.h"
#include "server/socket/NkPeConnection.h"
#include "server/storage/NkStorageInstance.h"

namespace brinehold {
namespace {

// The retry settings belong to the service as a whole, not to one call: at most 5 retries from a
// base delay of 1 ms. Without a service nothing is set.
void InstallRetries() {
    if (const Ref<INkStorageService> service = NkStorageInstance::ApiInstance()) {
        const auto log = [] { LogWrapper::DebugLog("<color=orange>[NK] Retrying call</color>"); };
        service->SetGlobalRetryConfiguration({.baseDelayMilliseconds = 1, .maxRetries = 5, .listener = log});
    }
}

}  // namespace

Task<Ref<GameServerSession>> NkAuthMethodCustom::Authenticate(Handle<NkStorageSession> session,
                                                              ServerCallOptions options) {
    // HasClient has to come first, since it rules out a null session before the id is read.
    if (!HasClient(session) || Strings::IsBlank(session->AuthenticatingId) ||
        session->IsCanceled(options, "Authenticate()")) {
        co_return nullptr;
    }
    try {
        co_return co_await session->NakamaClientInstance->Authenticate(IdentityKind::Custom, session->AuthenticatingId,
                                                                       options);
    } catch (const OperationCanceledError& error) {
        LogFailure(*session, "OperationCanceledException: ", error);
        co_return nullptr;
    }
}

Task<NkError> NkAuthMethodCustom::Link(Handle<NkStorageSession> session, bool /*relink*/, ServerCallOptions options) {
    if (!session) {
        co_return NkError::ErrorAuthNullSession;
    }
    if (session->IsCanceled(options, "Link()")) {
        co_return NkError::ErrorCancelRequested;
    }
    // A client that has no session yet also takes this path, and the retry settings are installed
    // only here.
    if (!session->NakamaSessionInstance || !session->NakamaClientInstance) {
        session->InitializeNakamaClient(false);
        InstallRetries();
    }
    const NkError result = co_await session->UpdateAuth("Link", false, options);
    if (!result.Success()) {
        session->DLog("Failed to authenticate session in link call", NkStorageSession::LogLevel::Info);
    }
    co_return result;
}

Task<NkError> NkAuthMethodCustom::Unlink(Handle<NkStorageSession> session, ServerCallOptions options) {
    if (!session || !CanUnlink(*session)) {
        co_return NkError::ErrorAuthNullSession;
    }
    try {
        co_await session->NakamaClientInstance->Unlink(session->NakamaSessionInstance, IdentityKind::Custom,
                                                       session->AuthenticatingId, options);
        co_return NkError::ErrorOk;
    } catch (const ApiResponseError& refusal) {
        LogRefusal(*session, "ErrorUnlinkApiException: ", refusal);
        // The last-identity refusal is the one outcome that does not return from within the try
        // statement; it runs on to the deletion below.
        if (!IsLastIdentity(refusal)) {
            co_return NkError::ErrorNakamaAuthApiException;
        }
    } catch (const OperationCanceledError& error) {
        // Handlers are tried in order, so this one must stay above std::exception, which would
        // otherwise report a cancellation as ErrorNakamaAuthException.
        LogFailure(*session, "OperationCanceledException: ", error);
        co_return NkError::ErrorCancelRequested;
    } catch (const std::exception& error) {
        LogFailure(*session, "ErrorUnlinkException: ", error);
        co_return NkError::ErrorNakamaAuthException;
    }
    // Stands outside the handler because C++ forbids co_await inside a catch block. It passes
    // default options, so nothing set in the caller's options applies to the deletion.
    co_return co_await DeleteStoredCollection({});
}

Ref<NkConnection> NkAuthMethodCustom::AssignConnection(Handle<NkStorageSession> session) {
    return MakeRef<NkPeConnection>(session);
}

}  // namespace brinehold
