#pragma once

#include <string>
#include <vector>

#include "analytics/funnel/FunnelAnalyticsService.h"

namespace brinehold {

/// Takes the place of the load funnel, and keeps the names of the steps.
class FunnelRecorder : public FunnelAnalyticsService {
public:
    void TrySendAnalytic(const std::string& type, const std::string& /*breadcrumb*/, int /*step*/) override {
        steps.push_back(type);
    }

    std::vector<std::string> steps;
};

}  // namespace brinehold
