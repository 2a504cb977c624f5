#include "framework/app/TierGates.h"

#include <utility>

namespace brinehold {

TierGates::TierGates(Ref<Logger> logger, Action<> loadTiers2And3, Action<> loadTier4)
    : logger(std::move(logger)), loadTiers2And3(std::move(loadTiers2And3)), loadTier4(std::move(loadTier4)) {}

void TierGates::Tier1Loaded() {
    tier1ServiceLoadCompleted = true;
    CheckAndContinueLoadingTier2Services();
}

void TierGates::CoreComplianceReady() {
    coreComplianceServiceLoadCompleted = true;
    logger->Info("=== MSTLCoreComplianceService.OnInitialized received... call ContinueWithTier2");
    CheckAndContinueLoadingTier2Services();
}

void TierGates::ConsentChecksCompleted() {
    complianceServiceCompletedEventReceived = true;
    logger->Info(
        "Game running on a non-iOS Device. Do not check if Apple AppTracking supported on current device, continue "
        "execution.");
    TrackingAnswered();
}

void TierGates::TrackingAnswered() {
    appleATTComplianceCompletedEventReceived = true;
    CheckAndContinueInitIfFlagAreOk();
}

void TierGates::CheckAndContinueLoadingTier2Services() {
    logger->Info(
        "=== CheckAndContinueLoadingTier2Services: [_flagTier1ServiceLoadCompleted:{0}]"
        "[_coreComplianceServiceLoadCompleted:{1}]",
        tier1ServiceLoadCompleted, coreComplianceServiceLoadCompleted);
    if (!tier1ServiceLoadCompleted || !coreComplianceServiceLoadCompleted || !loadTiers2And3) {
        return;
    }
    Invoke(std::exchange(loadTiers2And3, {}));
    orvoAppCoreInitCompletedEventReceived = true;
    CheckAndContinueInitIfFlagAreOk();
}

void TierGates::CheckAndContinueInitIfFlagAreOk() {
    if (complianceServiceCompletedEventReceived && orvoAppCoreInitCompletedEventReceived &&
        appleATTComplianceCompletedEventReceived) {
        Invoke(std::exchange(loadTier4, {}));
    }
}

}  // namespace brinehold
