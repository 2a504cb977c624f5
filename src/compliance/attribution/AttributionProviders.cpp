#include "compliance/attribution/AttributionProviders.h"

#include "analytics/service/IAnalyticsService.h"
#include "framework/logging/Logger.h"

namespace brinehold {

void AdjustAttributionProvider::Start() {
    Logger::Factory::Create("Orvanto.Framework.Services.AdjustAttributionProvider")
        ->Debug("Starting AdjustAttributionProvider");
}

void AdjustAttributionProvider::Destroy() {
    analyticsService->ImplementationEventDelegate.Remove(this);
}

}  // namespace brinehold
