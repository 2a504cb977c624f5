#pragma once

#include <string>
#include <vector>

#include "accounts/facebook/FacebookTypes.h"
#include "platform/core/Action.h"

namespace brinehold {

struct FacebookLoginResult;

/// A log-in through Facebook's sheet. Every log-in of a run sends the same nonce, which a limited log-in's token
/// must carry back.
class AbstractLogin {
public:
    using Failure = Action<LoginFailureReason, const std::string&>;

    virtual ~AbstractLogin() = default;

    /// 32 lower-case hexadecimal digits, made at the first log-in of the run.
    static const std::string& Nonce();
    LoginFailureReason GetFailureReason(const FacebookLoginResult& result) const;

protected:
    AbstractLogin(bool limitedLogin, Action<> successCallback, Failure failureCallback);
    void AuthCallback(const FacebookLoginResult& result) const;

    bool _limitedLogin;
    Action<> _successCallback;
    Failure _failureCallback;
};

class LoginWithReadPermissions : public AbstractLogin {
public:
    LoginWithReadPermissions(std::vector<std::string> permissions, bool limitedLogin, Action<> successCallback,
                             Failure failureCallback);
};

/// Nothing in the game asks to publish.
class LoginWithPublishPermissions : public AbstractLogin {
public:
    LoginWithPublishPermissions(std::vector<std::string> permissions, bool limitedLogin, Action<> successCallback,
                                Failure failureCallback);
};

/// The player's own profile. Under limited log-in it is read from the device, without a call.
class GetMe {
public:
    GetMe(bool limitedLogin, Action<const FBUser&> success, Action<const std::string&> failure, bool detailed);
};

/// The player's friends who play too. Under limited log-in there is none to ask for.
class GetFriends {
public:
    GetFriends(bool limitedLogin, Action<const std::vector<FBUser>&> success, Action<const std::string&> failure);
};

/// The permissions that the player granted.
class Permissions {
public:
    Permissions(Action<const std::vector<std::string>&> success, Action<> failure);
};

}  // namespace brinehold
