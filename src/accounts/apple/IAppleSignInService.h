#pragma once

#include <optional>
#include <string>

#include "framework/services/IService.h"
#include "platform/core/Action.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/vendors/AppleAuthManager.h"

namespace brinehold {

/// The credential of a sign-in. `identityToken` is what the player's account links.
struct AppleIdCredential {
    std::string user;
    std::string state;
    std::optional<AppleFullName> fullName;
    std::optional<std::string> email;
    std::string identityToken;
};

enum class AppleSignInErrors { Unknown = 0, Canceled = 1, InvalidResponse = 2, NotHandled = 3, Failed = 4 };

std::string NameOf(AppleSignInErrors error);

namespace AppleSignInErrorsExtension {
/// The platform's authorisation code, 1000 to 1004; any other is `Unknown`, with a warning.
AppleSignInErrors ToInternalError(int adapterErrorCode);
std::string GetDescription(AppleSignInErrors error);
}  // namespace AppleSignInErrorsExtension

/// The player who signed in. An empty name or a missing address is none.
struct AppleUser {
    AppleUser(std::string userId, std::optional<std::string> name, std::optional<std::string> email)
        : Name(std::move(name)), UserId(std::move(userId)), Email(std::move(email)) {}

    std::optional<std::string> Name;
    std::string UserId;
    std::optional<std::string> Email;
};

struct AppleSignInLoginEventArgs {
    Ref<brinehold::AppleIdCredential> AppleIdCredential;
};

struct AppleSignInErrorEventArgs {
    /// An absent message becomes the error's description.
    AppleSignInErrorEventArgs(AppleSignInErrors error, std::optional<std::string> message)
        : Error(error), ErrorMessage(message.value_or(AppleSignInErrorsExtension::GetDescription(error))) {}

    AppleSignInErrors Error;
    std::string ErrorMessage;
};

/// Signs the player in with Apple: quietly with the credential that the device has, else through Apple's sheet.
class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;

    virtual void Initialize() = 0;
    /// The failure says whether the player cancelled.
    virtual void Login(Action<> success, Action<bool> failure) = 0;
    void Login() { Login({}, {}); }
    /// Local only: nothing is sent to Apple. The failure is never called.
    virtual void Logout(Action<> success, Action<> failure) = 0;
    void Logout() { Logout({}, {}); }
    virtual void GetIdCredentialState(Action<AppleCredentialState> success, Action<> failure) = 0;
    void GetIdCredentialState() { GetIdCredentialState({}, {}); }
    virtual bool IsBound() = 0;
    virtual bool IsSupported() = 0;
    virtual std::optional<AppleUser> GetMe() = 0;

    Event<const AppleSignInLoginEventArgs&> OnLoggedIn;
    Event<const AppleSignInErrorEventArgs&> OnError;
    Event<> OnLoggedOut;
    Event<> OnInitComplete;
    Event<> OnCredentialsRevoked;
};

class IAppleSignInService : public IAppleSignIn, public virtual IService {};

}  // namespace brinehold
