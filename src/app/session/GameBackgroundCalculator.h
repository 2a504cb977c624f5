#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Catches up on the time that the player was away.
// TODO(app): everything.
class GameBackgroundCalculator : public virtual ISystem {
public:
    int SessionIndex = 0;
};

}  // namespace brinehold
