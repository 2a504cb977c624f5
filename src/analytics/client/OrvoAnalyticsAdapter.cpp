/*
 * Connects the game's analytics service to the analytics client. Start fills the configuration
 * from the platform, then from the context, and creates the client only when the result is valid.
 * Events then arrive through the service's delegate, move to the client's owner thread if needed,
 * and are forwarded after a check of the once-only memory. A change of tracking consent is handled
 * separately and replaces the advertising id in the running client. The configuration object is
 * shared with that client, so payload entries can still change after the start.
 */
#include "analytics/client/OrvoAnalyticsAdapter.h"

#include <utility>

#include "accounts/user/IUserService.h"
#include "analytics/client/GA.h"
#include "analytics/client/GAConfig.h"
#include "analytics/scheduling/ThreadDispatcher.h"
#include "analytics/service/IAnalyticsService.h"
#include "analytics/service/ImplementationEvents.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "compliance/core/PersonalDataAccessException.h"
#include "framework/info/ApplicationInfo.h"

namespace brinehold {

using analytics::GA;

OrvoAnalyticsAdapter::OrvoAnalyticsAdapter(Ref<IPersistencyService> db, Ref<IUserService> userService,
                                           Ref<IMSTLCoreComplianceService> coreComplianceService)
    : AbstractAnalyticsAdapter("OrvoAnalyticsAdapter"),
      config(MakeRef<analytics::GAConfig>(/*setEnvAutomatically=*/true)),
      userService(std::move(userService)),
      coreComplianceService(coreComplianceService),
      onceOnly(std::move(db), logger) {
    // Registered at construction, so a consent answer given before Start reaches the handler too.
    coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged.Add(
        this, [this](AppTrackingAuthorizationStatus status) { OnAppleAppTrackingTransparencyConsentChanged(status); });
}

void OrvoAnalyticsAdapter::Start() {
    // The platform values come first because the context may override them, as it can with the
    // application version.
    SetConfigFromPlatform();
    // Validation needs the context's values, such as the application id, and is skipped when they
    // could not be read.
    isReady = ReadContext() && GA::IsValidConfig(*config);
    if (!isReady) {
        return;
    }
    GA::Init(config);
    RelaySessionEvents(*GA::Sessions(), sessionRelays);
}

void OrvoAnalyticsAdapter::Destroy() {
    sessionRelays.Renew();
    SetService(nullptr);
}

void OrvoAnalyticsAdapter::SetService(Handle<IAnalyticsService> newService) {
    // The old subscription goes before the new one is made, so setting the same service twice
    // still delivers each event once, and a null service just unsubscribes.
    if (service) {
        service->ImplementationEventDelegate.Remove(this);
    }
    service = std::move(newService);
    if (service) {
        service->ImplementationEventDelegate.Add(
            this, [this](const AnalyticsImplementationEvent& ev) { OnImplementationEventReceived(ev); });
    }
}

std::any OrvoAnalyticsAdapter::CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) {
    const std::optional<analytics::Event> record = GA::CreateServerRevenueEvent(amount, parameters);
    // An empty any stands for "no record". Otherwise it holds an analytics::Event by value, and
    // that is the exact type a caller must cast to.
    return record ? std::any(*record) : std::any();
}

void OrvoAnalyticsAdapter::TrackRevenue(int amount, const AnalyticsParameters& parameters) {
    GA::TrackRevenue(amount, parameters);
}

void OrvoAnalyticsAdapter::TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    GA::TrackEvent(eventName, eventData);
}

void OrvoAnalyticsAdapter::AddConfigFromContext(const std::string& key, PayloadProvider data) {
    // Replaces a provider that is already there, whereas GAConfig::AddToPayload throws for a key
    // in use.
    config->PayloadAdditions.insert_or_assign(key, std::move(data));
}

void OrvoAnalyticsAdapter::RemoveConfigFromContext(const std::string& key) {
    config->PayloadAdditions.erase(key);
}

void OrvoAnalyticsAdapter::DestroyAnalyticsData() {
    GA::DestroyAnalyticsData();
}

void OrvoAnalyticsAdapter::Enable(bool isEnabled) {
    logger->Info("Enable is called with parameter: {0}", isEnabled);
}

void OrvoAnalyticsAdapter::SetConfigFromPlatform() {
    config->SetApplicationVersion(ApplicationInfo::Version()).SetIDFA(ReadAdvertisingId()).SetIDFV(ReadVendorId());
    // Without a user service the configured user id stays as it was.
    if (userService) {
        config->SetUserId(userService->GetUserId());
    }
}

