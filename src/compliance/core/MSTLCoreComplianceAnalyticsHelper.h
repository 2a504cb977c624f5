#pragma once

#include <string>

#include "compliance/core/AppTrackingAuthorizationStatus.h"

/// Reports the steps of asking for tracking permission. The events travel on the framework's bus, because the
/// compliance services start before analytics does.
namespace brinehold::MSTLCoreComplianceAnalyticsHelper {

void TrackATTFunnelStepPopupQueryEvent(bool isAuthorized, bool isSupported, bool isEnabled);
void TrackATTFunnelPopupShowStepNotShownEvent(const std::string& reason, AppTrackingAuthorizationStatus status,
                                              const std::string& source);

}  // namespace brinehold::MSTLCoreComplianceAnalyticsHelper
