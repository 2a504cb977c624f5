/*
 * Starts the tracking and personal-data services and answers consent questions from them. Start
 * creates both, listens for their completion and loads them together; each completion sets a flag
 * and calls CheckReadiness, which raises OnServiceInitialized once both flags are set. The consent
 * queries build on one another, from enabled to supported to status, so the null check in the
 * first protects the rest.
 */
#include "compliance/core/MSTLCoreComplianceService.h"

#include "compliance/core/MSTLAppleAppTrackingComplianceService.h"
#include "compliance/core/MSTLPersonalDataAccessService.h"
#include "framework/context/Context.h"
#include "framework/logging/Logger.h"
#include "framework/services/ServiceLocator.h"

namespace brinehold {

void MSTLCoreComplianceService::Start() {
    const Context& context = Context::GetInstance();
    // Without the context neither service is created, and OnServiceInitialized is not raised from
    // here.
    if (!context.HasContext(ContextName)) {
        logger->Fatal(
            "The context 'MSTLCoreComplianceService' is not defined. MSTLCoreCompliance will not be initialized.");
        return;
    }
    // The setting is a negative one: a missing value reads as false, which leaves tracking
    // compliance enabled.
    const bool flagDisableComplianceAppleATT =
        context.GetData<bool>(ContextName, "disable-compliance-appleatt").value_or(false);
    logger->Info("Loading core-compliance core services...");

    appleAppTrackingServiceInstance = MakeRef<MSTLAppleAppTrackingComplianceService>(!flagDisableComplianceAppleATT);
    appleAppTrackingServiceInstance->OnInitialized.Add(this, [this] {
        isAppleTrackingServiceInitialized = true;
        CheckReadiness();
    });
    personalDataAccessServiceInstance = MakeRef<MSTLPersonalDataAccessService>();
    // Both listeners are added before LoadServices, because the personal-data service can raise
    // this event from inside its own Start, and a later listener could miss it.
    personalDataAccessServiceInstance->OnServiceInitialized.Add(this, [this] {
        isPersonalDataAccessServiceInitialized = true;
        CheckReadiness();
    });

    ServiceLocator::Instance().LoadServices({
        ServiceEntry::Of<IMSTLAppleAppTrackingComplianceService>(appleAppTrackingServiceInstance),
        ServiceEntry::Of<IMSTLPersonalDataAccessService>(personalDataAccessServiceInstance),
    });
    logger->Info("Completed loading core-compliance core services..");
    // Marks the end of this start-up step, which is not the same as readiness: that is announced
    // by OnServiceInitialized.
    initialized = true;
}

// Runs after either service completes, in whichever order they do. The first call finds the other
// flag unset and returns; the second raises the event.
void MSTLCoreComplianceService::CheckReadiness() {
    if (!isAppleTrackingServiceInitialized) {
        logger->Debug("Apple Tracking Service is not initialized yet. Core Compliance Service is not ready.");
        return;
    }
    if (!isPersonalDataAccessServiceInitialized) {
        logger->Debug("Personal Data Access Service is not initialized yet. Core Compliance Service is not ready.");
        return;
    }
    logger->Debug("Core Compliance Service is now ready.");
    OnServiceInitialized.Raise();
}

bool MSTLCoreComplianceService::IsIDFAAccessAuthorized() const {
    // Without its start-up (its context missing) no identifier may be read at all.
    if (!personalDataAccessServiceInstance) {
        return false;
    }
    const auto provider =
        personalDataAccessServiceInstance->GetDataAccessProvider(DataAccessLinks::PlatformAdvertisingIdKey);
    // A missing provider counts as a refusal. Otherwise the provider decides, and its answer is
    // asked for on each call.
    return provider && provider->IsAccessAuthorized().Authorized;
}

bool MSTLCoreComplianceService::IsAppleAppTrackingEnabled() const {
    return appleAppTrackingServiceInstance && appleAppTrackingServiceInstance->IsEnabled();
}

bool MSTLCoreComplianceService::IsAppleAppTrackingSupportedOnCurrentDevice() const {
    return IsAppleAppTrackingEnabled() && appleAppTrackingServiceInstance->IsSupported();
}

AppTrackingAuthorizationStatus MSTLCoreComplianceService::AppleAppTrackingTransparencyUserConsentStatus() const {
    return IsAppleAppTrackingSupportedOnCurrentDevice() ? appleAppTrackingServiceInstance->TrackingAuthorizationStatus()
                                                        : AppTrackingAuthorizationStatus::NotDetermined;
}

bool MSTLCoreComplianceService::IsAppleAppTrackingTransparencyConsentAuthorized() const {
    // Unsupported or disabled tracking gives true. On a supported device Authorized gives true,
    // while NotDetermined and Denied give false.
    return !IsAppleAppTrackingSupportedOnCurrentDevice() ||
           AppleAppTrackingTransparencyUserConsentStatus() == AppTrackingAuthorizationStatus::Authorized;
}

// Not the negation of the authorized check: on a supported device that is still NotDetermined,
// both return false.
bool MSTLCoreComplianceService::IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const {
    const AppTrackingAuthorizationStatus status = AppleAppTrackingTransparencyUserConsentStatus();
    return status == AppTrackingAuthorizationStatus::Restricted || status == AppTrackingAuthorizationStatus::Denied;
}

}  // namespace brinehold
