#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Freezes a cloud's particles shortly after they come into view, for good: a still cloud costs nothing to move.
class CloudsPauser : public Script {
private:
    void Awake() override;
};

}  // namespace brinehold
