/*
 * Wraps the Facebook SDK's log-in and Graph calls in request objects that start their work in the
 * constructor and answer through the callbacks given to it. A log-in copies itself to the heap for
 * the SDK's answer, which `AuthCallback` has judged by `GetFailureReason` before it calls one of
 * the two callbacks. `GetMe` and `GetFriends` first branch on the kind of log-in: the limited one
 * is answered on the spot, the standard one through the Graph API. Friends and permissions share
 * `DataOf`, which checks the shape of the list before they read it.
 */
#include "accounts/facebook/FacebookRequests.h"

#include <utility>

#include "accounts/facebook/FacebookServiceConsts.h"
#include "app/base/LogWrapper.h"
#include "platform/core/Application.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/json/JsonValue.h"
#include "platform/vendors/FacebookSdk.h"

namespace brinehold {
namespace {

// Each byte is written as two hexadecimal digits, so 16 bytes give the 32 digits of the nonce.
constexpr std::size_t NonceBytes = 16;
// The two literals join into one path with nothing between them, so the comma after `timezone` has
// to stay.
constexpr char DetailedFields[] =
    "/me?fields=id,cover,name,first_name,middle_name,last_name,age_range,link,gender,locale,picture,timezone,"
    "updated_time,verified,currency,installed,install_type,email";

// `Slot` is asked by type alone, so the nonce needs a type of its own to be kept apart from other
// strings.
struct LoginNonce {
    std::string value;
};

FacebookSdk& Sdk() {
    return Slot<FacebookSdk>();
}

// A missing member and one that is not a string give the same result. A numeric id such as 42 is
// therefore not turned into text.
std::string TextOf(const JsonValue& object, std::string_view name) {
    const JsonValue* member = object.Find(name);
    return member && member->IsString() ? member->AsString() : "";
}

/// The objects of the answer's "data" array, or nothing when the answer has none.
std::optional<std::vector<JsonValue>> DataOf(const std::string& rawResult) {
    const std::optional<JsonValue> answer = JsonValue::TryParse(rawResult);
    if (!answer || !answer->IsObject()) {
        return std::nullopt;
    }
    const JsonValue* data = answer->Find("data");
    if (!data || !data->IsArray()) {
        return std::nullopt;
    }
    // One item that is not an object rejects the whole list, so callers may look up members
    // without checking again: [{"id":"1"},5] gives nothing. An empty array passes and gives an
    // empty list, which still counts as success.
    for (const JsonValue& item : data->Items()) {
        if (!item.IsObject()) {
            return std::nullopt;
        }
    }
    return data->Items();
}

}  // namespace

const std::string& AbstractLogin::Nonce() {
    std::string& nonce = Slot<LoginNonce>().value;
    // Emptiness marks a nonce not yet made. Once filled it is not replaced here, so the value sent
    // with a log-in is the one its answer is compared with.
    if (nonce.empty()) {
        nonce = Encoding::ToHex(Crypto::RandomBytes(NonceBytes));
    }
    return nonce;
}

AbstractLogin::AbstractLogin(bool limitedLogin, Action<> successCallback, Failure failureCallback)
    : _limitedLogin(limitedLogin),
      _successCallback(std::move(successCallback)),
      _failureCallback(std::move(failureCallback)) {
    // Called for its effect alone: a standard log-in makes the nonce too, though it does not send
    // it.
    Nonce();
}

// The first match wins, so the order matters: a cancelled result that also carries an error text
// counts as `UserCancelled`, not `RequestError`.
LoginFailureReason AbstractLogin::GetFailureReason(const FacebookLoginResult& result) const {
    if (result.cancelled) {
        return LoginFailureReason::UserCancelled;
    }
    if (!result.error.empty()) {
        return LoginFailureReason::RequestError;
    }
    // A result without an error is not taken as proof of a session; the SDK's own state has to
    // agree.
    if (!Sdk().IsLoggedIn()) {
        return LoginFailureReason::ApiNotLoggedIn;
    }
    const std::string returned = result.authenticationToken ? result.authenticationToken->nonce : "";
    // Only a limited log-in is held to the nonce. One that comes back without an authentication
    // token has no nonce to show and is refused as well.
    if (_limitedLogin && !Nonce().empty() && returned != Nonce()) {
        return LoginFailureReason::RequestNonceNotMatched;
    }
    return LoginFailureReason::None;
}

// Exactly one callback is called for a result. With `ApiNotLoggedIn` and `RequestNonceNotMatched`
// the text passed on is empty, since a result with an error text has already been sorted out as
// `RequestError`.
void AbstractLogin::AuthCallback(const FacebookLoginResult& result) const {
    const LoginFailureReason reason = GetFailureReason(result);
    if (reason == LoginFailureReason::None) {
        Invoke(_successCallback);
    } else {
        Invoke(_failureCallback, reason, result.error);
    }
}

LoginWithReadPermissions::LoginWithReadPermissions(std::vector<std::string> permissions, bool limitedLogin,
                                                   Action<> successCallback, Failure failureCallback)
    : AbstractLogin(limitedLogin, std::move(successCallback), std::move(failureCallback)) {
    // The SDK keeps the callback; this object may go once the call is made.
    const auto login = std::make_shared<LoginWithReadPermissions>(*this);
    // The lambda shares ownership of the copy, which thus lives as long as the SDK holds the
    // callback. The copy is taken inside the constructor, so a field added to this class must be
    // set before that point.
    const auto answer = [login](const FacebookLoginResult& result) { login->AuthCallback(result); };
    if (limitedLogin) {
        Sdk().LimitedLogin(std::move(permissions), Nonce(), answer);
    } else {
        Sdk().LogInWithReadPermissions(std::move(permissions), answer);
    }
}

// Differs from the read log-in only in the standard SDK call; under limited log-in both make the
// same one.
LoginWithPublishPermissions::LoginWithPublishPermissions(std::vector<std::string> permissions, bool limitedLogin,
                                                         Action<> successCallback, Failure failureCallback)
    : AbstractLogin(limitedLogin, std::move(successCallback), std::move(failureCallback)) {
    const auto login = std::make_shared<LoginWithPublishPermissions>(*this);
    const auto answer = [login](const FacebookLoginResult& result) { login->AuthCallback(result); };
    if (limitedLogin) {
        Sdk().LimitedLogin(std::move(permissions), Nonce(), answer);
    } else {
        Sdk().LogInWithPublishPermissions(std::move(permissions), answer);
    }
}

// Under limited log-in a callback runs before the constructor returns, and `detailed` has no
// effect.
GetMe::GetMe(bool limitedLogin, Action<const FBUser&> success, Action<const std::string&> failure, bool detailed) {
    if (limitedLogin) {
        const std::optional<FacebookProfile>& profile = Sdk().CurrentProfile();
        if (!profile) {
            const std::string text = Sdk().IsLoggedIn() ? "request error" : "user is not logged in";
            LogWrapper::Error("An error occurred while fetching user info in limited login: {0}", text);
            Invoke(failure, text);
            return;
        }
        // The raw data takes the member names that the Graph request uses, so that both kinds of
        // log-in can be read alike for these fields.
        const JsonValue raw = JsonValue::Object({{"id", profile->userId},
                                                 {"picture", profile->imageUrl},
                                                 {"name", profile->name},
                                                 {"first_name", profile->firstName},
                                                 {"middle_name", profile->middleName},
                                                 {"last_name", profile->lastName},
                                                 {"email", profile->email}});
        Invoke(success, FBUser{.Name = profile->name, .Id = profile->userId, .RawData = raw.Dump()});
        return;
    }
    Sdk().API(detailed ? DetailedFields : "/me", FacebookSdk::HttpMethod::Get,
              [success, failure](const FacebookGraphResult& result) {
                  if (!result.error.empty()) {
                      LogWrapper::Error("An error occurred while fetching user info: {0}", result.error);
                      Invoke(failure, result.error);
                      return;
                  }
                  const std::optional<JsonValue> user = JsonValue::TryParse(result.rawResult);
                  if (!user || !user->IsObject()) {
                      Invoke(failure, std::string("The profile is not readable."));
                      return;
                  }
                  // Only the name and the id are lifted out; the other fields of a detailed
                  // request reach the caller through `RawData`, passed on unchanged.
                  Invoke(success,
                         FBUser{.Name = TextOf(*user, "name"), .Id = TextOf(*user, "id"), .RawData = result.rawResult});
              });
}

GetFriends::GetFriends(bool limitedLogin, Action<const std::vector<FBUser>&> success,
                       Action<const std::string&> failure) {
    if (limitedLogin) {
        // The refusal is immediate: no Graph call is made, and the failure callback runs before
        // the constructor returns.
        const std::string text = FacebookServiceConsts::LimitedLoginRefusal;
        LogWrapper::Error("An error occurred while fetching friends: {0}", text);
        Invoke(failure, text);
        return;
    }
    Sdk().API("me/friends", FacebookSdk::HttpMethod::Get, [success, failure](const FacebookGraphResult& result) {
        if (!result.error.empty()) {
            Invoke(failure, result.error);
            return;
        }
        // An answer without its list ends the request without a word.
        const std::optional<std::vector<JsonValue>> data = DataOf(result.rawResult);
        if (!data) {
            return;
        }
        std::vector<FBUser> friends;
        for (const JsonValue& item : *data) {
            friends.push_back({.Name = TextOf(item, "name"), .Id = TextOf(item, "id")});
        }
        Invoke(success, friends);
    });
}

// The failure callback takes no argument, so the error text of the call does not reach the caller.
Permissions::Permissions(Action<const std::vector<std::string>&> success, Action<> failure) {
    Sdk().API("/me/permissions", FacebookSdk::HttpMethod::Get, [success, failure](const FacebookGraphResult& result) {
        if (!result.error.empty()) {
            Invoke(failure);
            return;
        }
        const std::optional<std::vector<JsonValue>> data = DataOf(result.rawResult);
        if (!data) {
            return;
        }
        std::vector<std::string> granted;
        for (const JsonValue& item : *data) {
            granted.push_back(TextOf(item, "permission"));
        }
        Invoke(success, granted);
    });
}

}  // namespace brinehold
