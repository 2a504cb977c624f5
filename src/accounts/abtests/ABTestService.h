#pragma once

#include "accounts/abtests/IABTestService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Asks the maker's server which test the player is in.
// TODO(accounts): everything.
class ABTestService : public AbstractService, public IABTestService {
public:
    ABTestService() : AbstractService("Orvanto.Framework.Services.ABTestService") {}

    void Awake() override {}
    void Start() override { OnBootFlowCompleted.Raise(); }
    void Destroy() override {}

    bool IsABTestLoading() const override { return false; }
    bool IsABTestLoaded() const override { return true; }
};

}  // namespace brinehold
