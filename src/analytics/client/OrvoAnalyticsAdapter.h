/*
 * Declares the link between the analytics service and one client. The public overrides take start,
 * shutdown, revenue, events and configuration from the service, while the private handlers take
 * implementation events, attribution, event requests and changes of the tracking consent. They
 * work on one shared GAConfig and on the services handed to the constructor.
 */
#pragma once

#include <optional>
#include <string>

#include "analytics/client/OnceOnlyEvents.h"
#include "analytics/service/AbstractAnalyticsAdapter.h"
#include "compliance/core/AppTrackingAuthorizationStatus.h"

namespace brinehold {

class IMSTLCoreComplianceService;
class IUserService;
struct AnalyticsImplementationEvent;
struct TrackEventRequest;
struct TrackingProviderAttributionEvent;

namespace analytics {
class GAConfig;
}

/// Plugs the maker's own client into the analytics service. It configures and starts the client, and also passes on
/// what the attribution partner wants the maker's back end to know.
class OrvoAnalyticsAdapter : public AbstractAnalyticsAdapter {
public:
    // A static constexpr member is implicitly inline since C++17, so it needs no definition in a
    // source file. GetImplementationId() returns a fresh std::string copy of it.
    static constexpr char ImplementationId[] = "OrvoAnalytics";

    OrvoAnalyticsAdapter(Ref<IPersistencyService> db, Ref<IUserService> userService,
                         Ref<IMSTLCoreComplianceService> coreComplianceService);

    void Start() override;
    void Destroy() override;
    void SetService(Handle<IAnalyticsService> newService) override;
    // The type inside the std::any is not visible to the compiler: a caller has to name it
    // exactly, or std::any_cast throws std::bad_any_cast.
    std::any CreateServerRevenueEvent(int amount, const AnalyticsParameters& parameters) override;
    void TrackRevenue(int amount, const AnalyticsParameters& parameters) override;
    void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) override;
    void AddConfigFromContext(const std::string& key, PayloadProvider data) override;
    void RemoveConfigFromContext(const std::string& key) override;
    std::string GetImplementationId() const override { return ImplementationId; }
    void DestroyAnalyticsData() override;
    void Enable(bool isEnabled) override;

private:
    void SetConfigFromPlatform();
    bool ReadContext();
    // The optional tells a missing identifier apart from an empty one.
    std::optional<std::string> ReadAdvertisingId() const;
    std::optional<std::string> ReadVendorId() const;
    void OnImplementationEventReceived(const AnalyticsImplementationEvent& ev);
    void ForwardAttribution(const TrackingProviderAttributionEvent& ev);
    void ForwardEvent(const TrackEventRequest& request);
    void OnAppleAppTrackingTransparencyConsentChanged(AppTrackingAuthorizationStatus status);

    Ref<analytics::GAConfig> config;
    Ref<IUserService> userService;
    Ref<IMSTLCoreComplianceService> coreComplianceService;
    OnceOnlyEvents onceOnly;
    // Declared last and therefore destroyed first, while the config, the services and onceOnly
    // still exist.
    Lifetime sessionRelays;
};

}  // namespace brinehold
