/*
 * Declares a log-in method that overrides the three operations its base class leaves open and
 * keeps the connection that the base class assigns.
 */
#pragma once

#include "server/auth/NkAuthMethod.h"

namespace brinehold {

/// The device id is the only identity.
class NkAuthMethodDevice : public NkAuthMethod {
public:
    Task<Ref<GameServerSession>> Authenticate(Handle<NkStorageSession> session, ServerCallOptions options) override;
    Task<NkError> Link(Handle<NkStorageSession> session, bool relink, ServerCallOptions options) override;
    Task<NkError> Unlink(Handle<NkStorageSession> session, ServerCallOptions options) override;
};

}  // namespace brinehold
