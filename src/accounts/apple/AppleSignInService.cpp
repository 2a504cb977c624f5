/*
 * Signs the player in with Apple and remembers in storage whether an Apple identity is bound.
 * Initialize creates the manager and a scene node whose script updates it. Login first tries a
 * quick log-in and falls back to the full sheet; both paths end in CheckCredential on success and
 * HandleError on failure. One attempt is held at a time, and its state value ties an answer to the
 * request just sent. The outcome goes both to the caller's callbacks and to events, which other
 * services listen to.
 */
#include "accounts/apple/AppleSignInService.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "app/base/LogWrapper.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(AppleSignInServiceUpdater);

namespace {

constexpr int CanceledCode = 1001;

}  // namespace

std::string NameOf(AppleSignInErrors error) {
    switch (error) {
        case AppleSignInErrors::Unknown:
            return "Unknown";
        case AppleSignInErrors::Canceled:
            return "Canceled";
        case AppleSignInErrors::InvalidResponse:
            return "InvalidResponse";
        case AppleSignInErrors::NotHandled:
            return "NotHandled";
        case AppleSignInErrors::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new enumerator is left out above.
    return "Unknown";
}

namespace AppleSignInErrorsExtension {

AppleSignInErrors ToInternalError(int adapterErrorCode) {
    // Adapter codes start at 1000 and the enum at zero: 1001 becomes 1, while 999 becomes -1 and
    // is reported as Unknown. The range check must precede the cast, or a code past Failed would
    // become a value with no enumerator.
    const int internal = adapterErrorCode - 1000;
    if (internal < 0 || internal > static_cast<int>(AppleSignInErrors::Failed)) {
        LogWrapper::Warning("Unhandled Adapter enum property for AppleSignIn.");
        return AppleSignInErrors::Unknown;
    }
    return static_cast<AppleSignInErrors>(internal);
}

std::string GetDescription(AppleSignInErrors error) {
    switch (error) {
        case AppleSignInErrors::Unknown:
            return "The authorization attempt failed for an unknown reason";
        case AppleSignInErrors::Canceled:
            return "The user canceled the authorization attempt";
        case AppleSignInErrors::InvalidResponse:
            return "The authorization request received an invalid response";
        case AppleSignInErrors::NotHandled:
            return "The authorization request wasn't handled";
        case AppleSignInErrors::Failed:
            return "The authorization attempt failed";
    }
    LogWrapper::Warning("Unhandled enum property of AppleSignInErrors to describe for AppleSignIn.");
    // The recursion ends after one step, because the switch handles Unknown.
    return GetDescription(AppleSignInErrors::Unknown);
}

}  // namespace AppleSignInErrorsExtension

// The game keeps its one scene for the whole run, so the pump outlives every level without being marked to.
void AppleSignInServiceUpdater::Awake() {}

void AppleSignInServiceUpdater::Update() {
    // Empty until Initialize calls SetManager, which happens after the script has been added to
    // the node.
    if (manager) {
        manager->Update();
    }
}

AppleSignInService::AppleSignInService() : AbstractService("Orvanto.Framework.Services.AppleSignInService") {}

void AppleSignInService::Destroy() {
    // The node exists only after Initialize, so a service destroyed before that has nothing to
    // remove.
    if (_serviceUpdaterSceneObject) {
        _serviceUpdaterSceneObject->Destroy();
    }
}

bool AppleSignInService::IsBound() {
    return _persistencyService->GetBool(BoundKey, false);
}

void AppleSignInService::Initialize() {
    _signInManager = MakeRef<AppleAuthManager>();
    if (AppleAuthManager::IsCurrentPlatformSupported()) {
        _signInManager->SetCredentialsRevokedCallback(Owner(this).Bind([this](const std::string&) {
            logger->Error("Credentials have been revoked, login again");
            // Cleared before the event, so a listener that calls IsBound already gets false.
            _persistencyService->SetBool(BoundKey, false);
            OnCredentialsRevoked.Raise();
        }));
    }
    _serviceUpdaterSceneObject = Node::Create(UpdaterName);
    _signInServiceUpdater = _serviceUpdaterSceneObject->AddScript<AppleSignInServiceUpdater>();
    _signInServiceUpdater->SetManager(_signInManager);
    // Comes last, so the manager and the script that updates it are both in place when
    // initialization is reported.
    HandleInitComplete();
}

std::pair<std::string, std::string> AppleSignInService::GetNonceAndState() {
    const std::string bytes = Crypto::RandomBytes(sizeof(std::uint64_t));
    std::uint64_t value = 0;
    // Copies the eight bytes into the integer, which avoids reading a char buffer through a
    // pointer of another type. The nonce and the state share the resulting digits and differ only
    // in their prefix.
    std::memcpy(&value, bytes.data(), sizeof(value));
    const std::string digits = std::to_string(value);
    return {"ORVO_SNS_NONCE_" + digits, "ORVO_SNS_STATE_" + digits};
}

void AppleSignInService::Login(Action<> success, Action<bool> failure) {
    const auto [nonce, state] = GetNonceAndState();
    // Must be set before the request goes out, because CheckCredential compares the answer with
    // attempt.state.
    attempt = {nonce, state, std::move(success), std::move(failure)};
    const auto checked = Owner(this).Bind([this](const AppleCredential& credential) { CheckCredential(credential); });
    const auto quickFailed = Owner(this).Bind([this, checked](const AppleError& error) {
        // Only a cancellation from this domain with no failure reason ends the attempt here. Any
        // other error, including the same code with a reason given, goes on to the full sheet.
        if (error.code == CanceledCode && error.domain == AuthorizationDomain && error.localizedFailureReason.empty()) {
            Invoke(attempt.failure, true);
            HandleError(CanceledCode, error.localizedDescription);
            return;
        }
        // The device had no credential to use: show Apple's sheet, with a fresh pair.
        const auto [fullNonce, fullState] = GetNonceAndState();
        // The new state must be stored before the second request, or CheckCredential would drop
        // its answer as a stranger's. The success and failure callbacks stay in place, so the
        // caller sees one attempt.
        attempt.nonce = fullNonce;
        attempt.state = fullState;
        // There is no further fallback, so every error ends here. The caller's flag is true for a
        // cancellation and false for anything else.
        const auto fullFailed = Owner(this).Bind([this](const AppleError& failure) {
            Invoke(attempt.failure, failure.code == CanceledCode);
            HandleError(failure.code, failure.localizedDescription);
        });
        _signInManager->LoginWithAppleId(AppleAuthManager::LoginOptionsFullNameAndEmail, fullNonce, fullState, checked,
                                         fullFailed);
    });
    _signInManager->QuickLogin(nonce, state, checked, quickFailed);
}

// An answer that is not to the request just sent ends the attempt without a word.
void AppleSignInService::CheckCredential(const AppleCredential& credential) {
    if (!credential.isAppleIdCredential || credential.state != attempt.state) {
        return;
    }
    // Set before the success callback, so that GetIdCredentialState already has a user id if it is
    // called from there.
    _self = AppleUser(credential.user, ConcatenatedName(credential.fullName), credential.email);
    Invoke(attempt.success);
    HandleLoginCompleted(credential);
}

void AppleSignInService::HandleLoginCompleted(const AppleCredential& credential) {
    // Stored before OnLoggedIn is raised, so a listener finds IsBound true.
    _persistencyService->SetBool(BoundKey, true);
    const auto idCredential = MakeRef<AppleIdCredential>(AppleIdCredential{
        credential.user, credential.state, credential.fullName, credential.email, credential.identityToken});
    OnLoggedIn.Raise({idCredential});
}

void AppleSignInService::HandleError(std::optional<int> code, std::optional<std::string> message) {
    logger->Error("There was an error in Apple Adapter Service");
    // Any error clears the flag, a cancellation included, so IsBound is false after a failed
    // attempt even if it was true before.
    _persistencyService->SetBool(BoundKey, false);
    const AppleSignInErrors error =
        code ? AppleSignInErrorsExtension::ToInternalError(*code) : AppleSignInErrors::Unknown;
    // An empty description is turned into no message, so listeners have one case of missing text
    // to handle.
    if (message && message->empty()) {
        message.reset();
    }
    OnError.Raise(AppleSignInErrorEventArgs(error, message));
}

void AppleSignInService::Logout(Action<> success, Action<> /*failure*/) {
    // Only the local flag changes and nothing is asked of Apple, so this cannot fail and the
    // failure callback goes unused.
    _persistencyService->SetBool(BoundKey, false);
    OnLoggedOut.Raise();
    Invoke(success);
}

void AppleSignInService::GetIdCredentialState(Action<AppleCredentialState> success, Action<> failure) {
    // The user is held in memory and set by a successful log-in. After a restart this fails until
    // the next one, even while the stored flag still says bound.
    if (!_self || _self->UserId.empty()) {
        Invoke(failure);
        return;
    }
    _signInManager->GetCredentialState(_self->UserId, std::move(success),
                                       [failure](const AppleError&) { Invoke(failure); });
}

std::optional<std::string> AppleSignInService::ConcatenatedName(const std::optional<AppleFullName>& fullName) {
    const AppleFullName name = fullName.value_or(AppleFullName());
    const std::vector<std::string> parts{name.namePrefix.value_or(""), name.givenName.value_or(""),
                                         name.middleName.value_or(""), name.familyName.value_or(""),
                                         name.nameSuffix.value_or("")};
    // Missing parts join as empty strings, and Trim removes the spaces they leave at the ends. A
    // given name "Ana" alone is joined as " Ana   " and comes out as "Ana"; a name with no parts
    // gives no value.
    std::string joined(Strings::Trim(Strings::Join(" ", parts)));
    return joined.empty() ? std::nullopt : std::optional(joined);
}

}  // namespace brinehold
