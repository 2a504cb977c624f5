#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Starts the node's animator somewhere in its loop, so that identical views do not move in step.
class AnimatorRandomStart : public Script {
    void Start() override;
};

}  // namespace brinehold
