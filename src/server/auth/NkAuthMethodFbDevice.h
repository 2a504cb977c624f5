#pragma once

#include "server/auth/NkAuthMethod.h"

namespace brinehold {

/// Logs in by device id and links a social token to that account. Relinking moves the device to the account that the
/// social token already has.
class NkAuthMethodFbDevice : public NkAuthMethod {
public:
    Task<Ref<GameServerSession>> Authenticate(Handle<NkStorageSession> session, ServerCallOptions options) override;
    Task<NkError> Link(Handle<NkStorageSession> session, bool relink, ServerCallOptions options) override;
    Task<NkError> Unlink(Handle<NkStorageSession> session, ServerCallOptions options) override;

private:
    Task<NkError> MoveDeviceToSocialAccount(Handle<NkStorageSession> session, ServerCallOptions options);
};

}  // namespace brinehold
