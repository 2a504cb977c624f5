/*
 * Keeps a list of analytics adapters and passes revenue, events and configuration to each of them.
 * `Awake` reads the context, settles the attribution provider, builds the list unless one was
 * given, and wakes the adapters; `Start` starts them and sets `isReady`. Until then tracking calls
 * are logged and dropped. A later change of the tracking consent can add the attribution adapter
 * or disable it. In the other direction, `PublishEvent` keeps attribution payloads and raises
 * adapter events for listeners.
 */
#include "analytics/service/AnalyticsService.h"

#include "accounts/user/IUserService.h"
#include "analytics/attribution/AdjustAdapter.h"
#include "analytics/attribution/AppsFlyerAdapter.h"
#include "analytics/attribution/MockAnalyticsAdapter.h"
#include "analytics/client/OrvoAnalyticsAdapter.h"
#include "analytics/service/AttributionProviderLock.h"
#include "analytics/service/ImplementationEvents.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "framework/context/Context.h"
#include "framework/info/ApplicationInfo.h"
#include "framework/persistence/IPersistencyService.h"

namespace brinehold {
namespace {

using RunMode = ATTAttributionAdapterRunMode;

template <class T>
std::optional<T> FromContext(const std::string& key) {
    return Context::GetInstance().GetData<T>(AnalyticsServiceConsts::ContextName, key);
}

}  // namespace

AnalyticsService::AnalyticsService(std::optional<Adapters> givenImplementations, Platform platform)
    : AbstractService("Orvanto.Framework.Services.AnalyticsService"),
      platform(platform),
      makesOwnImplementations(!givenImplementations),
      activeAttributionImplementationId(AdjustAdapter::ImplementationId) {
    // An empty list is not the same as none: with an empty one `Awake` creates no adapters, with
    // none it makes its own.
    for (const Ref<IAnalyticsAdapter>& adapter : givenImplementations.value_or(Adapters())) {
        Append(adapter);
    }
    logger->Info("Initializing AnalyticsService...");
}

void AnalyticsService::Awake() {
    SetConfigFromContext();
    // Has to come after the configuration, which overwrites the provider id, and before
    // `CreateImplementations`, which picks the partner by the id settled here.
    activeAttributionImplementationId = AttributionProviderLock::Choose(
        activeAttributionImplementationId, forceToUseOlderVersionOfAttributionProvider.value_or(false), *db.Get(),
        *logger);
    coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged.Add(
        this,
        [this](AppTrackingAuthorizationStatus status) { AppleAppTransparencyTrackingStatusChangeListener(status); });
    if (makesOwnImplementations) {
        CreateImplementations();
    }
    db->OnAdapterFailed.Add(
        this, [this](IPersistencyService&, const AdapterFailedEventArgs& args) { OnAdapterFailureEvent(args); });
    if (!RequireContext()) {
        return;
    }
    // Loops over a copy, since an adapter appended during the loop, as the consent listener can
    // do, would invalidate iterators into the list itself.
    for (const Ref<IAnalyticsAdapter>& adapter : Adapters(implementations)) {
        adapter->SetService(this);
        adapter->Awake();
    }
}

void AnalyticsService::Start() {
    // One snapshot serves both loops. An adapter that joins meanwhile through
    // `AddImplementationAfterInit` is started and notified there, and so is not handled twice.
    const Adapters adapters = implementations;
    for (const Ref<IAnalyticsAdapter>& adapter : adapters) {
        adapter->Start();
        if (!adapter->IsReady()) {
            logger->Fatal("'{0}' AnalyticsAdapter is not ready. Please check the Config.",
                          adapter->GetImplementationId());
            // One adapter that is not ready keeps the whole service unready, and those after it in
            // the list are not started.
            return;
        }
    }
    // Set before the callbacks, so that an adapter can already track events from its
    // `OnServiceReady`.
    isReady = true;
    for (const Ref<IAnalyticsAdapter>& adapter : adapters) {
        adapter->OnServiceReady();
    }
}

void AnalyticsService::Destroy() {
    for (const Ref<IAnalyticsAdapter>& adapter : implementations) {
        adapter->Destroy();
    }
}

std::any AnalyticsService::CreateServerRevenueEvent(const std::string& implementation, int amount,
                                                    const AnalyticsParameters& parameters) {
    // An empty or unknown id gives an empty `std::any`. Readiness is not required here, unlike for
    // tracking.
    const Ref<IAnalyticsAdapter> adapter = implementation.empty() ? nullptr : GetImplementationById(implementation);
    return adapter ? adapter->CreateServerRevenueEvent(amount, parameters) : std::any();
}

void AnalyticsService::TrackRevenue(int amount, const AnalyticsParameters& parameters) {
    if (!RequireReady()) {
        return;
    }
    for (const Ref<IAnalyticsAdapter>& adapter : implementations) {
        adapter->TrackRevenue(amount, parameters);
    }
}

void AnalyticsService::TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    // Nothing is queued: an event that comes too early is lost, and a caller that needs it has to
    // wait for readiness.
    if (!RequireReady()) {
        return;
    }
    for (const Ref<IAnalyticsAdapter>& adapter : implementations) {
        adapter->TrackEvent(eventName, eventData);
    }
}

