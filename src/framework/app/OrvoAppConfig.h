#pragma once

#include <optional>
#include <string>

#include "compliance/consent/ComplianceServiceConsts.h"
#include "framework/info/Mode.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IMSTLAppleTrackingOnboardingViewController;
struct ABTestErrorArgs;
struct ABTestEventArgs;

/// What a game tells the framework when it starts it.
struct OrvoAppConfig {
    bool Validate() const { return !OrvoAppId.empty(); }

    std::string OrvoAppId;
    std::optional<brinehold::Mode> Mode;
    /// The A/B test service refuses to start without all four.
    Action<const ABTestEventArgs&> OnABTestRegisterSuccessCallback;
    Action<const ABTestErrorArgs&> OnABTestRegisterFailCallback;
    Action<const ABTestEventArgs&> OnABTestExitTestCallback;
    Action<> OnABTestBootFlowCompletedCallback;
    ComplianceServiceConsts::DeleteDataFromDevice OnDeleteDataFromDeviceCallback;
    bool SkipUsingFutureDatabaseAdapters = false;
    /// A culture's name, or "invariant" in any letter case. Empty leaves the culture alone.
    std::string ForceCultureThreadInfo;
    Ref<IMSTLAppleTrackingOnboardingViewController> AppleTrackingOnboardingViewController;
    bool DisplayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded = false;
};

}  // namespace brinehold
