/*
 * Reports a step by passing its name, breadcrumb and number to the funnel service.
 */
#include "app/startup/FunnelSteps.h"

#include "analytics/funnel/FunnelAnalyticsService.h"
#include "platform/inject/Injected.h"

namespace brinehold {

void FunnelStep::Send() const {
    Injected<FunnelAnalyticsService>()->TrySendAnalytic(name, breadcrumb, number);
}

}  // namespace brinehold
