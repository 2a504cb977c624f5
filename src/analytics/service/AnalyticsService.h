/*
 * Declares the service that puts a single tracking interface in front of a list of adapters.
 * Tracking calls enter through the interface overrides, while what one adapter has to tell the
 * others enters through PublishEvent. The adapter list, the ready flag, the environment and two
 * payload maps keyed by implementation id are the state that the methods share. The private
 * methods split the joining of the attribution partner into creating it, asking whether the
 * tracking answer is still awaited, and adding it during or after initialization.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/service/AnalyticsServiceConsts.h"
#include "analytics/service/IAnalyticsService.h"
#include "compliance/core/AppTrackingAuthorizationStatus.h"
#include "framework/info/DeviceInfo.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IMSTLCoreComplianceService;
class IPersistencyService;
class IUserService;
struct AdapterFailedEventArgs;

/// Hands everything that is tracked to each of its adapters in turn: the maker's own client, and then one attribution
/// partner, which may join late when the player has yet to answer about tracking.
class AnalyticsService : public AbstractService, public IAnalyticsService {
public:
    using Adapters = std::vector<Ref<IAnalyticsAdapter>>;

    /// Without a list the service makes its own when it wakes.
    explicit AnalyticsService(std::optional<Adapters> givenImplementations = {},
                              Platform platform = DeviceInfo::Platform());

    void Awake() override;
    void Start() override;
    void Destroy() override;

    // The return type is qualified because the method of the same name hides the enum inside this
    // class.
    brinehold::Environment Environment() const override { return environment; }
    bool IsReady() const override { return isReady; }
    std::any CreateServerRevenueEvent(const std::string& implementation, int amount,
                                      const AnalyticsParameters& parameters) override;
    // The amount is in hundredths, so 499 stands for 4.99 of the currency unit.
    void TrackRevenue(int amount, const AnalyticsParameters& parameters) override;
    void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) override;
    // Handlers need the event by reference. Records such as TrackingProviderConversionEvent leave
    // Data empty and keep their content in fields of their own, which a copy into the base type
    // would slice off.
    void PublishEvent(const AnalyticsImplementationEvent& ev) override;
    void DestroyAnalyticsData() override;
    std::optional<VariantMap> GetTrackingProviderConversionPayload(const std::string& implementationId) const override;
    std::optional<VariantMap> GetTrackingProviderAppOpenAttributionPayload(
        const std::string& implementationId) const override;
    Ref<IAnalyticsAdapter> GetImplementationById(const std::string& id) const override;

    /// Every later event carries the key with the provider's value of that moment. The service need not be ready.
    void AddConfigFromContext(const std::string& key, const PayloadProvider& data);
    void RemoveConfigFromContext(const std::string& key);

private:
    using Payloads = OrderedMap<std::string, std::optional<VariantMap>>;

    bool RequireContext() const;
    bool RequireReady() const;
    void SetConfigFromContext();
    void CreateImplementations();
    Ref<IAnalyticsAdapter> CreateActiveAttributionAdapter() const;
    bool AwaitsTrackingAnswer() const;
    void AddActiveAttributionAdapter(const Ref<IAnalyticsAdapter>& adapter);
    // With afterInit the adapter joins a service that is already running, rather than one that is
    // still building its list.
    void AddActiveAttributionAdapterInstanceToImplementations(const Ref<IAnalyticsAdapter>& adapter, bool afterInit);
    void AddImplementationAfterInit(const Ref<IAnalyticsAdapter>& adapter);
    void Append(const Ref<IAnalyticsAdapter>& adapter);
    void AppleAppTransparencyTrackingStatusChangeListener(AppTrackingAuthorizationStatus status);
    void OnAdapterFailureEvent(const AdapterFailedEventArgs& args);

    ServiceDependency<IPersistencyService> db{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IMSTLCoreComplianceService> coreComplianceService{this};

    Platform platform;
    // Declared ahead of the adapter list and therefore initialized before it, whatever order a
    // constructor's initializer list uses.
    bool makesOwnImplementations;
    std::string activeAttributionImplementationId;
    ATTAttributionAdapterRunMode attAttributionAdapterRunMode = ATTAttributionAdapterRunMode::Normal;
    // Unset is a state of its own, apart from an explicit false. AttributionProviderLock::Choose
    // takes a plain bool, so an unset value has to be resolved before it can be passed there.
    std::optional<bool> forceToUseOlderVersionOfAttributionProvider;
    // In both maps an id can be present with an empty payload, which differs from an id that has
    // no entry.
    Payloads trackingProviderConversionPayload;
    Payloads trackingProviderAppOpenAttributionPayload;
    Adapters implementations;
    bool isReady = false;
    brinehold::Environment environment = brinehold::Environment::Unknown;
};

}  // namespace brinehold
