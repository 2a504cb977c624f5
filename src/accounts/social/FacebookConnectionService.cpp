/*
 * Ties the Facebook client to the log-in logic that the base class shares between providers. Awake
 * subscribes to the client and then starts it; a loaded user is announced here, while the
 * connection is announced by the base class after the account has linked the token. The getters
 * ask the client while it is logged in and fall back on the base class's copies otherwise. Those
 * copies are filled when the user loads and when the link succeeds, and cleared when the log-out
 * is announced.
 */
#include "accounts/social/FacebookConnectionService.h"

#include <utility>

#include "accounts/facebook/IFacebookService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Format.h"

namespace brinehold {

FacebookConnectionService::FacebookConnectionService()
    : SocialConnectionService({.provider = "facebook",
                               .funnelPrefix = "fb",
                               .client = "Facebook",
                               .notLoggedIn = "Facebook not logged in"}) {}

void FacebookConnectionService::Awake() {
    if (!StartListening()) {
        // Leaves facebook null, so Login answers false and Logout does nothing.
        return;
    }
    facebook = ServiceLocator::Instance().GetService<IFacebookService>();
    facebook->OnInitComplete.Add(this, [this] { OnInitComplete(); });
    // These three failures end in the same funnel event, without their details. Login's own
    // handler is the one that adds the reason.
    facebook->OnLoginFailed.Add(this, [this](const FacebookLoginErrorEventArgs&) { OnFacebookFail(); });
    facebook->OnFriendsLoadFailed.Add(this, [this](const FacebookErrorEventArgs&) { OnFacebookFail(); });
    facebook->OnSelfLoadFailed.Add(this, [this](const FacebookErrorEventArgs&) { OnFacebookFail(); });
    facebook->OnSelfLoad.Add(this, [this] { SendSocialConnectionLoadedUserEvent(); });
    // Comes after the subscriptions, so that an event raised during Initialize is not missed.
    facebook->Initialize();
}

void FacebookConnectionService::OnInitComplete() {
    isInitialised = true;
    LogWrapper::Log("<color=red>Facebook Init Complete IsBound: {0} IsLoggedIn: {1}</color>",
                    ToText(facebook->IsBound()), ToText(facebook->IsLoggedIn()));
}

bool FacebookConnectionService::IsLoggedIn() {
    // The null check lets the getters run before Awake or with cloud save off: they then return
    // the copies and do not touch the client.
    return facebook && facebook->IsLoggedIn();
}

bool FacebookConnectionService::IsBound() {
    return facebook->IsBound();
}

std::string FacebookConnectionService::GetAuthToken() {
    // The client's current token wins over the copy, so a token that has changed since the link is
    // the one returned.
    return IsLoggedIn() ? facebook->GetCurrentAccessToken().value_or("") : authToken;
}

std::string FacebookConnectionService::GetUserId() {
    return IsLoggedIn() ? facebook->GetUserId().value_or("") : userId;
}

std::string FacebookConnectionService::GetNickname() {
    if (!IsLoggedIn()) {
        return nickName;
    }
    const std::optional<FBUser> me = facebook->GetMe();
    return me ? me->Name : "";
}

// A log-in that works is told by the state-changed event once the account has linked it, not by the callback.
void FacebookConnectionService::Login(Action<bool> callback) {
    if (!facebook) {
        Invoke(callback, false);
        return;
    }
    LogWrapper::Log("Facebook bound? {0}", ToText(facebook->IsBound()));
    // Asks for a log-in rather than for IsBound, which is only logged. The callback gets true
    // before Login returns, and no new link or event is started from here.
    if (facebook->IsLoggedIn()) {
        ErrorReporting::RecordLog("Facebook already logged in");
        Invoke(callback, true);
        return;
    }
    facebook->Login({}, Owner(this).Bind([callback](LoginFailureReason reason) {
        AnalyticTracker::TrackCloudFunnel("fb_fail", "", NameOf(reason));
        Invoke(callback, false);
    }));
}

void FacebookConnectionService::LogOutOfProvider(Action<> successCallback) {
    facebook->Logout(std::move(successCallback), {});
}

void FacebookConnectionService::TakeLinkedIdentity() {
    // These copies let the log-out event carry the id and token once the client no longer reports
    // a log-in.
    userId = facebook->GetUserId().value_or("");
    authToken = facebook->GetCurrentAccessToken().value_or("");
}

void FacebookConnectionService::OnFacebookFail() {
    AnalyticTracker::TrackCloudFunnel("fb_fail", "", "");
}

void FacebookConnectionService::SendSocialConnectionLoadedUserEvent() {
    const std::optional<FBUser> me = facebook->GetMe();
    // Keeps only the nickname. The id and token copies wait for TakeLinkedIdentity, when the
    // account has accepted them.
    nickName = me ? me->Name : "";
    // The token stays out of the log.
    LogWrapper::Log("[Social] facebook loaded its user. Connected: {0} User id: {1} Nickname: {2}",
                    ToText(IsLoggedIn()), GetUserId(), nickName);
    EventDispatcherService<>::Dispatch(Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER);
}

}  // namespace brinehold
