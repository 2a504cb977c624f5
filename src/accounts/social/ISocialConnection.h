#pragma once

#include <string>

#include "platform/core/Action.h"

namespace brinehold {

/// The social networks whose log-in can carry the player's cloud save.
enum class SocialProviderType { None = 0, Facebook = 1, Apple = 2 };

/// "social_connection_state_changed": a social log-in was linked to the player's account, or was logged out.
struct SocialProviderConnectionEventData {
    SocialProviderType providerType = SocialProviderType::None;
    /// True once the provider's token is linked to the account; false after a log-out.
    bool connected = false;
    std::string authToken;
    /// The provider's user id.
    std::string id;
};

/// One social log-in as the game shows it: it starts the provider's client, logs the player in and out, and announces
/// the connection once the account has linked it. An absent nickname or user id is an empty text.
class ISocialConnection {
public:
    virtual ~ISocialConnection() = default;

    virtual SocialProviderType ProviderType() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual std::string ServiceTitle() const = 0;
    /// The sprite's name.
    virtual std::string ServiceIcon() const = 0;
    virtual bool IsLoggedIn() = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsSupported() = 0;
    /// True at once when already logged in; false when the log-in failed. A log-in that works is announced instead.
    virtual void Login(Action<bool> callback) = 0;
    /// Without a callback the connection announces the log-out itself.
    virtual void Logout(Action<> successCallback = {}) = 0;
    virtual std::string GetNickname() = 0;
    virtual std::string GetAuthToken() = 0;
    virtual std::string GetUserId() = 0;
};

}  // namespace brinehold
