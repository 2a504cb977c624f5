/*
 * Stands in for the analytics service by keeping what it is told in two public containers, which a
 * test reads directly. Install makes one and registers it under the interface, so code that looks
 * the service up reaches the same object that the test holds. The remaining overrides do nothing
 * or return empty values.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/service/IAnalyticsService.h"
#include "framework/services/AbstractService.h"
#include "framework/services/ServiceLocator.h"

namespace brinehold {

/// An analytics service that needs no other service and only notes its events, for tests that do not start the game.
class NotedAnalytics : public AbstractService, public IAnalyticsService {
public:
    NotedAnalytics() : AbstractService("NotedAnalytics") {}

    // Returns the concrete type, since `events` and `revenues` are not part of the interface.
    static Ref<NotedAnalytics> Install() {
        const auto analytics = MakeRef<NotedAnalytics>();
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IAnalyticsService>(analytics)});
        return analytics;
    }

    void TrackEvent(const std::string& name, const AnalyticsParameters& data) override { events[name].push_back(data); }

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    brinehold::Environment Environment() const override { return {}; }
    // Ready from the start, so that callers who check this first are not held back.
    bool IsReady() const override { return true; }
    std::any CreateServerRevenueEvent(const std::string&, int, const AnalyticsParameters&) override { return {}; }
    void TrackRevenue(int amount, const AnalyticsParameters& parameters) override {
        revenues.emplace_back(amount, parameters);
    }
    void PublishEvent(const AnalyticsImplementationEvent&) override {}
    void DestroyAnalyticsData() override {}
    std::optional<VariantMap> GetTrackingProviderConversionPayload(const std::string&) const override { return {}; }
    std::optional<VariantMap> GetTrackingProviderAppOpenAttributionPayload(const std::string&) const override {
        return {};
    }
    Ref<IAnalyticsAdapter> GetImplementationById(const std::string&) const override { return {}; }

    // Grouped by event name: after a, b, a, the entry for a holds two parameter sets in call
    // order, but how a and b were interleaved is not kept.
    OrderedMap<std::string, std::vector<AnalyticsParameters>> events;
    std::vector<std::pair<int, AnalyticsParameters>> revenues;
};

}  // namespace brinehold
