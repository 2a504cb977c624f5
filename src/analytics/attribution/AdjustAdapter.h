#pragma once

#include <string>

#include "analytics/service/AbstractAnalyticsAdapter.h"
#include "platform/core/DateTime.h"

namespace brinehold {

/// The older attribution partner. Its SDK is not part of the game, so it does nothing and never becomes ready.
class AdjustAdapter : public AbstractAnalyticsAdapter {
public:
    static constexpr char ImplementationId[] = "Adjust";

    AdjustAdapter() : AbstractAnalyticsAdapter("AdjustAdapter") {}

    static DateTime EffectivenessDate() { return DateTime(2015, 1, 1); }

    std::string GetImplementationId() const override { return ImplementationId; }
    std::any CreateServerRevenueEvent(int, const AnalyticsParameters&) override { return {}; }
    void TrackRevenue(int, const AnalyticsParameters&) override {}
    void TrackEvent(const std::string&, const AnalyticsParameters&) override {}
    void AddConfigFromContext(const std::string&, PayloadProvider) override {}
    void RemoveConfigFromContext(const std::string&) override {}
    void DestroyAnalyticsData() override {}
    void Enable(bool) override {}
};

}  // namespace brinehold
