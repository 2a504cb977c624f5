#pragma once

#include <string>
#include <utility>
#include <variant>

#include "platform/core/Ref.h"
#include "platform/vendors/FacebookSdk.h"

namespace brinehold {

/// Why a Facebook log-in did not complete.
enum class LoginFailureReason {
    None = 0,
    UserCancelled = 1,
    RequestError = 2,
    ApiNotLoggedIn = 3,
    RequestNonceNotMatched = 4
};

/// `Undetermined` 0, `StandardLogin` 1, `LimitedLogin` 2: the kind of log-in that an earlier version of the game
/// stored.
enum class FacebookLoginType { Undetermined = 0, StandardLogin = 1, LimitedLogin = 2 };

std::string NameOf(LoginFailureReason reason);

/// Somebody on Facebook: the player or a friend. `RawData` is the profile as JSON, when it was loaded.
struct FBUser {
    /// Whether this is the logged-in player, by the Facebook service's user id.
    bool IsSelf() const;

    std::string Name;
    std::string Id;
    std::string RawData;
};

/// The credential of a Facebook log-in: an access token, or under limited log-in an authentication token.
class IFacebookToken {
public:
    virtual ~IFacebookToken() = default;

    virtual std::string GetTokenString() const = 0;
    virtual bool IsLimitedLoginAuthenticationToken() const = 0;
};

/// Keeps the SDK's own token, so that a caller who needs more than its text can have it.
class FacebookToken : public IFacebookToken {
public:
    explicit FacebookToken(FacebookAccessToken token) : _token(std::move(token)), _isLimitedLogin(false) {}
    explicit FacebookToken(FacebookAuthenticationToken token) : _token(std::move(token)), _isLimitedLogin(true) {}

    /// The SDK's token when it is of the kind asked for, else null.
    template <class T>
    const T* GetTokenObject() const {
        return std::get_if<T>(&_token);
    }

    std::string GetTokenString() const override {
        return _isLimitedLogin ? std::get<FacebookAuthenticationToken>(_token).tokenString
                               : std::get<FacebookAccessToken>(_token).tokenString;
    }
    bool IsLimitedLoginAuthenticationToken() const override { return _isLimitedLogin; }

private:
    std::variant<FacebookAccessToken, FacebookAuthenticationToken> _token;
    bool _isLimitedLogin;
};

struct FacebookLoginEventArgs {
    Ref<IFacebookToken> CurrentToken;
};

struct FacebookErrorEventArgs {
    std::string errorMessage;
};

struct FacebookLoginErrorEventArgs : FacebookErrorEventArgs {
    LoginFailureReason failureReason = LoginFailureReason::None;
};

}  // namespace brinehold
