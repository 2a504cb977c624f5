#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Shows the player's level and the way to the next.
// TODO(ui): everything.
class PirateLevelViewPresenter : public Script {
public:
    void SetData(int /*newLevel*/, int /*newXp*/) {}
    void Setup() {}
};

}  // namespace brinehold
