/*
 * Declares the core compliance service, which owns the two services it loads and derives its
 * consent answers from them. Readiness is gathered in two flags, one for each service, and
 * announced through the inherited event.
 */
#pragma once

#include "compliance/core/IMSTLCoreComplianceService.h"
#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IMSTLAppleAppTrackingComplianceService;
class IPersistencyService;

/// Loads the tracking and personal-data services, and is ready when both are.
class MSTLCoreComplianceService : public AbstractService, public IMSTLCoreComplianceService {
public:
    // The personal-data service reads its own setting from this same context, so a change here
    // affects both services.
    static constexpr char ContextName[] = "MSTLCoreComplianceService";

    MSTLCoreComplianceService() : AbstractService("Orvanto.Framework.Services.MSTLCoreComplianceService") {}

    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    Ref<IMSTLPersonalDataAccessService> PersonalDataAccessService() const override {
        return personalDataAccessServiceInstance;
    }
    bool Initialized() const override { return initialized; }
    bool IsIDFAAccessAuthorized() const override;
    // Takes the consent answer as it is and does not ask the advertising id provider, unlike
    // IsIDFAAccessAuthorized().
    bool IsAnalyticsMMPSDKLoadAuthorized() const override { return IsAppleAppTrackingTransparencyConsentAuthorized(); }

    bool IsAppleAppTrackingSupportedOnCurrentDevice() const override;
    bool IsAppleAppTrackingEnabled() const override;
    bool IsAppleAppTrackingTransparencyConsentAuthorized() const override;
    bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const override;
    /// The game has no screen that explains tracking.
    bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const override { return false; }
    AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const override;

private:
    void CheckReadiness();

    ServiceDependency<IPersistencyService> persistencyService{this};
    // Both references stay null until Start has found its context, so methods that use them check
    // for null first.
    Ref<IMSTLAppleAppTrackingComplianceService> appleAppTrackingServiceInstance;
    Ref<IMSTLPersonalDataAccessService> personalDataAccessServiceInstance;
    // Set by the completion listeners and read in CheckReadiness.
    bool isAppleTrackingServiceInitialized = false;
    bool isPersonalDataAccessServiceInitialized = false;
    // Becomes true at the end of a Start that found its context, independently of the two flags
    // above.
    bool initialized = false;
};

}  // namespace brinehold
