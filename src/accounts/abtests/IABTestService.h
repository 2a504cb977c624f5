#pragma once

#include "accounts/abtests/ABTestEventArgs.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"

namespace brinehold {

/// Enrols the player in an A/B test at start-up. Every event needs a listener before the service is loaded.
// TODO(accounts): the other operations.
class IABTestService : public virtual IService {
public:
    virtual bool IsABTestLoading() const = 0;
    virtual bool IsABTestLoaded() const = 0;

    Event<const ABTestEventArgs&> OnRegisterTestSuccess;
    Event<const ABTestErrorArgs&> OnRegisterTestFail;
    Event<const ABTestEventArgs&> OnExitTest;
    Event<> OnBootFlowCompleted;
};

}  // namespace brinehold
