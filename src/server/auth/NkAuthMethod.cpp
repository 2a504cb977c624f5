/*
 * Supplies the steps that the log-in methods share: testing for a client, preparing and
 * authenticating a session, recognising one special refusal and deleting the stored collection. A
 * step reports failure by its return value and leaves it to the calling method to stop or go on.
 */
#include "server/auth/NkAuthMethod.h"

#include "platform/net/game_server/ApiResponseError.h"
#include "server/socket/NkDefaultConnection.h"
#include "server/storage/NkStorageInstance.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;

constexpr int StatusForbidden = 403;

}  // namespace

Ref<NkConnection> NkAuthMethod::AssignConnection(Handle<NkStorageSession> session) {
    return MakeRef<NkDefaultConnection>(session);
}

// The handle is tested before the client is read through it, so a null session simply gives false.
bool NkAuthMethod::HasClient(const Handle<NkStorageSession>& session) {
    return session && session->NakamaClientInstance;
}

// Takes a reference, so a caller holding a handle has to test it for null first.
bool NkAuthMethod::CanUnlink(const NkStorageSession& session) {
    if (!session.NakamaClientInstance) {
        session.DLog("Called NkStorageInstance.Link with unlink or null session", Info);
        return false;
    }
    return true;
}

NkError NkAuthMethod::InitializeClient(NkStorageSession& session) {
    const NkError result = session.InitializeNakamaClient(false);
    if (!result.Success()) {
        session.DLog("Failed to instantiate or find initialized Nakama client object", Info);
    }
    return result;
}

Task<NkError> NkAuthMethod::AuthenticateSession(Handle<NkStorageSession> session, ServerCallOptions options) {
    const NkError result = co_await session->Authenticate(options);
    if (!result.Success()) {
        session->DLog("Failed to authenticate session", Info);
    }
    co_return result;
}

// Both codes must match: PermissionDenied with a status other than 403 counts as an ordinary
// refusal.
bool NkAuthMethod::IsLastIdentity(const ApiResponseError& refusal) {
    return refusal.grpcCode == GrpcCode::PermissionDenied && refusal.statusCode == StatusForbidden;
}

// The service is looked up at each call; without one, no request is sent and
// ErrorNoServiceInstance is returned.
Task<NkError> NkAuthMethod::DeleteStoredCollection(ServerCallOptions options) {
    const Ref<INkStorageService> service = NkStorageInstance::ApiInstance();
    if (!service) {
        co_return NkError::ErrorNoServiceInstance;
    }
    const Ref<NkRespSimple> response = co_await service->HardDelete({}, options);
    co_return response->Error;
}

void NkAuthMethod::LogRefusal(const NkStorageSession& session, const std::string& prefix,
                              const ApiResponseError& refusal) {
    session.DLog(prefix + NkStorageSession::SafeApiMsg(refusal), Info);
}

void NkAuthMethod::LogFailure(const NkStorageSession& session, const std::string& prefix, const std::exception& error) {
    session.DLog(prefix + error.what(), Info);
}

}  // namespace brinehold
