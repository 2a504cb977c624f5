#pragma once

#include <string>
#include <vector>

#include "analytics/funnel/FunnelEventData.h"
#include "platform/core/Ref.h"
#include "platform/inject/Hooks.h"

namespace brinehold {

class IAnalyticsService;

/// Reports each step of the start-up, so that it can be seen where players get stuck. The first steps come before
/// analytics exists; they wait here, and keep the time at which they happened.
class FunnelAnalyticsService : public IInitializable, public ITickable {
public:
    /// The queue is there from the beginning, so it does not matter who is initialised first.
    void Initialize() override {}
    void Tick() override;
    virtual void TrySendAnalytic(const std::string& type, const std::string& breadcrumb, int step);
    void ClearAnalyticsQueue();

private:
    bool IsAnalyticsReady() const;

    std::vector<FunnelEventData> funnelEventList;
    Ref<IAnalyticsService> analyticsService;
};

}  // namespace brinehold
