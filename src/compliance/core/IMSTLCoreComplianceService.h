#pragma once

#include "compliance/core/AppTrackingAuthorizationStatus.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IMSTLPersonalDataAccessService;

/// The gate on device identifiers and tracking. The framework starts nothing that could track before it is ready.
// TODO(compliance): the other operations.
class IMSTLCoreComplianceService : public virtual IService {
public:
    virtual Ref<IMSTLPersonalDataAccessService> PersonalDataAccessService() const = 0;
    virtual bool IsIDFAAccessAuthorized() const = 0;
    virtual bool IsAppleAppTrackingSupportedOnCurrentDevice() const = 0;
    virtual bool IsAppleAppTrackingEnabled() const = 0;
    virtual bool IsAppleAppTrackingTransparencyConsentAuthorized() const = 0;
    virtual bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const = 0;
    virtual bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const = 0;
    virtual AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const = 0;

    Event<> OnServiceInitialized;
    Event<AppTrackingAuthorizationStatus> OnAppleAppTrackingTransparencyConsentChanged;
};

}  // namespace brinehold
