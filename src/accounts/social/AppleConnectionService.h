#pragma once

#include <string>

#include "accounts/social/SocialConnectionService.h"

namespace brinehold {

class GUIService;
class IAppleSignInService;
struct AppleSignInErrorEventArgs;
struct AppleSignInLoginEventArgs;
struct OrvoAccountAuthenticateEventArgs;
struct OrvoAccountErrorEventArgs;

/// The player's Sign in with Apple, as the cloud save sees it. Once the account has authenticated, its token takes the
/// place of Apple's identity token. The game does not offer it yet, so nothing binds it.
class AppleConnectionService : public SocialConnectionService {
public:
    AppleConnectionService();

    SocialProviderType ProviderType() const override { return SocialProviderType::Apple; }
    std::string ServiceName() const override { return "apple_sign_in"; }
    std::string ServiceTitle() const override { return "Sign in with Apple"; }
    std::string ServiceIcon() const override { return "ui_apple_icon"; }
    bool IsLoggedIn() override;
    bool IsSupported() override;
    void Login(Action<bool> callback) override;
    std::string GetNickname() override;
    std::string GetAuthToken() override { return authToken; }
    std::string GetUserId() override;

protected:
    bool HasClient() const override { return static_cast<bool>(apple); }
    bool IsBound() override;
    void TakeLinkedIdentity() override;
    void LogOutOfProvider(Action<> successCallback) override;

private:
    void Awake() override;
    void OnInitComplete();
    void OnAppleCredentialsRevoked();
    void OrvantoAccountAuthenticated(const OrvoAccountAuthenticateEventArgs& event);
    void OrvantoAccountAuthenticationFailed(const OrvoAccountErrorEventArgs& event);
    void OnAppleLoggedIn(const AppleSignInLoginEventArgs& event);
    void OnAppleError(const AppleSignInErrorEventArgs& event);

    Injected<GUIService> guiService;
    Ref<IAppleSignInService> apple;
};

}  // namespace brinehold
