#pragma once

#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The game's connection to its cloud save.
// TODO(server): everything.
class CloudService : public virtual LifetimeOwner {
public:
    /// Deletes the cloud save. The result says whether that worked; a failure is also recorded.
    virtual Task<bool> HardDelete() { co_return false; }
    void Initialize(bool /*isReload*/, Action<> onInitialized) { onInitialized(); }
    bool isAuthenticated() const { return true; }
};

}  // namespace brinehold
