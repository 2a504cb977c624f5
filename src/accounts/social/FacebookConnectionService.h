#pragma once

#include "accounts/social/ISocialConnection.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Connects the player's account with Facebook.
// TODO(accounts): the log-in itself.
class FacebookConnectionService : public virtual ISystem, public ISocialConnection {
public:
    SocialProviderType ProviderType() const override { return SocialProviderType::Facebook; }
    std::string ServiceName() const override { return "facebook"; }
    std::string ServiceTitle() const override { return "Facebook"; }
    std::string ServiceIcon() const override { return "ui_facebook_icon"; }
    bool IsLoggedIn() override { return false; }
    bool IsInitialised() const override { return false; }
    bool IsSupported() override { return true; }
    void Login(Action<bool> callback) override { Invoke(callback, false); }
    void Logout(Action<> /*successCallback*/) override {}
    std::string GetNickname() override { return ""; }
    std::string GetAuthToken() override { return ""; }
    std::string GetUserId() override { return ""; }
};

}  // namespace brinehold
