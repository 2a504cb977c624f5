#pragma once

#include <string>

#include "accounts/social/SocialConnectionService.h"

namespace brinehold {

class IFacebookService;

/// The player's Facebook log-in as the cloud save sees it. It counts as connected once the player's account has
/// linked the Facebook token, and only then says so; a refused link logs Facebook out again.
class FacebookConnectionService : public SocialConnectionService {
public:
    FacebookConnectionService();

    SocialProviderType ProviderType() const override { return SocialProviderType::Facebook; }
    std::string ServiceName() const override { return "facebook"; }
    std::string ServiceTitle() const override { return "Facebook"; }
    std::string ServiceIcon() const override { return "ui_facebook_icon"; }
    bool IsLoggedIn() override;
    bool IsSupported() override { return true; }
    void Login(Action<bool> callback) override;
    std::string GetNickname() override;
    std::string GetAuthToken() override;
    std::string GetUserId() override;

protected:
    bool HasClient() const override { return static_cast<bool>(facebook); }
    bool IsBound() override;
    void TakeLinkedIdentity() override;
    void LogOutOfProvider(Action<> successCallback) override;

private:
    void Awake() override;
    void OnInitComplete();
    void OnFacebookFail();
    void SendSocialConnectionLoadedUserEvent();

    Ref<IFacebookService> facebook;
};

}  // namespace brinehold
