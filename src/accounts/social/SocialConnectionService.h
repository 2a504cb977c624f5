#pragma once

#include <string>

#include "accounts/social/ISocialConnection.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class IOrvoAccountService;
struct OrvoAccountLinkGlobalAuthIdErrorEventArgs;
struct OrvoAccountLinkGlobalAuthIdEventArgs;

/// What every social log-in does alike: it keeps the player's identity there, counts as connected once the player's
/// account has linked the provider's token and only then says so, logs the provider out again when the link is
/// refused, and announces a log-out that nobody else waits for.
class SocialConnectionService : public AwakeStateSystem, public ISocialConnection {
public:
    bool IsInitialised() const override { return isInitialised; }
    void Logout(Action<> successCallback = {}) override;

protected:
    struct Naming {
        /// The account's name for the provider.
        std::string provider;
        /// Begins the names of the provider's cloud funnel events.
        std::string funnelPrefix;
        /// Begins the log line that tells whether the provider's client is bound.
        std::string client;
        /// The log line of a log-out while nobody is logged in.
        std::string notLoggedIn;
    };

    explicit SocialConnectionService(Naming naming);

    /// Only with cloud save switched on: forgets the identity and listens to the account's links. False otherwise.
    bool StartListening();
    void SendSocialConnectionChangedEvent(bool connected);

    /// The provider's client has been found.
    virtual bool HasClient() const = 0;
    virtual bool IsBound() = 0;
    /// Takes the user id, and the token where the provider's is used, from the provider once the account linked it.
    virtual void TakeLinkedIdentity() = 0;
    virtual void LogOutOfProvider(Action<> successCallback) = 0;

    Ref<IOrvoAccountService> orvoAccountService;
    std::string authToken;
    std::string userId;
    std::string nickName;
    bool isInitialised = false;

private:
    void OnLinkGlobalAuthIdSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& event);
    void OnLinkGlobalAuthIdFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event);

    Injected<DataProviderSystem> dataProviderSystem;
    Naming naming;
};

}  // namespace brinehold
