#pragma once

#include <string>

namespace brinehold {

/// The social networks whose identities can be linked to an account.
namespace GlobalAuthTypes {

inline constexpr char Facebook[] = "facebook";
inline constexpr char AppleSignIn[] = "apple_sign_in";

}  // namespace GlobalAuthTypes

struct OrvoAccountAuthenticateEventArgs {
    std::string OrvoAccountToken;
};

struct OrvoAccountErrorEventArgs {
    int ErrorCode = 0;
    std::string ErrorMessage;
};

struct OrvoAccountLinkGlobalAuthIdEventArgs {
    /// One of `GlobalAuthTypes`.
    std::string Provider;
    std::string OrvoAccountToken;
    /// The identity belonged to another account, which is the player's from now on.
    bool IdChanged = false;
    std::string OldGameAccountId;
    std::string NewGameAccountId;
};

struct OrvoAccountLinkGlobalAuthIdErrorEventArgs {
    std::string Provider;
    int ErrorCode = 0;
    std::string ErrorMessage;
};

}  // namespace brinehold
