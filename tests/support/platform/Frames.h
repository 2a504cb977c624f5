#pragma once

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"

namespace brinehold {

constexpr int FramesPerSecond = 30;

/// Runs frames of the current application at the game's frame rate.
inline void StepFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
        Slot<FrameLoop>().Step(1.0 / FramesPerSecond);
    }
}

}  // namespace brinehold
