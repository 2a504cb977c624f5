#pragma once

#include <string>

#include "accounts/social/ISocialConnection.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class IAppleSignInService;
class IOrvoAccountService;
struct AppleSignInErrorEventArgs;
struct AppleSignInLoginEventArgs;
struct OrvoAccountAuthenticateEventArgs;
struct OrvoAccountErrorEventArgs;
struct OrvoAccountLinkGlobalAuthIdErrorEventArgs;
struct OrvoAccountLinkGlobalAuthIdEventArgs;

/// The player's Sign in with Apple, as the cloud save sees it. Once the account has authenticated, its token takes the
/// place of Apple's identity token. The game does not offer it yet, so nothing binds it.
class AppleConnectionService : public AwakeStateSystem, public ISocialConnection {
public:
    SocialProviderType ProviderType() const override { return SocialProviderType::Apple; }
    std::string ServiceName() const override { return "apple_sign_in"; }
    std::string ServiceTitle() const override { return "Sign in with Apple"; }
    std::string ServiceIcon() const override { return "ui_apple_icon"; }
    bool IsLoggedIn() override;
    bool IsInitialised() const override { return isInitialised; }
    bool IsSupported() override;
    void Login(Action<bool> callback) override;
    void Logout(Action<> successCallback = {}) override;
    std::string GetNickname() override;
    std::string GetAuthToken() override { return authToken; }
    std::string GetUserId() override;

private:
    void Awake() override;
    void OnInitComplete();
    void OnAppleCredentialsRevoked();
    void OrvantoAccountAuthenticated(const OrvoAccountAuthenticateEventArgs& event);
    void OrvantoAccountAuthenticationFailed(const OrvoAccountErrorEventArgs& event);
    void SendSocialConnectionChangedEvent(bool connected);
    void OnAppleLoggedIn(const AppleSignInLoginEventArgs& event);
    void OnAppleError(const AppleSignInErrorEventArgs& event);
    void OnLinkGlobalAuthIdSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& event);
    void OnLinkGlobalAuthIdFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Ref<IAppleSignInService> apple;
    Ref<IOrvoAccountService> orvoAccountService;
    std::string authToken;
    std::string userId;
    std::string nickName;
    bool isInitialised = false;
};

}  // namespace brinehold
