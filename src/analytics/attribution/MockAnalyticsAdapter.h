/*
 * Provides an adapter that needs no configuration, SDK or scene node: Start makes it ready at
 * once, and the other calls log what they were given and change no state.
 */
#pragma once

#include <string>

#include "analytics/service/AbstractAnalyticsAdapter.h"

namespace brinehold {

/// Stands in for the attribution partner in an editor, and only writes to the debug log.
class MockAnalyticsAdapter : public AbstractAnalyticsAdapter {
public:
    static constexpr char ImplementationId[] = "Mock";

    MockAnalyticsAdapter() : AbstractAnalyticsAdapter("MockAnalyticsAdapter") {}

    std::string GetImplementationId() const override { return ImplementationId; }

    void Start() override {
        isReady = true;
        logger->Debug("Mock Analytics starting");
    }

    // Returns an empty std::any, so a caller has to test for a value before casting it to an event
    // type.
    std::any CreateServerRevenueEvent(int amount, const AnalyticsParameters&) override {
        logger->Debug("Creating Server Revenue Event: {0}", amount);
        return {};
    }

    // Logs the bare amount; the currency and other parameters are left out.
    void TrackRevenue(int amount, const AnalyticsParameters&) override {
        logger->Debug("Tracking Revenue: {0}", amount);
    }

    void TrackEvent(const std::string& eventName, const AnalyticsParameters&) override {
        logger->Debug("Tracking Event: {0}", eventName);
    }

    // Logs the key alone. The provider is not called, so no payload is produced.
    void AddConfigFromContext(const std::string& key, PayloadProvider) override {
        logger->Debug("Adding config from context: {0}", key);
    }

    void RemoveConfigFromContext(const std::string& key) override {
        logger->Debug("Removing config from context: {0}", key);
    }

    void Destroy() override { logger->Debug("Mock Analytics destroying"); }
    void DestroyAnalyticsData() override { logger->Debug("Destroy Analytics Data called..."); }
    // Leaves isReady untouched, so passing false does not make the adapter unready.
    void Enable(bool isEnabled) override { logger->Debug("Enable called with parameter: {0}", isEnabled); }
};

}  // namespace brinehold
