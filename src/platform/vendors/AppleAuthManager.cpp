/*
 * Plays the sign-in with results that are all derived from one stored name. `LoginWithAppleId`
 * asks for the name and stores it, and the quick sign-in and the state query rebuild the
 * credential from it. No callback runs inside the call that asked for it: each answer is posted to
 * `pending` and waits there for `Update`.
 */
#include "platform/vendors/AppleAuthManager.h"

#include <utility>

#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/device/Preferences.h"
#include "platform/json/JsonValue.h"
#include "platform/vendors/StandInLoginDialog.h"

namespace brinehold {
namespace {

// The user id depends on the lower-cased name alone: "Ann Lee" and "ann lee" share the first 24
// hexadecimal digits of one hash. Nonce and state only travel along, the nonce within the token's
// claims and the state as a field.
AppleCredential CredentialFor(const std::string& name, const std::string& nonce, const std::string& state) {
    // The same name is the same person on every installation, as one Apple ID would be.
    const std::string user = "apple-" + Encoding::ToHex(Crypto::Sha256(Strings::ToLower(name))).substr(0, 24);
    const JsonValue claims = JsonValue::Object({{"sub", user}, {"nonce", nonce}});
    AppleCredential credential{
        .user = user,
        .state = state,
        .email = Strings::ToLower(Strings::Join(".", Strings::Split(name, ' '))) + "@privaterelay.example.com",
        .identityToken = user + "." + Encoding::ToBase64Url(claims.Dump())};
    const std::vector<std::string> names = Strings::Split(name, ' ');
    credential.fullName = AppleFullName{.givenName = names.front()};
    // "Ann Marie Lee" becomes given name "Ann" and family name "Lee", and the middle part is left
    // out. A single word leaves the family name unset.
    if (names.size() > 1) {
        credential.fullName->familyName = names.back();
    }
    return credential;
}

}  // namespace

bool AppleAuthManager::IsCurrentPlatformSupported() {
    return true;
}

void AppleAuthManager::Update() {
    // Runs until the queue is empty, so an answer that a callback posts is still delivered in the
    // same call.
    while (!pending.empty()) {
        // Taken off the queue before it runs, so a callback that calls `Update` again can't
        // deliver it twice.
        const Action<> delivery = std::move(pending.front());
        pending.pop_front();
        Invoke(delivery);
    }
}

void AppleAuthManager::QuickLogin(const std::string& nonce, const std::string& state, Success success,
                                  Failure failure) {
    const std::string name = Preferences::GetString(CredentialKey);
    // An empty name counts as no credential. The failure is queued like a success, so callers see
    // the same timing either way.
    if (name.empty()) {
        Post([failure] {
            Invoke(failure, AppleError{.code = 1000, .localizedDescription = "No credential is stored."});
        });
        return;
    }
    AppleCredential credential = CredentialFor(name, nonce, state);
    // The quick sign-in brings neither name nor address back, as Apple's does after the first time.
    credential.fullName.reset();
    credential.email.reset();
    Post([success, credential] { Invoke(success, credential); });
}

void AppleAuthManager::LoginWithAppleId(int /*options*/, const std::string& nonce, const std::string& state,
                                        Success success, Failure failure) {
    // Captures copies, because the dialog answers after the references passed to this call may be
    // gone.
    const auto answered = [this, nonce, state, success, failure](const std::optional<std::string>& name) {
        if (!name) {
            Post([failure] {
                Invoke(failure, AppleError{.code = 1001, .localizedDescription = "The user canceled the sign-in."});
            });
            return;
        }
        // Stored before the success is posted, so a callback that asks for the credential's state
        // already finds it. A canceled dialog returns earlier and leaves the last name in place.
        Preferences::SetString(CredentialKey, *name);
        Preferences::Save();
        const AppleCredential credential = CredentialFor(*name, nonce, state);
        Post([success, credential] { Invoke(success, credential); });
    };
    // The sheet may outlive the manager when the game ends with it open.
    StandInLoginDialog::Show("Sign in with Apple", "", Owner(this).Bind(answered));
}

void AppleAuthManager::GetCredentialState(const std::string& userId, Action<AppleCredentialState> success,
                                          Failure /*failure*/) {
    const std::string name = Preferences::GetString(CredentialKey);
    // Nonce and state can stay blank here, since only the user id is compared and neither enters
    // it. The id of an earlier sign-in under another name is not found.
    const bool known = !name.empty() && CredentialFor(name, "", "").user == userId;
    Post([success, known] {
        Invoke(success, known ? AppleCredentialState::Authorized : AppleCredentialState::NotFound);
    });
}

void AppleAuthManager::RevokeCredentials() {
    Preferences::DeleteKey(CredentialKey);
    Preferences::Save();
    // The callback is looked up on delivery, so one that is set before the next `Update` still
    // hears of this. State queries made from now on answer `NotFound`, as the name is gone.
    Post([this] { Invoke(revoked, std::string("revoked")); });
}

}  // namespace brinehold
