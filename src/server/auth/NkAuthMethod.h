#pragma once

#include <string>

#include "server/session/NkStorageSession.h"

namespace brinehold {

/// A way of being known to the game server: how to log in, how to link and unlink the identity, and which kind of
/// connection goes with it.
class NkAuthMethod : public LifetimeOwner {
public:
    /// Empty when there is nothing to log in with, or the call was canceled. A refusal fails the task.
    virtual Task<Ref<GameServerSession>> Authenticate(Handle<NkStorageSession> session, ServerCallOptions options) = 0;
    virtual Task<NkError> Link(Handle<NkStorageSession> session, bool relink, ServerCallOptions options) = 0;
    virtual Task<NkError> Unlink(Handle<NkStorageSession> session, ServerCallOptions options) = 0;
    /// An `NkDefaultConnection` unless overridden.
    virtual Ref<NkConnection> AssignConnection(Handle<NkStorageSession> session);

protected:
    static bool HasClient(const Handle<NkStorageSession>& session);
    /// Logs that there is no client to unlink with.
    static bool CanUnlink(const NkStorageSession& session);
    /// Logs a failure.
    static NkError InitializeClient(NkStorageSession& session);
    /// Logs a failure.
    static Task<NkError> AuthenticateSession(Handle<NkStorageSession> session, ServerCallOptions options);

    /// An account must keep one identity.
    static bool IsLastIdentity(const ApiResponseError& refusal);
    static Task<NkError> DeleteStoredCollection(ServerCallOptions options);
    static void LogRefusal(const NkStorageSession& session, const std::string& prefix, const ApiResponseError& refusal);
    static void LogFailure(const NkStorageSession& session, const std::string& prefix, const std::exception& error);
};

}  // namespace brinehold
