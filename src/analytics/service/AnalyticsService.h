#pragma once

#include "analytics/service/IAnalyticsService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Sends events to every analytics adapter.
// TODO(analytics): everything.
class AnalyticsService : public AbstractService, public IAnalyticsService {
public:
    AnalyticsService() : AbstractService("Orvanto.Framework.Services.AnalyticsService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    void TrackEvent(const std::string& /*eventName*/, const AnalyticsParameters& /*eventData*/) override {}
    void DestroyAnalyticsData() override {}
    void AddConfigFromContext(const std::string& /*key*/, std::function<std::string()> /*provider*/) {}
};

}  // namespace brinehold
