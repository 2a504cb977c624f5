#pragma once

#include <string>

namespace brinehold {

/// A service's declaration of the configuration that it reads from a named context. It is checked before `Awake`.
class ISubContextDef {
public:
    virtual ~ISubContextDef() = default;

    virtual void Init() = 0;
    virtual bool Validate(std::string& notValidatedReason) = 0;
};

}  // namespace brinehold
