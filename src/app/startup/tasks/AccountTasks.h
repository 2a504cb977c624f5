#pragma once

#include "app/startup/BootstrapTask.h"
#include "app/startup/FunnelSteps.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

class IOrvoAccountService;

/// A task that waits for the player's account to authenticate.
class AuthenticationTask : public BootstrapTask {
public:
    void BootstrapFinished() override;

protected:
    explicit AuthenticationTask(const FunnelStep& step) : step(step) {}

    void Subscribe(IOrvoAccountService& account);
    /// Waits for the registered account to sign in again, unless it still holds its token.
    void AuthenticateAgain(const Action<>& onTokenHeld);
    void OnAuthenticated();

private:
    void OnAuthenticationFailed();

    FunnelStep step;
    Lifetime subscriptions;
};

/// Registers the account and moderation services. A retry finds them registered and only authenticates again.
class OrvoAccountAndAdditionalServicesTask : public AuthenticationTask {
public:
    OrvoAccountAndAdditionalServicesTask() : AuthenticationTask(FunnelSteps::OrvoAccountAuthenticated) {}

private:
    void Start() override;
    void TryReload();
};

/// Authenticates again when a log-out has dropped the token.
class ReloadAccountToken : public AuthenticationTask {
public:
    ReloadAccountToken() : AuthenticationTask(FunnelSteps::ReloadAccountToken) {}

private:
    void Start() override;
};

}  // namespace brinehold
