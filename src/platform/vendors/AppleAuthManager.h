#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

struct AppleFullName {
    std::optional<std::string> namePrefix;
    std::optional<std::string> givenName;
    std::optional<std::string> middleName;
    std::optional<std::string> familyName;
    std::optional<std::string> nameSuffix;
};

/// What a sign-in gives. Only a credential of the Apple ID kind has a state, a name, an address and a token.
struct AppleCredential {
    bool isAppleIdCredential = true;
    std::string user;
    std::string state;
    std::optional<AppleFullName> fullName;
    std::optional<std::string> email;
    /// The UTF-8 text of a signed token.
    std::string identityToken;
};

struct AppleError {
    /// 1000 unknown, 1001 canceled, 1002 invalid response, 1003 not handled, 1004 failed.
    int code = 1000;
    std::string domain = "com.apple.AuthenticationServices.AuthorizationError";
    std::string localizedDescription;
    std::string localizedFailureReason;
};

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

/// Sign in with Apple, as this machine plays it. The full sign-in is a plain dialog that says it is a local stand-in
/// and asks for a name; the quick sign-in finds the credential of the last one, which the preferences keep. Results
/// wait in a queue until `Update`, which the caller runs once a frame.
class AppleAuthManager : public LifetimeOwner {
public:
    static constexpr int LoginOptionsFullNameAndEmail = 3;
    static constexpr char CredentialKey[] = "apple.sdk.credential";

    using Success = Action<const AppleCredential&>;
    using Failure = Action<const AppleError&>;

    static bool IsCurrentPlatformSupported();

    void SetCredentialsRevokedCallback(Action<const std::string&> callback) { revoked = std::move(callback); }
    /// Delivers what has come in since the last call.
    void Update();
    void QuickLogin(const std::string& nonce, const std::string& state, Success success, Failure failure);
    void LoginWithAppleId(int options, const std::string& nonce, const std::string& state, Success success,
                          Failure failure);
    void GetCredentialState(const std::string& userId, Action<AppleCredentialState> success, Failure failure);
    /// As when the player withdraws the game's access in the system's settings.
    void RevokeCredentials();

private:
    void Post(Action<> delivery) { pending.push_back(std::move(delivery)); }

    std::deque<Action<>> pending;
    Action<const std::string&> revoked;
};

}  // namespace brinehold
