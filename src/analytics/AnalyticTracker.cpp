/*
 * Turns a step of the loading funnel into one analytics event.
 */
#include "analytics/AnalyticTracker.h"

#include "analytics/service/IAnalyticsService.h"
#include "framework/game/GameServices.h"

namespace brinehold {

// TODO(analytics): the history and the other keys.
void AnalyticTracker::SendLoadFunnel(const std::string& type, const std::string& breadcrumb, int step,
                                     const std::string& deltaTime) {
    // The values are passed as text, so the step is converted here, 3 to "3", while deltaTime goes
    // on as the caller formatted it.
    GameServices::Analytics()->TrackEvent(
        "load_funnel", {{"type", type}, {"step", ToText(step)}, {"timeDelta", deltaTime}, {"breadcrumbs", breadcrumb}});
}

}  // namespace brinehold
