/*
 * Signs in, links and unlinks with a social token as the account's sole identity, by way of the
 * session's game server client. All three operations check for cancellation before they contact
 * the server, and Unlink turns exceptions from that call into NkError values. Its one special case
 * is the account's last identity, where the stored collection is deleted instead.
 */
#include "server/auth/NkAuthMethodFbOnly.h"

#include "platform/core/Strings.h"
#include "platform/net/game_server/GameServerClient.h"

namespace brinehold {

Task<Ref<GameServerSession>> NkAuthMethodFbOnly::Authenticate(Handle<NkStorageSession> session,
                                                              ServerCallOptions options) {
    // A missing client, a blank id and a cancelled call all give the same null session, so a
    // caller cannot tell them apart.
    if (!HasClient(session) || Strings::IsBlank(session->AuthenticatingId) ||
        session->IsCanceled(options, "Authenticate()")) {
        co_return nullptr;
    }
    co_return co_await session->NakamaClientInstance->Authenticate(IdentityKind::Social, session->AuthenticatingId,
                                                                   options);
}

Task<NkError> NkAuthMethodFbOnly::Link(Handle<NkStorageSession> session, bool /*relink*/, ServerCallOptions options) {
    if (session->IsCanceled(options, "Link()")) {
        co_return NkError::ErrorCancelRequested;
    }
    co_return co_await session->UpdateAuth("Link", true, options);
}

Task<NkError> NkAuthMethodFbOnly::Unlink(Handle<NkStorageSession> session, ServerCallOptions options) {
    if (session->IsCanceled(options, "Unlink()")) {
        co_return NkError::ErrorCancelRequested;
    }
    if (!CanUnlink(*session)) {
        co_return NkError::ErrorAuthNullSession;
    }
    try {
        co_await session->NakamaClientInstance->Unlink(session->NakamaSessionInstance, IdentityKind::Social,
                                                       session->AuthenticatingId, options);
        co_return NkError::ErrorOk;
    } catch (const ApiResponseError& refusal) {
        // For the last identity the handler ends without returning, because co_await is not
        // allowed inside a catch block; the deletion runs after it.
        if (!IsLastIdentity(refusal)) {
            LogRefusal(*session, "ErrorUnlinkApiException: ", refusal);
            co_return NkError::ErrorFbAuthApiException;
        }
    } catch (const std::exception& error) {
        LogFailure(*session, "ErrorUnlinkException: ", error);
        co_return NkError::ErrorFbAuthException;
    }
    co_return co_await DeleteStoredCollection(options);
}

}  // namespace brinehold
