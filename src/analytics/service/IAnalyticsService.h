#pragma once

#include <any>
#include <optional>
#include <string>

#include "analytics/service/AnalyticsParameters.h"
#include "analytics/service/SessionEvents.h"
#include "framework/info/Environment.h"
#include "framework/services/IService.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"

namespace brinehold {

class IAnalyticsAdapter;
struct AnalyticsImplementationEvent;

/// Sends events and purchases to every analytics back end. Amounts are in hundredths of the currency unit.
/// Until the service is ready, what is tracked is logged as a mistake and dropped.
class IAnalyticsService : public virtual IService, public SessionEvents {
public:
    virtual brinehold::Environment Environment() const = 0;
    virtual bool IsReady() const = 0;

    /// That adapter's record of a purchase, unsent. Empty when there is no such adapter.
    virtual std::any CreateServerRevenueEvent(const std::string& implementation, int amount,
                                              const AnalyticsParameters& parameters) = 0;
    virtual void TrackRevenue(int amount, const AnalyticsParameters& parameters) = 0;
    /// Throws while no session is open, and for the reserved keys "o" and "t".
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) = 0;
    virtual void PublishEvent(const AnalyticsImplementationEvent& ev) = 0;
    virtual void DestroyAnalyticsData() = 0;

    virtual std::optional<VariantMap> GetTrackingProviderConversionPayload(
        const std::string& implementationId) const = 0;
    virtual std::optional<VariantMap> GetTrackingProviderAppOpenAttributionPayload(
        const std::string& implementationId) const = 0;
    virtual Ref<IAnalyticsAdapter> GetImplementationById(const std::string& id) const = 0;

    Event<const AnalyticsImplementationEvent&> ImplementationEventDelegate;
};

}  // namespace brinehold
