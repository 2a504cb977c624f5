#pragma once

#include "compliance/core/IMSTLCoreComplianceService.h"
#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Is ready when its tracking and personal-data services are.
// TODO(compliance): everything.
class MSTLCoreComplianceService : public AbstractService, public IMSTLCoreComplianceService {
public:
    MSTLCoreComplianceService() : AbstractService("Orvanto.Framework.Services.MSTLCoreComplianceService") {}

    void Awake() override {}
    void Start() override { OnServiceInitialized.Raise(); }
    void Destroy() override {}

    Ref<IMSTLPersonalDataAccessService> PersonalDataAccessService() const override { return personalData; }
    bool IsIDFAAccessAuthorized() const override { return true; }
    bool IsAppleAppTrackingSupportedOnCurrentDevice() const override { return false; }
    bool IsAppleAppTrackingEnabled() const override { return true; }
    bool IsAppleAppTrackingTransparencyConsentAuthorized() const override { return true; }
    bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const override { return false; }
    bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const override { return false; }
    AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const override {
        return AppTrackingAuthorizationStatus::NotDetermined;
    }

private:
    Ref<IMSTLPersonalDataAccessService> personalData = MakeRef<IMSTLPersonalDataAccessService>();
};

}  // namespace brinehold