void AnalyticsService::PublishEvent(const AnalyticsImplementationEvent& ev) {
    // Payloads are stored before the readiness test, so one that arrives early can still be
    // fetched later, although its event is not raised. A newer payload replaces the older one of
    // the same implementation.
    if (ev.Type == EventTypes::TrackingProviderConversion) {
        // The event's class has to match its `Type`; a mismatch makes the cast throw
        // `std::bad_cast`.
        trackingProviderConversionPayload[ev.ImplementationId] =
            dynamic_cast<const TrackingProviderConversionEvent&>(ev).Payload;
    } else if (ev.Type == EventTypes::TrackingProviderAppOpenAttribution) {
        trackingProviderAppOpenAttributionPayload[ev.ImplementationId] =
            dynamic_cast<const TrackingProviderAppOpenAttributionEvent&>(ev).Payload;
    }
    if (RequireReady()) {
        ImplementationEventDelegate.Raise(ev);
    }
}

void AnalyticsService::DestroyAnalyticsData() {
    // Works whether or not the service is ready, so data can also be destroyed after a failed
    // start.
    for (const Ref<IAnalyticsAdapter>& adapter : Adapters(implementations)) {
        adapter->DestroyAnalyticsData();
    }
}

std::optional<VariantMap> AnalyticsService::GetTrackingProviderConversionPayload(
    const std::string& implementationId) const {
    return trackingProviderConversionPayload.GetOr(implementationId);
}

std::optional<VariantMap> AnalyticsService::GetTrackingProviderAppOpenAttributionPayload(
    const std::string& implementationId) const {
    return trackingProviderAppOpenAttributionPayload.GetOr(implementationId);
}

Ref<IAnalyticsAdapter> AnalyticsService::GetImplementationById(const std::string& id) const {
    for (const Ref<IAnalyticsAdapter>& adapter : implementations) {
        if (adapter->GetImplementationId() == id) {
            return adapter;
        }
    }
    return nullptr;
}

void AnalyticsService::AddConfigFromContext(const std::string& key, const PayloadProvider& data) {
    // Reaches the adapters listed at this moment; the key is not kept for one that is added later.
    for (const Ref<IAnalyticsAdapter>& adapter : implementations) {
        adapter->AddConfigFromContext(key, data);
    }
}

void AnalyticsService::RemoveConfigFromContext(const std::string& key) {
    for (const Ref<IAnalyticsAdapter>& adapter : implementations) {
        adapter->RemoveConfigFromContext(key);
    }
}

bool AnalyticsService::RequireContext() const {
    const bool defined = Context::GetInstance().HasContext(AnalyticsServiceConsts::ContextName);
    if (!defined) {
        logger->Fatal(AnalyticsServiceConsts::MissingContextMessage);
    }
    return defined;
}

bool AnalyticsService::RequireReady() const {
    if (!isReady) {
        logger->Fatal(
            "You cannot use this service, because it is not ready. Please make sure that is properly booted.");
    }
    return isReady;
}

void AnalyticsService::SetConfigFromContext() {
    // Without a context the values from construction stay, and `Awake` goes on with them until its
    // own check.
    if (!RequireContext()) {
        return;
    }
    environment = FromContext<brinehold::Environment>("Environment").value_or(ApplicationInfo::Environment());
    // A missing key falls back to Adjust, the same choice as in the constructor.
    activeAttributionImplementationId =
        FromContext<std::string>("AttributionImplementationId").value_or(AdjustAdapter::ImplementationId);
    attAttributionAdapterRunMode = FromContext<RunMode>("ATTAttributionRunMode").value_or(RunMode::Normal);
    forceToUseOlderVersionOfAttributionProvider = FromContext<bool>("AttributionImplementationForceToUseOlderVersion");
}

void AnalyticsService::CreateImplementations() {
    // Appended ahead of the partner, so the loops over the list reach it first.
    Append(MakeRef<OrvoAnalyticsAdapter>(db.Get(), userService.Get(), coreComplianceService.Get()));
    const Ref<IAnalyticsAdapter> partner = CreateActiveAttributionAdapter();
    // A compliant partner is held back while the tracking question is open, and the consent
    // listener adds it after the answer. In all other cases the run mode decides at once.
    if (!partner->IsFullyiOS14Compliant() || !AwaitsTrackingAnswer()) {
        AddActiveAttributionAdapter(partner);
    }
}

Ref<IAnalyticsAdapter> AnalyticsService::CreateActiveAttributionAdapter() const {
    // An id other than that of AppsFlyer, even an unknown one, leads to Adjust.
    if (activeAttributionImplementationId == AppsFlyerAdapter::ImplementationId) {
        return MakeRef<AppsFlyerAdapter>();
    }
    return MakeRef<AdjustAdapter>();
}

