#pragma once

#include <string>

#include "framework/services/ISubContextDef.h"

namespace brinehold {

/// The A/B test service needs its context. Every key in it may be missing, but must not be of another type.
class ABTestServiceContextDef : public ISubContextDef {
public:
    void Init() override {}
    bool Validate(std::string& notValidatedReason) override;
};

}  // namespace brinehold
