#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Fades the flash of interface graphics, on real time.
class UIFlasherSystem : public IExecuteSystem {
public:
    void Execute() override;
};

}  // namespace brinehold
