/*
 * Lets the engine's analytics start, start with limits, or stay off, according to the tracking
 * status. `HoldBackEngineAnalytics` has to run before the engine would start them by itself. The
 * status is then applied at `Start` and again at each change reported between `Awake` and
 * `Destroy`.
 */
#include "compliance/core/EngineComplianceListenerService.h"

#include "compliance/core/IMSTLCoreComplianceService.h"
#include "framework/logging/Logger.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/vendors/EngineAnalytics.h"

namespace brinehold {

void EngineComplianceListenerService::HoldBackEngineAnalytics() {
    Log::Info("Disabling Engine Analytics before Scene load.");
    Slot<EngineAnalytics>().initializeOnStartup = false;
}

void EngineComplianceListenerService::Awake() {
    // The status in the event is ignored and read again from the service, so a change and the
    // start take the same path.
    coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged.Add(
        this, [this](AppTrackingAuthorizationStatus) { SetComplianceStatus(); });
}

void EngineComplianceListenerService::Destroy() {
    coreComplianceService->OnAppleAppTrackingTransparencyConsentChanged.Remove(this);
}

void EngineComplianceListenerService::SetComplianceStatus() {
    EngineAnalytics& analytics = Slot<EngineAnalytics>();
    switch (coreComplianceService->AppleAppTrackingTransparencyUserConsentStatus()) {
        case AppTrackingAuthorizationStatus::Restricted:
            logger->Debug("Apple Tracking is restricted. Enabling Limited Data mode Analytics status of Engine");
            // The limit is set before initialisation resumes, so that it is in force from the
            // beginning.
            analytics.limitUserTracking = true;
            analytics.ResumeInitialization();
            break;
        case AppTrackingAuthorizationStatus::Denied:
            logger->Debug("Apple Tracking is denied. Disabling Analytics status of Engine");
            // Initialisation is not resumed here, and the switches are turned off as well, in case
            // an earlier status has already let it run.
            analytics.enabled = false;
            analytics.deviceStatsEnabled = false;
            analytics.performanceReportingEnabled = false;
            break;
        // The tracking service also gives `NotDetermined` where the platform does not ask, so
        // waiting for an answer here could hold analytics back for good.
        case AppTrackingAuthorizationStatus::NotDetermined:
        case AppTrackingAuthorizationStatus::Authorized:
            logger->Debug("Apple Tracking is neither denied nor restricted. Enabling Analytics status of Engine");
            analytics.ResumeInitialization();
            break;
    }
}

}  // namespace brinehold
