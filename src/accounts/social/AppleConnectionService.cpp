/*
 * Ties Sign in with Apple to the log-in logic that the base class shares between providers. Awake
 * subscribes to the Apple client and to the account, then starts the client. A log-in runs from
 * Login to the client, whose logged-in event fills the identity copies and announces a loaded
 * user; the base class announces the connection itself once the account reports the link. With
 * cloud save off, Awake stops early and apple stays null, which Login, IsLoggedIn and IsSupported
 * answer with false.
 */
#include "accounts/social/AppleConnectionService.h"

#include <utility>

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/account/OrvoAccountEventArgs.h"
#include "accounts/apple/IAppleSignInService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Format.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

// The provider text must equal the Provider in the account's link events, or the base class
// ignores them. The funnel prefix yields the event names apple_success and apple_fail.
AppleConnectionService::AppleConnectionService()
    : SocialConnectionService({.provider = "apple_sign_in",
                               .funnelPrefix = "apple",
                               .client = "Apple",
                               .notLoggedIn = "Apple is not bound"}) {}

void AppleConnectionService::Awake() {
    if (!StartListening()) {
        return;
    }
    apple = ServiceLocator::Instance().GetService<IAppleSignInService>();
    apple->OnInitComplete.Add(this, [this] { OnInitComplete(); });
    apple->OnLoggedIn.Add(this, [this](const AppleSignInLoginEventArgs& event) { OnAppleLoggedIn(event); });
    apple->OnError.Add(this, [this](const AppleSignInErrorEventArgs& event) { OnAppleError(event); });
    apple->OnCredentialsRevoked.Add(this, [this] { OnAppleCredentialsRevoked(); });
    // StartListening sets orvoAccountService, so these subscriptions have to come after it.
    orvoAccountService->Authenticated.Add(
        this, [this](const OrvoAccountAuthenticateEventArgs& event) { OrvantoAccountAuthenticated(event); });
    orvoAccountService->AuthenticationFailed.Add(
        this, [this](const OrvoAccountErrorEventArgs& event) { OrvantoAccountAuthenticationFailed(event); });
    // Started last, so that an event raised during Initialize already finds its handler.
    apple->Initialize();
}

void AppleConnectionService::OnInitComplete() {
    isInitialised = true;
    LogWrapper::Log("Apple Init Complete - IsBound: {0}", ToText(apple->IsBound()));
}

void AppleConnectionService::OnAppleCredentialsRevoked() {
    ErrorReporting::RecordLog("Apple OnCredentialsRevoked");
}

void AppleConnectionService::OrvantoAccountAuthenticated(const OrvoAccountAuthenticateEventArgs& event) {
    // Replaces the identity token that OnAppleLoggedIn stored. A later Apple log-in puts an
    // identity token back.
    authToken = event.OrvoAccountToken;
    LogWrapper::Log("[Social] The account authenticated; Sign in with Apple uses its token from now on.");
}

void AppleConnectionService::OrvantoAccountAuthenticationFailed(const OrvoAccountErrorEventArgs& event) {
    ErrorReporting::RecordLog(Format("Apple Authenticated Failed (OrvantoAccountAuthenticationFailed) error {0} {1}",
                                     event.ErrorCode, event.ErrorCode));
}

bool AppleConnectionService::IsLoggedIn() {
    return apple && apple->IsBound();
}

bool AppleConnectionService::IsBound() {
    // Needs a client. Logout in the base class checks HasClient before it asks this.
    return apple->IsBound();
}

bool AppleConnectionService::IsSupported() {
    return apple && apple->IsSupported();
}

std::string AppleConnectionService::GetUserId() {
    if (!IsLoggedIn()) {
        // Without a live log-in the stored copy answers, so the log-out event can still name the
        // user after the client has let go of them.
        return userId;
    }
    const std::optional<AppleUser> me = apple->GetMe();
    return me ? me->UserId : "";
}

std::string AppleConnectionService::GetNickname() {
    if (!IsLoggedIn()) {
        return nickName;
    }
    const std::optional<AppleUser> me = apple->GetMe();
    return me ? me->Name.value_or("") : "";
}

void AppleConnectionService::Login(Action<bool> callback) {
    if (!apple) {
        Invoke(callback, false);
        return;
    }
    if (apple->IsBound()) {
        ErrorReporting::RecordLog("Apple already bound");
        Invoke(callback, true);
        return;
    }
    // Success only writes a log line here, because OnAppleLoggedIn takes the identity; the
    // callback hears of a failure alone. It is captured by value, so the handler does not depend
    // on the caller's variable if it runs after Login has returned.
    apple->Login([] { LogWrapper::Log("Apple login successful."); }, Owner(this).Bind([callback](bool userCancelled) {
        LogWrapper::Log("Apple login failed userCancelled {0}", ToText(userCancelled));
        AnalyticTracker::TrackCloudFunnel("apple_fail", "", "User Cancelled: " + ToText(userCancelled));
        Invoke(callback, false);
    }));
}

void AppleConnectionService::LogOutOfProvider(Action<> successCallback) {
    apple->Logout(std::move(successCallback), {});
}

// Apple's identity token gives way to the account's once the account has authenticated, so only the id is taken.
void AppleConnectionService::TakeLinkedIdentity() {
    const std::optional<AppleUser> me = apple->GetMe();
    userId = me ? me->UserId : "";
}

// Stores the token before the event goes out, so a listener that calls GetAuthToken gets the one
// from this log-in. The player does not count as connected yet: that waits for the account's link
// event.
void AppleConnectionService::OnAppleLoggedIn(const AppleSignInLoginEventArgs& event) {
    const std::optional<AppleUser> me = apple->GetMe();
    nickName = me ? me->Name.value_or("") : "";
    userId = me ? me->UserId : "";
    authToken = event.AppleIdCredential ? event.AppleIdCredential->identityToken : "";
    EventDispatcherService<>::Dispatch(Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER);
}

void AppleConnectionService::OnAppleError(const AppleSignInErrorEventArgs& event) {
    AnalyticTracker::TrackCloudFunnel("apple_fail", "", "");
    // An unknown error opens the panel and is not recorded as an exception. Other errors are
    // recorded with their name and message. Both kinds have been counted as apple_fail by now, the
    // name that Login's failure handler and a refused link use too.
    if (event.Error == AppleSignInErrors::Unknown) {
        guiService->OpenDisconnectPanelView();
        return;
    }
    ErrorReporting::RecordException("[Apple] Sign in Error",
                                    Format("Error: {0} ErrorMessage: {1}", NameOf(event.Error), event.ErrorMessage));
}

}  // namespace brinehold