bool OrvoAnalyticsAdapter::ReadContext() {
    if (!HasContext()) {
        logger->Fatal(AnalyticsServiceConsts::MissingContextMessage);
        return false;
    }
    // The chain stops at the first value that fails, and the client is then not started.
    if (!SetConfigFromContext(config->ApplicationId, "ApplicationId", ConfigOptions::Required) ||
        !SetConfigFromContext(config->ApplicationVersion, "ApplicationVersion", ConfigOptions::None) ||
        !SetConfigFromContext(config->PayloadAdditions, "PayloadExtras", ConfigOptions::None)) {
        return false;
    }
    // The results of these two reads are not tested, so a failure reported here does not prevent
    // the start.
    SetConfigEnumFromContext(config->BufferType, "BufferType", ConfigOptions::None);
    SetConfigFromContext(onceOnly.revokeEventPersistencyDict, "RevokeEventPersistence", ConfigOptions::None);
    return true;
}

std::optional<std::string> OrvoAnalyticsAdapter::ReadAdvertisingId() const {
    // Without authorization the personal data service is not asked at all. The catch below covers
    // a refusal by that service itself, and both cases give the same default id.
    if (!coreComplianceService->IsIDFAAccessAuthorized()) {
        return DataAccessLinks::DefaultPlatformAdvertisingId;
    }
    try {
        return coreComplianceService->PersonalDataAccessService()->DataLinks().PlatformAdvertisingId();
    } catch (const PersonalDataAccessNotAuthorizedException&) {
        return DataAccessLinks::DefaultPlatformAdvertisingId;
    }
}

// The advertising authorization is not consulted here; only a refusal by the data service leads to
// the default.
std::optional<std::string> OrvoAnalyticsAdapter::ReadVendorId() const {
    try {
        return coreComplianceService->PersonalDataAccessService()->DataLinks().PlatformVendorId();
    } catch (const PersonalDataAccessNotAuthorizedException&) {
        return DataAccessLinks::DefaultPlatformVendorId;
    }
}

void OrvoAnalyticsAdapter::OnImplementationEventReceived(const AnalyticsImplementationEvent& ev) {
    // Without a client there is no dispatcher, and the event is handled on the calling thread.
    if (const Ref<ThreadDispatcher> dispatcher = GA::ThreadDispatcher(); dispatcher && !dispatcher->IsOnOwnerThread()) {
        // The event is captured by reference, which relies on the call waiting until the closure
        // has run. The handler then enters itself again, this time on the owner thread, and takes
        // one of the branches below. This also keeps the once-only check and its mark on one
        // thread.
        dispatcher->RunOnOwnerThread([&] {
            logger->Debug("Tracking attribution called outside of Main thread. Executing on Main thread.");
            OnImplementationEventReceived(ev);
        });
    } else if (ev.Type == EventTypes::TrackingProviderAttribution) {
        // The type field and the class must agree: a cast to a reference throws std::bad_cast when
        // they do not.
        ForwardAttribution(dynamic_cast<const TrackingProviderAttributionEvent&>(ev));
    } else if (ev.Type == EventTypes::TrackEvent) {
        ForwardEvent(dynamic_cast<const TrackEventRequest&>(ev));
    }
}

void OrvoAnalyticsAdapter::ForwardAttribution(const TrackingProviderAttributionEvent& ev) {
    if (onceOnly.WasSent(AnalyticsServiceConsts::Attribution)) {
        logger->Debug("Adjust attribution sent previously. Skipping resending.");
        return;
    }
    // Only the attribution id is passed on, so the user id and both device ids come from the
    // configuration.
    GA::TrackAttribution(ev.AdvertisingId);
    // Marked only after the tracking call has returned, so an exception from it leaves the
    // attribution unsent and open to another try.
    onceOnly.MarkSent(AnalyticsServiceConsts::Attribution);
}

void OrvoAnalyticsAdapter::ForwardEvent(const TrackEventRequest& request) {
    // The flag belongs to the request and not to the name. A request without it is sent even if
    // the name is marked, and leaves no mark itself.
    if (request.OnlyOnce && onceOnly.WasSent(request.EventName)) {
        logger->Debug("Event {0} sent previously. Skipping resending due to this event is required only one time.",
                      request.EventName);
        return;
    }
    GA::TrackEvent(request.EventName, request.Parameters);
    if (request.OnlyOnce) {
        onceOnly.MarkSent(request.EventName);
    }
}

void OrvoAnalyticsAdapter::OnAppleAppTrackingTransparencyConsentChanged(AppTrackingAuthorizationStatus status) {
    // The reported status is not enough; the compliance service must allow the access as well.
    if (status != AppTrackingAuthorizationStatus::Authorized || !coreComplianceService->IsIDFAAccessAuthorized()) {
        return;
    }
    try {
        const DataAccessLinks& links = coreComplianceService->PersonalDataAccessService()->DataLinks();
        // A missing id becomes an empty string, which the client refuses as a new id.
        GA::ProcessNewIDFA(links.PlatformAdvertisingId().value_or(""));
        // Reached only when the read was not refused, so after a refusal the listener stays in
        // place for the next change.
        coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged.Remove(this);
    } catch (const PersonalDataAccessNotAuthorizedException&) {
        // A later answer may still allow the read.
    }
}

}  // namespace brinehold
