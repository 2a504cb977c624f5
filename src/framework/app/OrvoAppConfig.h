#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/info/Mode.h"
#include "platform/async/Task.h"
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
    /// Erases the player's data from the device, and ends with whether the cloud's copy is gone too. The consent
    /// service runs it when the player asks.
    std::function<Task<bool>()> OnDeleteDataFromDeviceCallback;
    bool SkipUsingFutureDatabaseAdapters = false;
    /// A culture's name, or "invariant" in any letter case. Empty leaves the culture alone.
    std::string ForceCultureThreadInfo;
    Ref<IMSTLAppleTrackingOnboardingViewController> AppleTrackingOnboardingViewController;
    bool DisplayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded = false;
};

}  // namespace brinehold
