#pragma once

#include <string>
#include <vector>

#include "accounts/account/LocalAuthId.h"
#include "accounts/account/OrvoAccountEventArgs.h"
#include "framework/services/IService.h"
#include "platform/core/Action.h"
#include "platform/core/Event.h"

namespace brinehold {

/// The player's account with the maker. Its token is also what signs the player in to the game server.
class IOrvoAccountService : public virtual IService {
public:
    using TokenCallback = Action<const std::string&>;

    /// Both are empty while there is no account.
    virtual std::string GetGameAccountId() = 0;
    virtual std::string GetOrvoAccountToken() = 0;

    /// Links a social identity. If another account owns it, the player is moved to that account.
    virtual void LinkGlobalAuthId(const std::string& authToken, const std::string& authIdType,
                                  TokenCallback successCallback, Action<> errorCallback) = 0;
    virtual void LinkLocalAuthIds(const std::vector<LocalAuthId>& localAuthIds, TokenCallback successCallback,
                                  Action<> errorCallback) = 0;

    /// Forgets the account, and with `reload` registers a new one at once.
    virtual void Logout(bool reload) = 0;
    /// Logs in with the stored token, or registers when there is none.
    virtual void Reload() = 0;

    Event<const OrvoAccountAuthenticateEventArgs&> Authenticated;
    Event<const OrvoAccountErrorEventArgs&> AuthenticationFailed;
    Event<const OrvoAccountLinkGlobalAuthIdEventArgs&> LinkGlobalAuthIdSucceeded;
    Event<const OrvoAccountLinkGlobalAuthIdErrorEventArgs&> LinkGlobalAuthIdFailed;
};

}  // namespace brinehold
