/*
 * Sends start-up steps to analytics, or queues them while the service is missing or not ready.
 * `TrySendAnalytic` takes the time before it decides, so a step that waits keeps its own time.
 * `Tick` fetches the service and, once it is ready, sends the queue in order and empties it.
 */
#include "analytics/funnel/FunnelAnalyticsService.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/service/IAnalyticsService.h"
#include "framework/game/GameServices.h"
#include "framework/services/ServiceLocator.h"
#include "platform/async/Time.h"

namespace brinehold {

void FunnelAnalyticsService::Tick() {
    // The service is looked up only while something waits, so the first step goes through the
    // queue even if analytics is already up.
    if (funnelEventList.empty() || !ServiceLocator::Instance().HasService<IAnalyticsService>()) {
        return;
    }
    analyticsService = GameServices::Analytics();
    if (IsAnalyticsReady()) {
        ClearAnalyticsQueue();
    }
}

void FunnelAnalyticsService::TrySendAnalytic(const std::string& type, const std::string& breadcrumb, int step) {
    const std::string deltaTime = ToText(static_cast<float>(Time::RealTime()));
    if (IsAnalyticsReady()) {
        AnalyticTracker::SendLoadFunnel(type, breadcrumb, step, deltaTime);
    } else {
        funnelEventList.push_back({type, step, breadcrumb, deltaTime});
    }
}

void FunnelAnalyticsService::ClearAnalyticsQueue() {
    for (const FunnelEventData& queued : std::vector(funnelEventList)) {
        AnalyticTracker::SendLoadFunnel(queued.step_name, queued.breadcrumb, queued.step, queued.deltaTime);
    }
    funnelEventList.clear();
}

bool FunnelAnalyticsService::IsAnalyticsReady() const {
    return analyticsService && analyticsService->IsReady();
}

}  // namespace brinehold
