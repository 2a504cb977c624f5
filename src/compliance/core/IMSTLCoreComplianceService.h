#pragma once

#include "compliance/core/AppTrackingAuthorizationStatus.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IMSTLPersonalDataAccessService;

/// Whether the player may be tracked. Ask only once the core compliance service is ready.
class IMSTLCoreComplianceServiceAppleAppTracking : public virtual IService {
public:
    virtual bool IsAppleAppTrackingSupportedOnCurrentDevice() const = 0;
    virtual bool IsAppleAppTrackingEnabled() const = 0;
    /// True on a device that does not ask.
    virtual bool IsAppleAppTrackingTransparencyConsentAuthorized() const = 0;
    virtual bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const = 0;
    virtual bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const = 0;
    virtual AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const = 0;

    Event<AppTrackingAuthorizationStatus> OnAppleAppTrackingTransparencyConsentChanged;
};

/// The gate on device identifiers and tracking. The framework starts nothing that could track before it is ready.
class IMSTLCoreComplianceService : public IMSTLCoreComplianceServiceAppleAppTracking {
public:
    /// Null until the service has started.
    virtual Ref<IMSTLPersonalDataAccessService> PersonalDataAccessService() const = 0;
    virtual bool Initialized() const = 0;
    virtual bool IsIDFAAccessAuthorized() const = 0;
    virtual bool IsAnalyticsMMPSDKLoadAuthorized() const = 0;

    Event<> OnServiceInitialized;
};

}  // namespace brinehold
