#include "accounts/social/FacebookConnectionService.h"

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/account/OrvoAccountEventArgs.h"
#include "accounts/facebook/IFacebookService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/Constants.h"
#include "app/base/LogWrapper.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Format.h"

namespace brinehold {
namespace {

constexpr char Provider[] = "facebook";

}  // namespace

void FacebookConnectionService::Awake() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    if (!config || !config->cloudSaveEnabled) {
        return;
    }
    isInitialised = false;
    authToken.clear();
    userId.clear();
    nickName.clear();
    const ServiceLocator& locator = ServiceLocator::Instance();
    facebook = locator.GetService<IFacebookService>();
    facebook->OnInitComplete.Add(this, [this] { OnInitComplete(); });
    facebook->OnLoginFailed.Add(this, [this](const FacebookLoginErrorEventArgs&) { OnFacebookFail(); });
    facebook->OnFriendsLoadFailed.Add(this, [this](const FacebookErrorEventArgs&) { OnFacebookFail(); });
    facebook->OnSelfLoadFailed.Add(this, [this](const FacebookErrorEventArgs&) { OnFacebookFail(); });
    facebook->OnSelfLoad.Add(this, [this] { SendSocialConnectionLoadedUserEvent(); });
    facebook->Initialize();
    orvoAccountService = locator.GetService<IOrvoAccountService>();
    orvoAccountService->LinkGlobalAuthIdSucceeded.Add(
        this, [this](const OrvoAccountLinkGlobalAuthIdEventArgs& event) { OnLinkGlobalAuthIdSucceeded(event); });
    orvoAccountService->LinkGlobalAuthIdFailed.Add(
        this, [this](const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event) { OnLinkGlobalAuthIdFailed(event); });
}

void FacebookConnectionService::OnInitComplete() {
    isInitialised = true;
    LogWrapper::Log("<color=red>Facebook Init Complete IsBound: {0} IsLoggedIn: {1}</color>",
                    ToText(facebook->IsBound()), ToText(facebook->IsLoggedIn()));
}

bool FacebookConnectionService::IsLoggedIn() {
    return facebook && facebook->IsLoggedIn();
}

std::string FacebookConnectionService::GetAuthToken() {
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

void FacebookConnectionService::Logout(Action<> successCallback) {
    if (!facebook) {
        return;
    }
    ErrorReporting::RecordLog(Format("Facebook bound? {0}", ToText(facebook->IsBound())));
    if (!facebook->IsLoggedIn()) {
        LogWrapper::Log("Facebook not logged in");
        return;
    }
    if (!successCallback) {
        successCallback = Owner(this).Bind([this] { SendSocialConnectionChangedEvent(false); });
    }
    facebook->Logout(successCallback, {});
}

void FacebookConnectionService::SendSocialConnectionChangedEvent(bool connected) {
    SocialProviderConnectionEventData data{
        .providerType = ProviderType(), .connected = connected, .authToken = GetAuthToken(), .id = GetUserId()};
    if (connected) {
        userId = facebook->GetUserId().value_or("");
        authToken = facebook->GetCurrentAccessToken().value_or("");
        data.id = userId;
        data.authToken = authToken;
        AnalyticTracker::TrackLinkedId(Provider, userId);
    } else {
        authToken.clear();
        userId.clear();
        nickName.clear();
    }
    EventDispatcherService<SocialProviderConnectionEventData>::Dispatch(
        Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED, data);
}

void FacebookConnectionService::OnLinkGlobalAuthIdSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& event) {
    if (event.Provider != Provider) {
        return;
    }
    AnalyticTracker::TrackCloudFunnel("fb_success", "", "");
    SendSocialConnectionChangedEvent(true);
}

void FacebookConnectionService::OnLinkGlobalAuthIdFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event) {
    if (event.Provider != Provider) {
        return;
    }
    AnalyticTracker::TrackCloudFunnel("fb_fail", "", "");
    Logout();
}

void FacebookConnectionService::OnFacebookFail() {
    AnalyticTracker::TrackCloudFunnel("fb_fail", "", "");
}

void FacebookConnectionService::SendSocialConnectionLoadedUserEvent() {
    const std::optional<FBUser> me = facebook->GetMe();
    nickName = me ? me->Name : "";
    // The token stays out of the log.
    LogWrapper::Log("[Social] facebook loaded its user. Connected: {0} User id: {1} Nickname: {2}",
                    ToText(IsLoggedIn()), GetUserId(), nickName);
    EventDispatcherService<>::Dispatch(Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER);
}

}  // namespace brinehold
