#pragma once

#include "platform/core/Lifetime.h"

namespace brinehold {

/// The life of a framework service, as the service locator drives it. Service interfaces inherit it virtually.
class IService : public virtual LifetimeOwner {
public:
    /// The service's dependencies are filled in by now.
    virtual void Awake() = 0;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

}  // namespace brinehold
