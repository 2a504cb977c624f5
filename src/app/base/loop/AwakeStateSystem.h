#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// A system with a one-time set-up. Its set is initialised at every switch to it, but `Awake` runs only the first time.
class AwakeStateSystem : public virtual IInitializeSystem {
public:
    /// An override calls this first.
    void Initialize() override {
        if (!awaked) {
            Awake();
            awaked = true;
        }
    }

    bool Awaked() const { return awaked; }

protected:
    virtual void Awake() = 0;

private:
    bool awaked = false;
};

}  // namespace brinehold
