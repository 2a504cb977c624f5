#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Drops references to effects that have been destroyed.
class VFXReferencesCleanerSystem : public IExecuteSystem {
public:
    void Execute() override;
};

}  // namespace brinehold
