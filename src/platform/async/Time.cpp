#include "platform/async/Time.h"

#include <algorithm>

#include "platform/async/FrameClock.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"

namespace brinehold {

float Time::DeltaTime() {
    const FrameClock& clock = Slot<FrameClock>();
    return clock.isInFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}

float Time::UnscaledDeltaTime() {
    return Slot<FrameClock>().unscaledDeltaTime;
}

double Time::ScaledTime() {
    return Slot<FrameClock>().scaledTime;
}

double Time::RealTime() {
    return Slot<FrameClock>().realTime;
}

int Time::FrameCount() {
    return Slot<FrameClock>().frameCount;
}

float Time::TimeScale() {
    return Slot<FrameClock>().timeScale;
}

void Time::SetTimeScale(float scale) {
    Slot<FrameClock>().timeScale = std::max(0.0f, scale);
}

float Time::FixedDeltaTime() {
    return Slot<FrameClock>().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw ArgumentError("The fixed step must be longer than zero");
    }
    Slot<FrameClock>().fixedDeltaTime = seconds;
}

void Time::Skip(double seconds) {
    FrameClock& clock = Slot<FrameClock>();
    clock.realTime = clock.realTime + std::max(0.0, seconds);
}

}  // namespace brinehold
