#pragma once

#include <string>

#include "accounts/social/ISocialConnection.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class IFacebookService;
class IOrvoAccountService;
struct OrvoAccountLinkGlobalAuthIdErrorEventArgs;
struct OrvoAccountLinkGlobalAuthIdEventArgs;

/// The player's Facebook log-in as the cloud save sees it. It counts as connected once the player's account has
/// linked the Facebook token, and only then says so; a refused link logs Facebook out again.
class FacebookConnectionService : public AwakeStateSystem, public ISocialConnection {
public:
    SocialProviderType ProviderType() const override { return SocialProviderType::Facebook; }
    std::string ServiceName() const override { return "facebook"; }
    std::string ServiceTitle() const override { return "Facebook"; }
    std::string ServiceIcon() const override { return "ui_facebook_icon"; }
    bool IsLoggedIn() override;
    bool IsInitialised() const override { return isInitialised; }
    bool IsSupported() override { return true; }
    void Login(Action<bool> callback) override;
    void Logout(Action<> successCallback = {}) override;
    std::string GetNickname() override;
    std::string GetAuthToken() override;
    std::string GetUserId() override;

private:
    void Awake() override;
    void OnInitComplete();
    void OnFacebookFail();
    void SendSocialConnectionLoadedUserEvent();
    void SendSocialConnectionChangedEvent(bool connected);
    void OnLinkGlobalAuthIdSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& event);
    void OnLinkGlobalAuthIdFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event);

    Injected<DataProviderSystem> dataProviderSystem;
    Ref<IFacebookService> facebook;
    Ref<IOrvoAccountService> orvoAccountService;
    std::string authToken;
    std::string userId;
    std::string nickName;
    bool isInitialised = false;
};

}  // namespace brinehold
