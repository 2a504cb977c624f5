/*
 * Turns the attribution SDK's callbacks into analytics events. Each callback first checks that its
 * argument, the dispatcher, the adapter and the service are present, then moves itself to the
 * owner thread if needed. Conversion and app-open data are parsed and published through the
 * adapter's service, while the two failure callbacks only write to the log. The adapter and the
 * start event live in shared state, so they can be set before any component exists.
 */
#include "analytics/attribution/AppsFlyerSceneComponent.h"

#include <exception>
#include <optional>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/attribution/AppsFlyerAdapter.h"
#include "analytics/client/GA.h"
#include "analytics/scheduling/ThreadDispatcher.h"
#include "analytics/service/IAnalyticsService.h"
#include "analytics/service/ImplementationEvents.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Reports.h"

namespace brinehold {
namespace {

// Reached through static methods, which lets the adapter register itself and its start action
// before it adds the component.
struct SharedState {
    Handle<AppsFlyerAdapter> adapter;
    Event<> onInitialize;
};

Handle<AppsFlyerAdapter> Adapter() {
    return Slot<SharedState>().adapter;
}

const char* Presence(bool exists) {
    return exists ? "Exists" : "Null";
}

/// What a callback lacks, or nothing when all is there. `label` names its argument.
std::optional<std::string> Diagnose(const char* label, const IAttributionReceiver::Text& argument) {
    const bool hasDispatcher = static_cast<bool>(analytics::GA::ThreadDispatcher());
    const bool hasAdapter = static_cast<bool>(Adapter());
    // The adapter is tested first, so a missing one is never dereferenced. The text then shows
    // SV=Null as well, although no service was asked for.
    const bool hasService = hasAdapter && Adapter()->GetService();
    if (hasDispatcher && argument && hasService) {
        return std::nullopt;
    }
    // With only the dispatcher missing and the label "CD", the text ends in "TD=Null CD=Exists
    // AP=Exists SV=Exists".
    return Format("[AppsFlyerSceneComponent] Logger=Exists TD={0} {1}={2} AP={3} SV={4}", Presence(hasDispatcher),
                  label, Presence(argument.has_value()), Presence(hasAdapter), Presence(hasService));
}

// Files a report of the uncaught kind even when nothing was thrown, as with a diagnosis of a
// missing part.
void LogException(const std::string& message) {
    Reports::File({ReportKind::Uncaught, "Error", message});
}

AnalyticsParameters AsTexts(const VariantMap& payload) {
    AnalyticsParameters texts;
    for (const auto& [key, value] : payload) {
        // A null value keeps its key and is stored as nullopt, so the event still shows that the
        // field was present.
        texts.Add(key, value.IsNull() ? std::nullopt : std::optional(value.ToString()));
    }
    return texts;
}

}  // namespace

AppsFlyerSceneComponent::AppsFlyerSceneComponent() : logger(AnalyticsLogger("AppsFlyerSceneComponent")) {}

void AppsFlyerSceneComponent::SetAdapter(Handle<AppsFlyerAdapter> adapter) {
    Slot<SharedState>().adapter = std::move(adapter);
}

Event<>& AppsFlyerSceneComponent::OnInitialize() {
    return Slot<SharedState>().onInitialize;
}

void AppsFlyerSceneComponent::Awake() {
    // Its node needs no mark to outlive a load: the game has one scene for the whole run, which no reload replaces.
    logger->Debug("OrvoAppsFlyerSceneComponent Initialized!");
}

void AppsFlyerSceneComponent::Start() {
    logger->Debug("OrvoAppsFlyerSceneComponent STARTED!");
    OnInitialize().Raise();
    // Cleared after raising, so the start actions run once and are not repeated if another
    // component starts later.
    OnInitialize().Clear();
}

void AppsFlyerSceneComponent::onConversionDataSuccess(const Text& conversionData) {
    // Returning here is what allows PublishConversion to use the text, the adapter and the service
    // without checks of its own.
    if (const std::optional<std::string> diagnosis = Diagnose("CD", conversionData)) {
        LogException(*diagnosis);
        return;
    }
    // Off the owner thread, the callback hands over a call to itself. That second pass repeats the
    // diagnosis, finds itself on the owner thread and publishes.
    if (!RunOnOwnerThreadIfNeeded("onConversionDataSuccess", [&] { onConversionDataSuccess(conversionData); })) {
        PublishConversion(*conversionData);
    }
}

void AppsFlyerSceneComponent::onConversionDataFail(const Text& error) {
    if (const std::optional<std::string> diagnosis = Diagnose("ER", error)) {
        LogException(*diagnosis);
        return;
    }
    if (!RunOnOwnerThreadIfNeeded("onConversionDataFail", [&] { onConversionDataFail(error); })) {
        logger->Debug("onConversionDataFail {0}", error);
    }
}

void AppsFlyerSceneComponent::onAppOpenAttribution(const Text& attributionData) {
    // Unlike the conversion callbacks, this one logs the diagnosis and carries on, which is why
    // missing text is replaced below and PublishAppOpen checks the adapter and service again.
    if (const std::optional<std::string> diagnosis = Diagnose("AD", attributionData)) {
        Log::Error(*diagnosis);
    }
    if (RunOnOwnerThreadIfNeeded("onAppOpenAttribution", [&] { onAppOpenAttribution(attributionData); })) {
        return;
    }
    logger->Debug("onAppOpenAttribution {0}", attributionData);
    const std::optional<VariantMap> payload = AttributionClient::ParseCallbackText(attributionData.value_or(""));
    if (!payload) {
        logger->Warn("AppOpenAttributionData is null. May be a SDK internal error?");
        return;
    }
    PublishAppOpen(*payload);
}

void AppsFlyerSceneComponent::onAppOpenAttributionFailure(const Text& error) {
    if (const std::optional<std::string> diagnosis = Diagnose("ER", error)) {
        Log::Error(*diagnosis);
    }
    if (!RunOnOwnerThreadIfNeeded("onAppOpenAttributionFailure", [&] { onAppOpenAttributionFailure(error); })) {
        logger->Debug("onAppOpenAttributionFailure {0}", error);
    }
}

bool AppsFlyerSceneComponent::RunOnOwnerThreadIfNeeded(const std::string& sender, const Action<>& action) const {
    const Ref<ThreadDispatcher> dispatcher = analytics::GA::ThreadDispatcher();
    // Without a dispatcher the answer is also false, and the caller continues on its current
    // thread.
    if (!dispatcher || dispatcher->IsOnOwnerThread()) {
        return false;
    }
    logger->Debug("{0} is called on separate thread. Calling on main thread.", sender);
    dispatcher->RunOnOwnerThread(action);
    return true;
}

void AppsFlyerSceneComponent::PublishConversion(const std::string& conversionData) const {
    const Handle<IAnalyticsService> service = Adapter()->GetService();
    const std::string id = Adapter()->GetImplementationId();
    // A failure is reported with the number of its step.
    int step = 0;
    try {
        logger->Debug("onConversionDataSuccess {0}", conversionData);
        step = 1;
        // If the text does not parse, value() throws, and the handler below reports step 1.
        // Dereferencing the empty optional would be undefined and would not reach the handler.
        const VariantMap payload = AttributionClient::ParseCallbackText(conversionData).value();
        step = 2;
        service->PublishEvent(TrackingProviderConversionEvent(id, payload));
        step = 3;
        logger->Debug("Sending appsflyer_conversion_event");
        step = 4;
        const AnalyticsParameters texts = AsTexts(payload);
        step = 5;
        // A failure here is reported as step 5, by which time the payload event of step 2 has
        // already been published.
        service->PublishEvent(TrackEventRequest(id, "appsflyer_conversion_event", texts, /*onlyOnce=*/true));
    } catch (const std::exception& error) {
        LogException(Format("Exception occured during execution in step: {0} ({1})", step, error.what()));
    }
}

void AppsFlyerSceneComponent::PublishAppOpen(const VariantMap& payload) const {
    if (!Adapter()) {
        logger->Error("AppsFlyer Adapter cannot be null at this point. Please contact with the infra team.");
        return;
    }
    const Handle<IAnalyticsService> service = Adapter()->GetService();
    if (!service) {
        logger->Error(
            "Analytics Service that registered to Adapter cannot be null at this point. Please contact with the infra "
            "team.");
        return;
    }
    const std::string id = Adapter()->GetImplementationId();
    service->PublishEvent(TrackingProviderAppOpenAttributionEvent(id, payload));
    // Sent with onlyOnce off, unlike the conversion event, so each app-open callback that gets
    // this far publishes its own event.
    service->PublishEvent(TrackEventRequest(id, "appsflyer_appopenttribution", AsTexts(payload), /*onlyOnce=*/false));
}

}  // namespace brinehold
