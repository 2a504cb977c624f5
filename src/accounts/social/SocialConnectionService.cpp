/*
 * Carries a social log-in from the account's link result to the event that tells the game about
 * it. A derived class calls StartListening from its Awake and goes on only if that returns true. A
 * successful link then copies the identity and announces the connection, while a refused one logs
 * the provider out. The provider's own steps are reached through the virtual methods.
 */
#include "accounts/social/SocialConnectionService.h"

#include <utility>

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/account/OrvoAccountEventArgs.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Format.h"

namespace brinehold {

SocialConnectionService::SocialConnectionService(Naming naming) : naming(std::move(naming)) {}

bool SocialConnectionService::StartListening() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // A missing config counts as cloud save switched off. Nothing is subscribed then, and
    // orvoAccountService stays as it was.
    if (!config || !config->cloudSaveEnabled) {
        return false;
    }
    isInitialised = false;
    authToken.clear();
    userId.clear();
    nickName.clear();
    orvoAccountService = ServiceLocator::Instance().GetService<IOrvoAccountService>();
    orvoAccountService->LinkGlobalAuthIdSucceeded.Add(
        this, [this](const OrvoAccountLinkGlobalAuthIdEventArgs& event) { OnLinkGlobalAuthIdSucceeded(event); });
    orvoAccountService->LinkGlobalAuthIdFailed.Add(
        this, [this](const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event) { OnLinkGlobalAuthIdFailed(event); });
    return true;
}

void SocialConnectionService::Logout(Action<> successCallback) {
    // Has to come first, since IsBound in the derived classes uses the client without a null
    // check. On this return and the next one successCallback is not called, so a caller must not
    // wait for it.
    if (!HasClient()) {
        return;
    }
    ErrorReporting::RecordLog(Format("{0} bound? {1}", naming.client, ToText(IsBound())));
    if (!IsLoggedIn()) {
        LogWrapper::Log(naming.notLoggedIn);
        return;
    }
    // With a caller's own callback, the event and the clearing of the copies do not happen here.
    if (!successCallback) {
        successCallback = Owner(this).Bind([this] { SendSocialConnectionChangedEvent(false); });
    }
    LogOutOfProvider(std::move(successCallback));
}

void SocialConnectionService::SendSocialConnectionChangedEvent(bool connected) {
    // Filled before the copies are cleared below, so a log-out event still names the user who
    // left.
    SocialProviderConnectionEventData data{
        .providerType = ProviderType(), .connected = connected, .authToken = GetAuthToken(), .id = GetUserId()};
    if (connected) {
        // Refreshes the copies first; the event and the analytics then both use the id that was
        // linked.
        TakeLinkedIdentity();
        data.id = userId;
        data.authToken = authToken;
        AnalyticTracker::TrackLinkedId(naming.provider, userId);
    } else {
        authToken.clear();
        userId.clear();
        nickName.clear();
    }
    EventDispatcherService<SocialProviderConnectionEventData>::Dispatch(
        Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED, data);
}

void SocialConnectionService::OnLinkGlobalAuthIdSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& event) {
    // The account reports links for every provider to each listener. Without this check a Facebook
    // link would also mark Apple as connected.
    if (event.Provider != naming.provider) {
        return;
    }
    AnalyticTracker::TrackCloudFunnel(naming.funnelPrefix + "_success", "", "");
    SendSocialConnectionChangedEvent(true);
}

void SocialConnectionService::OnLinkGlobalAuthIdFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& event) {
    if (event.Provider != naming.provider) {
        return;
    }
    AnalyticTracker::TrackCloudFunnel(naming.funnelPrefix + "_fail", "", "");
    // Called without a callback, so a log-out that succeeds is announced with connected set to
    // false.
    Logout();
}

}  // namespace brinehold
