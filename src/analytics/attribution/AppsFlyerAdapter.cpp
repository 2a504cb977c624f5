/*
 * Connects the game's analytics to the attribution SDK. Start reads the configuration and, if that
 * succeeds, creates a scene node whose component later triggers the SDK's own start, because the
 * SDK needs that component as its callback receiver. OnServiceReady then passes on the
 * installation id, through a task if the SDK has none yet. Purchases and permitted custom events
 * go straight to the SDK client.
 */
#include "analytics/attribution/AppsFlyerAdapter.h"

#include <exception>

#include "accounts/user/IUserService.h"
#include "analytics/attribution/AppsFlyerSceneComponent.h"
#include "analytics/client/GAnalytics.h"
#include "analytics/scheduling/FrameControlledTaskTickerComponent.h"
#include "analytics/service/IAnalyticsService.h"
#include "analytics/service/ImplementationEvents.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Application.h"
#include "platform/vendors/AttributionClient.h"

namespace brinehold {
namespace {

// The amount is in hundredths of the currency unit. The cast comes before the division to keep the
// fraction: 499 becomes 4.99, whereas integer division would give 4.
OrvoAppsFlyerEvent PurchaseEvent(int amount, const AnalyticsParameters& parameters) {
    return {"af_purchase",
            {
                {"af_currency", AbstractAnalyticsAdapter::GetIsoCurrencyCode(parameters)},
                {"af_revenue", ToText(static_cast<float>(amount) / 100, "0.00")},
                {"af_quantity", "1"},
            }};
}

// Asks whether the service is registered before fetching it, so an absent user service gives
// nullopt.
std::optional<std::string> FindUserId() {
    const ServiceLocator& locator = ServiceLocator::Instance();
    if (!locator.HasService<IUserService>()) {
        return std::nullopt;
    }
    return locator.GetService<IUserService>()->GetUserId();
}

}  // namespace

// A failed configuration leaves the adapter not ready and creates no node, component or task
// manager.
void AppsFlyerAdapter::Start() {
    isReady = SetConfigFromContext();
    if (isReady) {
        InitializeAppsFlyer();
    }
}

// Needs a successful Start first, since taskManager is set while the node is being created.
void AppsFlyerAdapter::OnServiceReady() {
    SendAttributionId();
    taskManager->Push("Sending Push Notification Token", SendPushNotificationToken);
    // The id may not exist at the direct call above, so the same work is queued as well. If the
    // adapter is gone, the task answers true, as it does for an id already sent, and never calls
    // through an empty handle.
    taskManager->Push("Sending Attribution ID", [self = Handle(this)] { return !self || self->SendAttributionId(); });
    logger->Debug("STARTED APPSFLYER ADAPTER!");
}

// Builds the event without sending it. The result holds an OrvoAppsFlyerEvent, which is the type
// an any_cast has to name.
std::any AppsFlyerAdapter::CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) {
    return PurchaseEvent(amount, parameters);
}

void AppsFlyerAdapter::TrackRevenue(int amount, const AnalyticsParameters& parameters) {
    const OrvoAppsFlyerEvent purchase = PurchaseEvent(amount, parameters);
    Slot<AttributionClient>().SendEvent(purchase.EventName, purchase.EventValues);
}

void AppsFlyerAdapter::TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    // The map's keys act as a list of permitted names. With an empty map no custom event passes,
    // while purchases do not go through this check.
    if (!customEventTokenMap.contains(eventName)) {
        logger->Debug("Event '{0}' is not defined for this adapter.", eventName);
        return;
    }
    Slot<AttributionClient>().SendEvent(eventName, eventData);
}

void AppsFlyerAdapter::Enable(bool /*isEnabled*/) {
    logger->Debug("AppsFlyer is fully iOS 14 compliant. So no need for enabling or disabling.");
}

void AppsFlyerAdapter::CreateAppsFlyerSceneComponentGO(const Action<>& onInitialize) {
    if (sceneObject) {
        Invoke(onInitialize);
        return;
    }
    sceneObject = Node::Create("AppsFlyerSceneComponent");
    if (onInitialize) {
        // The handler and the adapter are registered before the component is added, so both are in
        // place when its first frame raises the event.
        AppsFlyerSceneComponent::OnInitialize().Add(this, onInitialize);
    }
    AppsFlyerSceneComponent::SetAdapter(this);
    appsFlyerSceneComponent = sceneObject->AddScript<AppsFlyerSceneComponent>();
    taskManager = sceneObject->AddScript<FrameControlledTaskTickerComponent>();
}

bool AppsFlyerAdapter::SetConfigFromContext() {
    if (!HasContext()) {
        logger->Fatal("The context 'AnalyticsService' is not defined. AppsFlyerAdapter will not be initialized.");
        return false;
    }
    // Reading stops at the first setting that fails, and the settings after it keep their
    // defaults.
    return SetConfigFromContext(devKey, "AppsFlyerDevKey", ConfigOptions::Required) &&
           SetConfigFromContext(appId, "AppsFlyerAppId", ConfigOptions::Nullable) &&
           SetConfigFromContext(customEventTokenMap, "AppsFlyerCustomEventTokenMap", ConfigOptions::Nullable) &&
           SetConfigBoolFromContext(skipiOSNotificationRegistration, "SkipiOSNotificationRegistration",
                                    ConfigOptions::Nullable);
}

void AppsFlyerAdapter::InitializeAppsFlyer() {
    logger->Debug("STARTING APPSFLYER ADAPTER!");
    analytics::GAnalytics::SetAttributionIdField("afid");
    CreateAppsFlyerSceneComponentGO([this] { StartAppsFlyer(); });
}

void AppsFlyerAdapter::StartAppsFlyer() {
    logger->Debug("Starting AppsFlyer SDK...");
    AttributionClient& sdk = Slot<AttributionClient>();
    try {
        sdk.Init(devKey, appId, appsFlyerSceneComponent);
        sdk.Start();
    } catch (const std::exception& error) {
        logger->Error("AppsFlyer couldn't be initialized due to an exception.", error);
    }
    sdk.customerUserId = FindUserId();
}

bool AppsFlyerAdapter::SendAttributionId() {
    if (isAttributionIdSent) {
        return true;
    }
    const std::string id = Slot<AttributionClient>().InstallId();
    if (id.empty()) {
        return false;
    }
    logger->Debug("Sending appsflyer_id_mapping");
    service->PublishEvent(
        TrackEventRequest(ImplementationId, "appsflyer_id_mapping", {{"appsflyer_id", id}}, /*onlyOnce=*/true));
    logger->Debug("Sending Attribution ID");
    service->PublishEvent(TrackingProviderAttributionEvent(ImplementationId, id));
    // Set after both events are published, so an exception from either leaves the id unsent and a
    // later call tries again.
    isAttributionIdSent = true;
    return true;
}

}  // namespace brinehold
