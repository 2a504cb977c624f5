/*
 * Logs in with the session's DeviceId. Linking attaches no further identity: it prepares the
 * client and authenticates the session, whatever the relink flag says. Unlinking sends no request.
 */
#include "server/auth/NkAuthMethodDevice.h"

#include "platform/net/game_server/GameServerClient.h"

namespace brinehold {

Task<Ref<GameServerSession>> NkAuthMethodDevice::Authenticate(Handle<NkStorageSession> session,
                                                              ServerCallOptions options) {
    // HasClient goes first because it also rules out a null session, on which IsCanceled could not
    // be called.
    if (!HasClient(session) || session->IsCanceled(options, "Link()")) {
        co_return nullptr;
    }
    co_return co_await session->NakamaClientInstance->Authenticate(IdentityKind::Device, session->DeviceId, options);
}

Task<NkError> NkAuthMethodDevice::Link(Handle<NkStorageSession> session, bool /*relink*/, ServerCallOptions options) {
    if (session->IsCanceled(options, "Link()")) {
        co_return NkError::ErrorCancelRequested;
    }
    InitializeClient(*session);
    co_return co_await AuthenticateSession(session, options);
}

Task<NkError> NkAuthMethodDevice::Unlink(Handle<NkStorageSession> session, ServerCallOptions options) {
    // Cancellation is the only outcome other than ErrorOk.
    co_return session->IsCanceled(options, "Unlink()") ? NkError::ErrorCancelRequested : NkError::ErrorOk;
}

}  // namespace brinehold
