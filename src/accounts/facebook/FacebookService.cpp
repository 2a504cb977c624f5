/*
 * Runs the player's Facebook session on top of the SDK, the stored settings and the compliance
 * services. `Initialize` leads to `HandleInitComplete`, which takes up an existing session or logs
 * a bound player in again; both ways end in `HandleLoginCompleted`, which stores the bound flag,
 * raises the event and loads the profile and then the friends. `IsLimitedLoginActive` decides
 * which token, profile and permissions the other methods use. The kind of log-in is worked out
 * once and held until a log-out releases it. The nested listener service passes CCPA answers on to
 * the SDK's data processing options.
 */
#include "accounts/facebook/FacebookService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "accounts/facebook/FacebookRequests.h"
#include "accounts/facebook/PictureImplementation.h"
#include "accounts/facebook/ScoreImplementation.h"
#include "compliance/consent/ComplianceEventArgs.h"
#include "compliance/consent/IComplianceService.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "framework/context/Context.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/json/JsonValue.h"
#include "platform/net/Network.h"
#include "platform/vendors/FacebookSdk.h"

namespace brinehold {
namespace {

FacebookSdk& Sdk() {
    return Slot<FacebookSdk>();
}

}  // namespace

std::string NameOf(LoginFailureReason reason) {
    // Without a default case, a compiler can warn when a new reason is added here but not named.
    // The return after the switch serves only values outside the enumeration.
    switch (reason) {
        case LoginFailureReason::None:
            return "None";
        case LoginFailureReason::UserCancelled:
            return "UserCancelled";
        case LoginFailureReason::RequestError:
            return "RequestError";
        case LoginFailureReason::ApiNotLoggedIn:
            return "ApiNotLoggedIn";
        case LoginFailureReason::RequestNonceNotMatched:
            return "RequestNonceNotMatched";
    }
    return "None";
}

bool FBUser::IsSelf() const {
    const ServiceLocator& locator = ServiceLocator::Instance();
    if (!locator.HasService<IFacebookService>()) {
        return false;
    }
    // `GetUserId` gives an optional, and an empty one never equals an id, so nobody counts as the
    // player while no user is known.
    return locator.GetService<IFacebookService>()->GetUserId() == Id;
}

FacebookService::FacebookService(std::vector<std::string> readPermissions, std::vector<std::string> publishPermissions,
                                 bool disableLimitedLogin)
    : AbstractService("Orvanto.Framework.Services.FacebookService"),
      _readPermissions(std::move(readPermissions)),
      _publishPermissions(std::move(publishPermissions)),
      _disableLimitedLogin(disableLimitedLogin) {
    Score = MakeRef<ScoreImplementation>(this);
    Picture = MakeRef<PictureImplementation>(this);
    _detailedProfileFlag =
        Context::GetInstance()
            .GetData<bool>(SocialNetworkServicesConsts::ContextName, FacebookServiceConsts::DetailedProfileFlagKey)
            .value_or(false);
    // Must come after the permission lists and `_disableLimitedLogin` are set, because the current
    // lists are derived from them.
    SetLimitedLoginIfNecessary();
}

void FacebookService::Start() {
    ServiceLocator& locator = ServiceLocator::Instance();
    // A listener that is already registered is kept, so a second start does not load another.
    if (!locator.HasService<FacebookCoreCCPAListenerService>()) {
        locator.LoadServices(
            {ServiceEntry::Of<FacebookCoreCCPAListenerService>(MakeRef<FacebookCoreCCPAListenerService>())});
    }
}

// Fetches the service at the first call and keeps it. `IsLimitedLoginActive` reads the field
// directly instead, so until something has called this, the stored log-in type plays no part
// there.
Ref<IPersistencyService> FacebookService::Persistency() {
    if (!_persistencyService) {
        _persistencyService = ServiceLocator::Instance().GetService<IPersistencyService>();
    }
    return _persistencyService;
}

// ---- The kind of log-in ----

void FacebookService::SetLimitedLoginIfNecessary() {
    // A change of the tracking consent after this point has no effect until a log-out opens the
    // lock and the next `Login` comes through here.
    if (_limitedLoginCheckLock) {
        return;
    }
    const ServiceLocator& locator = ServiceLocator::Instance();
    if (locator.HasService<IPersistencyService>()) {
        // Called to fill `_persistencyService`, which `IsLimitedLoginActive` reads below. The
        // check before it lets the constructor run where no persistency service is registered yet.
        Persistency();
    }
    // Without a compliance service the limited log-in is not required, and the standard one
    // applies unless a stored type says otherwise.
    _requiresLimitedLogin =
        locator.HasService<IMSTLCoreComplianceService>() &&
        locator.GetService<IMSTLCoreComplianceService>()->IsAppleAppTrackingTransparencyConsentDeniedOrRestricted();
    // Has to follow the line above, since the filter asks `IsLimitedLoginActive`, which depends on
    // `_requiresLimitedLogin`.
    _currentReadPermissions = GetLimitedLoginAwarePermissions(_readPermissions);
    _currentPublishPermissions = GetLimitedLoginAwarePermissions(_publishPermissions);
    _limitedLoginCheckLock = true;
    logger->Debug(IsLimitedLoginActive() ? "Facebook uses the limited log-in." : "Facebook uses the standard log-in.");
}

// A stored type outranks everything else: with `LimitedLogin` stored the answer is true even if
// `_disableLimitedLogin` is set. Any other value, such as the `Undetermined` that a log-out
// stores, leaves the choice to the device's consent and that switch.
bool FacebookService::IsLimitedLoginActive() {
    const int stored = _persistencyService ? _persistencyService->GetInt(LoginTypeKey, 0) : 0;
    if (stored == static_cast<int>(FacebookLoginType::LimitedLogin)) {
        return true;
    }
    if (stored == static_cast<int>(FacebookLoginType::StandardLogin)) {
        return false;
    }
    return _requiresLimitedLogin && !_disableLimitedLogin;
}

std::vector<std::string> FacebookService::GetLimitedLoginAwarePermissions(
    const std::optional<std::vector<std::string>>& permissions) {
    if (!permissions) {
        return {};
    }
    if (!IsLimitedLoginActive()) {
        return *permissions;
    }
    // The order of the list is kept. Under limited log-in {"email", "user_birthday"} becomes
    // {"email"}, with one warning for the other.
    std::vector<std::string> allowed;
    for (const std::string& permission : *permissions) {
        if (Lists::Contains(_limitedLoginAllowedPermissions, permission)) {
            allowed.push_back(permission);
        } else {
            logger->Warn(Format("{0} permission removed from your requesting list due to limited login", permission));
        }
    }
    return allowed;
}

// ---- Logging in and out ----

void FacebookService::Initialize() {
    Sdk().Init(Owner(this).Bind([this] { HandleInitComplete(); }));
}

void FacebookService::HandleInitComplete() {
    // Raised before any log-in is looked at, so listeners hear of the start before `OnLoggedIn`.
    OnInitComplete.Raise();
    // A session that the SDK already holds is completed directly, without showing the log-in
    // again.
    if (Sdk().IsLoggedIn()) {
        HandleLoginCompleted();
        return;
    }
    // A player who was bound but has no session any more is logged in again, though only when the
    // network can be reached.
    if (IsBound() && Network::IsReachable()) {
        Login();
    }
}

void FacebookService::Login(Action<> success, Action<LoginFailureReason> failure) {
    // The request is not kept for later: once the SDK is up, `HandleInitComplete` logs in only a
    // bound player, and without these callbacks.
    if (!Sdk().IsInitialized()) {
        Sdk().Init(Owner(this).Bind([this] { HandleInitComplete(); }));
        // The caller is waiting, and would otherwise wait for ever.
        Invoke(failure, LoginFailureReason::RequestError);
        return;
    }
    // Does nothing while the lock is closed; after a log-out it works out the kind of log-in and
    // the permissions anew.
    SetLimitedLoginIfNecessary();
    // The service's own handling comes first, so by the time the caller's callback runs, the bound
    // flag has been dealt with and the event raised.
    const auto succeeded = Owner(this).Bind([this, success] {
        HandleLoginCompleted();
        Invoke(success);
    });
    const auto failed = Owner(this).Bind([this, failure](LoginFailureReason reason, const std::string& errorText) {
        HandleLoginFailed(reason, errorText);
        Invoke(failure, reason);
    });
    // The object is a temporary that ends with this statement; its constructor starts the log-in,
    // and a copy waits for the answer.
    LoginWithReadPermissions(_currentReadPermissions, IsLimitedLoginActive(), succeeded, failed);
}

// Serves both a fresh log-in and a session found at the start. An exception in one step skips the
// later ones but is logged here, so the success callback of `Login` still runs.
void FacebookService::HandleLoginCompleted() {
    try {
        Persistency()->SetBool(BoundKey, true, true);
        OnLoggedIn.Raise({GetCurrentToken()});
        const ServiceLocator& locator = ServiceLocator::Instance();
        // The listener is loaded by `Start`; a log-in that completes without it simply leaves out
        // this step.
        if (locator.HasService<FacebookCoreCCPAListenerService>()) {
            locator.GetService<FacebookCoreCCPAListenerService>()->RunPostFacebookInit();
        }
        if (HasPermissions(FacebookServiceConsts::PublicProfile)) {
            LoadSelf();
        }
    } catch (const std::exception& error) {
        logger->Error(Format("Facebook Login Completed event got unexpected exception: {0}", error.what()));
    }
}

void FacebookService::HandleLoginFailed(LoginFailureReason reason, const std::string& errorText) {
    try {
        // "Has read permissions" tells whether any were asked for after the filter, not whether
        // the player granted them.
        logger->Warn(
            Format("Facebook failed to log in. failure reason: {0}. Has read permissions: {1}. Error Message: {2}",
                   NameOf(reason), _currentReadPermissions.empty() ? "NO" : "YES", errorText));
        FacebookLoginErrorEventArgs failure;
        failure.errorMessage = errorText;
        failure.failureReason = reason;
        OnLoginFailed.Raise(failure);
    } catch (const std::exception& error) {
        logger->Error(Format("Facebook Login Failed event got unexpected exception: {0}", error.what()));
    }
}

void FacebookService::Logout(Action<> success, Action<> failure) {
    try {
        // If the SDK throws, the stored state stays as it was: the player remains bound and
        // `OnLoggedOut` is not raised.
        Sdk().LogOut();
    } catch (const std::exception& error) {
        logger->Error(Format("Facebook logout call got unexpected exception: {0}", error.what()));
        Invoke(failure);
        return;
    }
    // Comes before the event, so that a listener asking `IsBound` already gets false.
    ResetInternalLoginStates();
    OnLoggedOut.Raise();
    Invoke(success);
}

void FacebookService::ResetInternalLoginStates() {
    Persistency()->SetBool(BoundKey, false);
    Persistency()->SetInt(LoginTypeKey, static_cast<int>(FacebookLoginType::Undetermined), true);
    // Only opens the lock. `_requiresLimitedLogin` and the current permission lists keep their old
    // values until the next `Login` works them out.
    _limitedLoginCheckLock = false;
}

bool FacebookService::IsLoggedIn() {
    return Sdk().IsLoggedIn();
}

// Reads the stored flag, not the session: a player can be bound and yet not logged in, which is
// the case that `HandleInitComplete` repairs.
bool FacebookService::IsBound() {
    return Persistency()->GetBool(BoundKey, false);
}

// ---- Tokens, ids and permissions ----

Ref<IFacebookToken> FacebookService::GetCurrentToken() {
    // The two kinds of log-in leave different tokens in the SDK: an authentication token for the
    // limited one, an access token for the standard one. Either may be absent, which gives null.
    if (IsLimitedLoginActive()) {
        const auto& token = Sdk().CurrentAuthenticationToken();
        return token ? MakeRef<FacebookToken>(*token) : nullptr;
    }
    const auto& token = Sdk().CurrentAccessToken();
    return token ? MakeRef<FacebookToken>(*token) : nullptr;
}

// Takes whichever token `GetCurrentToken` picks, so under limited log-in the string is that of the
// authentication token.
std::optional<std::string> FacebookService::GetCurrentAccessToken() {
    const Ref<IFacebookToken> token = GetCurrentToken();
    return token ? std::optional(token->GetTokenString()) : std::nullopt;
}

std::optional<std::string> FacebookService::GetUserId() {
    // The id comes from the device's profile under limited log-in, and from the access token
    // otherwise.
    if (IsLimitedLoginActive()) {
        const auto& profile = Sdk().CurrentProfile();
        return profile ? std::optional(profile->userId) : std::nullopt;
    }
    const auto& token = Sdk().CurrentAccessToken();
    return token ? std::optional(token->userId) : std::nullopt;
}

// Under standard log-in the access token's own list answers. Under limited log-in the public
// profile counts as held when the device's profile has a name; for any other permission, true
// means that it was asked for and survived the filter, not that the player granted it.
bool FacebookService::HasPermissions(const std::string& permission) {
    if (!IsLimitedLoginActive()) {
        const auto& token = Sdk().CurrentAccessToken();
        return token && Lists::Contains(token->permissions, permission);
    }
    if (permission == FacebookServiceConsts::PublicProfile) {
        const auto& profile = Sdk().CurrentProfile();
        return profile && !profile->name.empty();
    }
    return Lists::Contains(_currentReadPermissions, permission) ||
           Lists::Contains(_currentPublishPermissions, permission);
}

// ---- The own profile and friends ----

std::optional<FBUser> FacebookService::GetFriend(const std::string& facebookUserId) {
    // A list that was never loaded and an id that is not in it give the same empty answer.
    if (!_friends) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(*_friends, facebookUserId, &FBUser::Id);
    return found == _friends->end() ? std::nullopt : std::optional(*found);
}

// Loads the player's own profile first; the friends follow from `HandleSelfRetrieved`, and only
// with their own permission.
void FacebookService::RefreshFriends() {
    if (!IsLoggedIn()) {
        logger->Warn("RefreshFriends() cannot be call before Login().");
    } else if (HasPermissions(FacebookServiceConsts::PublicProfile)) {
        LoadSelf();
    } else {
        logger->Error(Format("To get self information, Login() method must be initialized with '{0}' permission.",
                             FacebookServiceConsts::PublicProfile));
    }
}

void FacebookService::LoadSelf() {
    // The namespace has to be written out, because the member function `GetMe` hides the request
    // class of that name. Under limited log-in the handlers run before this call returns.
    brinehold::GetMe(
        IsLimitedLoginActive(), Owner(this).Bind([this](const FBUser& user) { HandleSelfRetrieved(user); }),
        Owner(this).Bind([this](const std::string& text) { HandleSelfLoadFailed(text); }), _detailedProfileFlag);
}

void FacebookService::HandleSelfRetrieved(const FBUser& user) {
    // Stored before the event, so that listeners can already read the new profile through `GetMe`.
    _self = user;
    OnSelfLoad.Raise();
    if (HasPermissions(FacebookServiceConsts::UserFriends)) {
        LoadFriends();
    }
}

void FacebookService::HandleSelfLoadFailed(const std::string& text) {
    // `_self` is left alone, so a profile loaded earlier remains available after a failed reload.
    logger->Warn(Format("An error occurred while loading FB 'me' info: {0}", text));
    OnSelfLoadFailed.Raise({text});
}

void FacebookService::LoadFriends() {
    brinehold::GetFriends(IsLimitedLoginActive(), Owner(this).Bind([this](const std::vector<FBUser>& users) {
        HandleFriendsLoadCompleted(users);
    }),
                          Owner(this).Bind([this](const std::string& text) { HandleFriendsLoadingFailed(text); }));
}

void FacebookService::HandleFriendsLoadCompleted(const std::vector<FBUser>& users) {
    // Replaces the whole list, again before the event. A failed load does not touch it, so the
    // previous friends stay.
    _friends = users;
    OnFriendsLoad.Raise();
}

void FacebookService::HandleFriendsLoadingFailed(const std::string& text) {
    logger->Warn(Format("An error occurred while fetching user friends info: {0}", text));
    OnFriendsLoadFailed.Raise({text});
}

void FacebookService::SendAppRequest(const std::string& message,
                                     const std::optional<std::vector<std::string>>& friendIds,
                                     const std::optional<JsonValue>& payload,
                                     const std::optional<std::vector<std::string>>& filters,
                                     const std::optional<std::vector<std::string>>& excludeIds,
                                     Action<const std::vector<std::string>&> onComplete, Action<> onFail) {
    const std::string data = payload ? payload->Dump() : "";
    Sdk().AppRequest(message, friendIds, filters, excludeIds, data,
                     [onComplete, onFail](const FacebookAppRequestResult& result) {
                         // A callback that throws is the caller's affair, and ends here.
                         try {
                             // Success needs at least one recipient: an answer with neither
                             // cancellation nor error but an empty `to` goes to `onFail`. If
                             // `onComplete` throws, `onFail` is not called after it.
                             if (!result.cancelled && result.error.empty() && !result.to.empty()) {
                                 Invoke(onComplete, result.to);
                             } else {
                                 Invoke(onFail);
                             }
                         } catch (const std::exception&) {
                         }
                     });
}

// ---- Limited data use ----

FacebookService::FacebookCoreCCPAListenerService::FacebookCoreCCPAListenerService()
    : AbstractService("Orvanto.Framework.Services.FacebookService.FacebookCoreCCPAListenerService") {}

void FacebookService::FacebookCoreCCPAListenerService::Start() {
    // The subscription is tied to `listening`, which `Destroy` renews.
    _complianceService->OnCCPAConsentChanged.Add(
        listening, [this](const ComplianceEventArgs&) { SetFacebookCCPAConsentStatus(); });
}

void FacebookService::FacebookCoreCCPAListenerService::Destroy() {
    listening.Renew();
}

void FacebookService::FacebookCoreCCPAListenerService::RunPostFacebookInit() {
    if (_persistencyService->GetBool(InitialLduSetKey, false)) {
        return;
    }
    logger->Info("Running post Facebook Init for LDU activation.");
    SetFacebookCCPAConsentStatus();
    // Set after the push, so an exception on the way leaves the flag unset and the next completed
    // log-in tries again. It is set even if nothing had to be sent; later answers arrive through
    // the event.
    _persistencyService->SetBool(InitialLduSetKey, true);
}

void FacebookService::FacebookCoreCCPAListenerService::SetFacebookCCPAConsentStatus() {
    // A player who has not opted out, now or at the last check, causes no call to the SDK.
    if (IsCCPAApplies()) {
        FacebookSetLDU(_complianceService->GetCCPAConsentStatus(), DefaultCCPACountry, DefaultCCPAState);
    }
}

// Reports a withdrawn opt-out once more, so that limited data use can be switched off. With denied
// false and stored true, this call stores false and returns true, and the next returns false. An
// extra call before the push would therefore use up the change.
bool FacebookService::FacebookCoreCCPAListenerService::IsCCPAApplies() {
    const bool denied = _complianceService->IsCCPADenied();
    const bool stored = _persistencyService->GetBool(CCPAAppliesKey, false);
    if (denied != stored) {
        _persistencyService->SetBool(CCPAAppliesKey, denied, true);
    }
    return denied || stored;
}

// The log line comes before the check of the SDK, so it appears even when the SDK is not up and no
// options are sent.
void FacebookService::FacebookCoreCCPAListenerService::FacebookSetLDU(ConsentStatus consent, int country, int state) {
    switch (consent) {
        case ConsentStatus::Deny:
            logger->Info(
                Format("CCPA consent is Denied. Activating Facebook LDU. Country: {0}, State: {1}", country, state));
            if (Sdk().IsInitialized()) {
                Sdk().SetDataProcessingOptions({"LDU"}, country, state);
            }
            return;
        case ConsentStatus::Accept:
            logger->Info("CCPA consent is Accepted. Disabling Facebook LDU.");
            if (Sdk().IsInitialized()) {
                // The empty list is what switches limited data use off.
                Sdk().SetDataProcessingOptions({});
            }
            return;
        // Without an answer the SDK's options stay as they are.
        case ConsentStatus::NoResponse:
            logger->Info(
                "CCPA consent is NOT asked to user or is Facebook framework initialized before Compliance "
                "Framework?");
            return;
    }
    // Every named status returns from the switch, so only a value outside the enumeration gets
    // here.
    throw ArgumentError("The consent status is out of range.");
}

}  // namespace brinehold
