#pragma once

#include "accounts/abtests/ABTestEventArgs.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"

namespace brinehold {

/// Enrols the player in an A/B test at start-up. Every event needs a listener before the service is loaded.
class IABTestService : public virtual IService {
public:
    /// Empty outside a test.
    virtual Ref<ABTestInstanceData> GetRegisteredTest() const = 0;
    virtual bool IsInABTest() const = 0;
    virtual bool IsABTestLoading() const = 0;
    virtual bool IsABTestLoaded() const = 0;
    /// Leaves the test without waiting for the server. No event is raised and the variant is not undone.
    virtual bool ForceToExitCurrentTest() = 0;

    Event<const ABTestEventArgs&> OnRegisterTestSuccess;
    Event<const ABTestErrorArgs&> OnRegisterTestFail;
    Event<const ABTestEventArgs&> OnExitTest;
    /// The last event of the start's flow, however that ended.
    Event<> OnBootFlowCompleted;
};

}  // namespace brinehold
