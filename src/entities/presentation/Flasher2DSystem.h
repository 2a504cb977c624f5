#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Fades the flash on an object's sprites, and then gives them back the look that they had.
class Flasher2DSystem : public IExecuteSystem {
public:
    void Execute() override;
};

}  // namespace brinehold
