#include "platform/async/FrameClock.h"

#include <algorithm>

namespace brinehold {
namespace {

/// A hitch or a stay in the background must not throw ships across the map.
constexpr double LongestScaledFrame = 1.0 / 3;

}  // namespace

void FrameClock::BeginFrame(double seconds) {
    seconds = std::max(0.0, seconds);
    const double scaledSeconds = std::min(seconds, LongestScaledFrame) * timeScale;
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(seconds);
    deltaTime = static_cast<float>(scaledSeconds);
    realTime = realTime + seconds;
    scaledTime += scaledSeconds;
}

bool FrameClock::BeginFixedStep() {
    isInFixedStep = fixedTime + fixedDeltaTime <= scaledTime + Tolerance;
    if (isInFixedStep) {
        fixedTime += fixedDeltaTime;
    }
    return isInFixedStep;
}

}  // namespace brinehold
