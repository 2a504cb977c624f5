#pragma once

#include "server/auth/NkAuthMethod.h"

namespace brinehold {

/// A social token is the only identity. Unlinking an account's last identity deletes its cloud storage instead.
class NkAuthMethodFbOnly : public NkAuthMethod {
public:
    Task<Ref<GameServerSession>> Authenticate(Handle<NkStorageSession> session, ServerCallOptions options) override;
    Task<NkError> Link(Handle<NkStorageSession> session, bool relink, ServerCallOptions options) override;
    Task<NkError> Unlink(Handle<NkStorageSession> session, ServerCallOptions options) override;
};

}  // namespace brinehold