bool AnalyticsService::AwaitsTrackingAnswer() const {
    // Where tracking consent is not supported no answer will come, so nothing is awaited whatever
    // the status says.
    return coreComplianceService->IsAppleAppTrackingSupportedOnCurrentDevice() &&
           coreComplianceService->AppleAppTrackingTransparencyUserConsentStatus() ==
               AppTrackingAuthorizationStatus::NotDetermined;
}

void AnalyticsService::AddActiveAttributionAdapter(const Ref<IAnalyticsAdapter>& adapter) {
    const RunMode mode = attAttributionAdapterRunMode;
    // Decided before the platform is looked at, so this mode adds the partner everywhere, in the
    // editor too.
    if (mode == RunMode::Normal) {
        logger->Debug(
            "[Awake] Platform is iOS and ATTAdjustAdapterRunMode is Normal, so adding attribution adapter defined");
        AddActiveAttributionAdapterInstanceToImplementations(adapter, /*afterInit=*/false);
        return;
    }
    if (mode != RunMode::Off && mode != RunMode::RunOffline && mode != RunMode::RunDisabled) {
        return;
    }
    // In the three remaining modes the editor gets a mock in place of the partner.
    if (platform == Platform::EngineEditor) {
        Append(MakeRef<MockAnalyticsAdapter>());
        return;
    }
    // Other platforms than iOS get the partner in all three modes. On iOS only `Off` with consent
    // already given adds it; `RunOffline` and `RunDisabled` add nothing at this point.
    if (platform != Platform::Ios ||
        (mode == RunMode::Off && coreComplianceService->IsAppleAppTrackingTransparencyConsentAuthorized())) {
        AddActiveAttributionAdapterInstanceToImplementations(adapter, /*afterInit=*/false);
    }
}

void AnalyticsService::AddActiveAttributionAdapterInstanceToImplementations(const Ref<IAnalyticsAdapter>& adapter,
                                                                            bool afterInit) {
    // Compares ids and not objects, because `CreateActiveAttributionAdapter` makes a new adapter
    // on each call.
    if (GetImplementationById(adapter->GetImplementationId())) {
        logger->Warn("Attribution Implementation already added. Cannot be adding twice: '{0}'",
                     adapter->GetImplementationId());
    } else if (afterInit) {
        AddImplementationAfterInit(adapter);
    } else {
        Append(adapter);
    }
}

void AnalyticsService::AddImplementationAfterInit(const Ref<IAnalyticsAdapter>& adapter) {
    // Takes a latecomer through the steps that the others had in `Awake` and `Start`, in the same
    // order. It is listed only after its own start, so no tracking call reaches it half started.
    // If it is not ready it stays listed but is not notified, and the service's own readiness does
    // not change.
    adapter->SetService(this);
    adapter->Awake();
    adapter->Start();
    Append(adapter);
    if (adapter->IsReady()) {
        adapter->OnServiceReady();
    }
}

void AnalyticsService::Append(const Ref<IAnalyticsAdapter>& adapter) {
    implementations.push_back(adapter);
    // Adapters join the list through this method, which ties the session relay to the listing; a
    // direct push would leave an adapter without it.
    RelaySessionEvents(*adapter, this);
}

void AnalyticsService::AppleAppTransparencyTrackingStatusChangeListener(AppTrackingAuthorizationStatus status) {
    logger->Debug("AppleAppTransparencyTrackingStatusChangeListener received status change signal {0}", status);
    // Made first of all to ask whether it is compliant; it is dropped again if nothing has to be
    // added.
    const Ref<IAnalyticsAdapter> partner = CreateActiveAttributionAdapter();
    const Ref<IAnalyticsAdapter> listed = GetImplementationById(activeAttributionImplementationId);
    if (partner->IsFullyiOS14Compliant()) {
        // A compliant partner joins after whatever answer, even a refusal, and is not disabled
        // here.
        if (!listed) {
            AddActiveAttributionAdapterInstanceToImplementations(partner, /*afterInit=*/true);
        }
        return;
    }
    using enum AppTrackingAuthorizationStatus;
    // A partner that is not compliant needs consent to join, and a refusal switches off one that
    // is already listed. `NotDetermined` changes nothing.
    if (status == Authorized) {
        AddActiveAttributionAdapterInstanceToImplementations(partner, /*afterInit=*/true);
    } else if (listed && (status == Restricted || status == Denied)) {
        listed->Enable(false);
    }
}

// The adapter that failed belongs to the persistency service and is not one of the analytics
// adapters. A failure before the service is ready is not reported, because `TrackEvent` drops it.
void AnalyticsService::OnAdapterFailureEvent(const AdapterFailedEventArgs& args) {
    AnalyticsParameters parameters;
    for (const auto& [key, value] : args.Payload) {
        parameters.Add(key, value.ToString());
    }
    TrackEvent("data_adapter_inconsistency", parameters);
}

}  // namespace brinehold
