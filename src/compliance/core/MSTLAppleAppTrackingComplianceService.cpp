/*
 * Wraps an AppTrackingTransparencyController and reports tracking support and status from it.
 * Awake creates the controller, Start initializes it and passes its completion on as
 * OnInitialized, and Destroy releases it, so the queries that reach the controller belong between
 * Awake and Destroy.
 */
#include "compliance/core/MSTLAppleAppTrackingComplianceService.h"

#include "compliance/core/AppTrackingTransparencyController.h"

namespace brinehold {

MSTLAppleAppTrackingComplianceService::MSTLAppleAppTrackingComplianceService(bool enabled)
    : AbstractService("Orvanto.Framework.Services.MSTLAppleAppTrackingComplianceService"), enabled(enabled) {}

void MSTLAppleAppTrackingComplianceService::Awake() {
    attController = MakeRef<AppTrackingTransparencyController>();
}

void MSTLAppleAppTrackingComplianceService::Start() {
    attController->Init([this] {
        // Set before the event, so a listener that asks IsInitialized() already gets true.
        isInitialized = true;
        OnInitialized.Raise();
    });
}

void MSTLAppleAppTrackingComplianceService::Destroy() {
    attController->Destroy();
    attController = nullptr;
}

bool MSTLAppleAppTrackingComplianceService::IsSupported() const {
    return attController->IsSupported();
}

AppTrackingAuthorizationStatus MSTLAppleAppTrackingComplianceService::TrackingAuthorizationStatus() const {
    // A disabled service answers NotDetermined without reading the controller's status.
    return enabled && IsSupported() ? attController->TrackingAuthorizationStatus()
                                    : AppTrackingAuthorizationStatus::NotDetermined;
}

}  // namespace brinehold
