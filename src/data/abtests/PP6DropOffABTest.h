#pragma once

#include "data/abtests/AbstractBaseABTestImpl.h"

namespace brinehold {

/// Tries another application configuration on some players. It runs only in a build that lists it among the A/B-test
/// service's implementations.
class PP6DropOffABTest : public AbstractBaseABTestImpl {
public:
    PP6DropOffABTest();

    void RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) override;
    void ExitTestHandler(const std::string& testKey, const std::string& testSlug) override;
    void ApplyConfig() override;
    std::vector<std::string> GetVariantKeys() const override;
};

}  // namespace brinehold
