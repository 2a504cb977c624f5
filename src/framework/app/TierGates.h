#pragma once

#include "framework/logging/Logger.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Holds the framework's later tiers back until privacy allows them. A signal may come while the tier before is still
/// loading or any time after; each gate opens once, on whichever of its signals is last.
class TierGates {
public:
    TierGates(Ref<Logger> logger, Action<> loadTiers2And3, Action<> loadTier4);

    // The gate to tiers 2 and 3.
    void Tier1Loaded();
    void CoreComplianceReady();

    // The gate to tier 4. Completed boot checks stand in for an answer on tracking.
    void ConsentChecksCompleted();
    void TrackingAnswered();

private:
    void CheckAndContinueLoadingTier2Services();
    void CheckAndContinueInitIfFlagAreOk();

    Ref<Logger> logger;
    Action<> loadTiers2And3;
    Action<> loadTier4;
    bool tier1ServiceLoadCompleted = false;
    bool coreComplianceServiceLoadCompleted = false;
    bool orvoAppCoreInitCompletedEventReceived = false;
    bool complianceServiceCompletedEventReceived = false;
    bool appleATTComplianceCompletedEventReceived = false;
};

}  // namespace brinehold
