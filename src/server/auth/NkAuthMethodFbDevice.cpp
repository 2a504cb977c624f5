/*
 * Logs in by device id and attaches a Social identity to the account. Link runs in stages, each
 * only if the one before succeeded: prepare the client, move the device when relinking,
 * authenticate, then link. The move leaves the new account's token in the session and the
 * preferences for the authentication that follows. Unlink authenticates first and then removes the
 * Social identity.
 */
#include "server/auth/NkAuthMethodFbDevice.h"

#include "platform/core/Guid.h"
#include "platform/device/Preferences.h"
#include "platform/net/game_server/GameServerClient.h"

namespace brinehold {
namespace {

/// What is logged and returned when one step of moving a device is refused, or fails in another way.
struct StepErrors {
    // The refusal pair serves an ApiResponseError, the failure pair any other std::exception. The
    // prefixes are bare pointers, so they must point to text that outlives the step, such as
    // string literals.
    const char* refusalPrefix;
    NkError refusalError;
    const char* failurePrefix;
    NkError failureError;
};

}  // namespace

Task<Ref<GameServerSession>> NkAuthMethodFbDevice::Authenticate(Handle<NkStorageSession> session,
                                                                ServerCallOptions options) {
    if (!HasClient(session) || session->IsCanceled(options, "Authenticate()")) {
        co_return nullptr;
    }
    co_return co_await session->NakamaClientInstance->Authenticate(IdentityKind::Device, session->DeviceId, options);
}

Task<NkError> NkAuthMethodFbDevice::Link(Handle<NkStorageSession> session, bool relink, ServerCallOptions options) {
    if (session->IsCanceled(options, "Link()")) {
        co_return NkError::ErrorCancelRequested;
    }
    NkError result = InitializeClient(*session);
    // One result is carried through the stages. If the move returns ErrorDeviceUnlinkException,
    // for example, authentication is skipped and the caller gets that same code.
    if (result.Success() && relink) {
        result = co_await MoveDeviceToSocialAccount(session, options);
    }
    if (result.Success()) {
        result = co_await AuthenticateSession(session, options);
    }
    if (!result.Success()) {
        co_return result;
    }
    try {
        co_await session->NakamaClientInstance->Link(session->NakamaSessionInstance, IdentityKind::Social,
                                                     session->AuthenticatingId, options);
        co_return NkError::ErrorOk;
    } catch (const ApiResponseError& refusal) {
        // An identity that is already linked gets its own code and no log line, so the caller can
        // tell it from other refusals.
        if (refusal.grpcCode == GrpcCode::AlreadyExists) {
            co_return NkError::ErrorAlreadyLinked;
        }
        LogRefusal(*session, "ErrorLinkFbApiException: ", refusal);
        co_return NkError::ErrorLinkFbApiException;
    } catch (const std::exception& error) {
        LogFailure(*session, "ErrorLinkFbException: ", error);
        co_return NkError::ErrorLinkFbException;
    }
}

Task<NkError> NkAuthMethodFbDevice::MoveDeviceToSocialAccount(Handle<NkStorageSession> session,
                                                              ServerCallOptions options) {
    session->DLog("Calling AttachFb with new owner = true", NkStorageSession::LogLevel::Debug);
    const Ref<GameServerClient> client = session->NakamaClientInstance;
    // Keeps hold of the account being left, because the steps below act on both accounts and the
    // session is invalidated at the end.
    const Ref<GameServerSession> oldAccount = session->NakamaSessionInstance;
    // Rewritten before each later call, so the two handlers at the end report whichever call was
    // under way. A refusal while the device id is being unlinked, for example, returns
    // ErrorDeviceUnlinkApiException.
    StepErrors step{"ErrorFbAuthApiException: ", NkError::ErrorFbAuthApiException,
                    "ErrorFbAuthException: ", NkError::ErrorFbAuthException};
    try {
        // Comes before any change to the old account, so a failed social log-in leaves that
        // account's identities as they were.
        const auto newAccount = co_await client->Authenticate(IdentityKind::Social, session->AuthenticatingId, options);

        // The old account must keep an identity, so it gets a made-up one first.
        step = {"ErrorDeviceLinkApiException: ", NkError::ErrorDeviceLinkApiException,
                "ErrorDeviceLinkException: ", NkError::ErrorDeviceLinkException};
        co_await client->Link(oldAccount, IdentityKind::Device, Guid::NewGuid().ToString(), options);

        step = {"ErrorDeviceUnlinkApiException: ", NkError::ErrorDeviceUnlinkApiException,
                "ErrorDeviceUnlinkException: ", NkError::ErrorDeviceUnlinkException};
        // The device id has to leave the old account before it can be linked to the new one, as an
        // identity belongs to one account at a time.
        co_await client->Unlink(oldAccount, IdentityKind::Device, session->DeviceId, options);

        step = {"ErrorLinkDeviceApiException: ", NkError::ErrorLinkDeviceApiException,
                "ErrorLinkDevceExceptionn: ", NkError::ErrorLinkDevceException};
        co_await client->Link(newAccount, IdentityKind::Device, session->DeviceId, options);

        // Otherwise the log-in that follows would restore the account that the device has just left.
        session->Invalidate();
        // Session and preferences get the same token, so both stand for the new account.
        session->Token = newAccount->AuthToken();
        Preferences::SetString(NkStorageSession::PrefKeyName, session->Token);
        co_return NkError::ErrorOk;
    } catch (const ApiResponseError& refusal) {
        LogRefusal(*session, step.refusalPrefix, refusal);
        co_return step.refusalError;
    } catch (const std::exception& error) {
        LogFailure(*session, step.failurePrefix, error);
        co_return step.failureError;
    }
}

Task<NkError> NkAuthMethodFbDevice::Unlink(Handle<NkStorageSession> session, ServerCallOptions options) {
    if (session->IsCanceled(options, "Unlink()")) {
        co_return NkError::ErrorCancelRequested;
    }
    // The unlink request needs an authenticated session, so a failure here is returned unchanged
    // and no request is sent.
    const NkError authenticated = co_await session->UpdateAuth("unlink", true, options);
    if (!authenticated.Success()) {
        co_return authenticated;
    }
    try {
        co_await session->NakamaClientInstance->Unlink(session->NakamaSessionInstance, IdentityKind::Social,
                                                       session->AuthenticatingId, options);
        co_return NkError::ErrorOk;
    } catch (const ApiResponseError& refusal) {
        // Here the last identity stays linked and the caller is told so by ErrorLastLinkedDevice;
        // the custom method answers the same refusal by deleting the stored collection.
        if (IsLastIdentity(refusal)) {
            co_return NkError::ErrorLastLinkedDevice;
        }
        LogRefusal(*session, "ErrorUnlinkFbApiException: ", refusal);
        co_return NkError::ErrorUnlinkFbApiException;
    } catch (const std::exception& error) {
        LogFailure(*session, "ErrorUnlinkFbException: ", error);
        co_return NkError::ErrorUnlinkFbException;
    }
}

}  // namespace brinehold
