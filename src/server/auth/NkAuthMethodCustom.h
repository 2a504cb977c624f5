#pragma once

#include "server/auth/NkAuthMethod.h"

namespace brinehold {

/// The game's method: the player's account token is the identity. Unlinking an account's last identity deletes its
/// cloud storage instead.
class NkAuthMethodCustom : public NkAuthMethod {
public:
    Task<Ref<GameServerSession>> Authenticate(Handle<NkStorageSession> session, ServerCallOptions options) override;
    Task<NkError> Link(Handle<NkStorageSession> session, bool relink, ServerCallOptions options) override;
    Task<NkError> Unlink(Handle<NkStorageSession> session, ServerCallOptions options) override;
    Ref<NkConnection> AssignConnection(Handle<NkStorageSession> session) override;
};

}  // namespace brinehold
