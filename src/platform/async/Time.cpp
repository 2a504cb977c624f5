/*
 * Reads and adjusts the application's one `FrameClock`, which holds the state behind all these
 * functions. The wall clock comes from the system until it is set, and after that is worked out
 * from real time.
 */
#include "platform/async/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/async/FrameClock.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"

namespace brinehold {
namespace {

std::int64_t ToTicks(double seconds) {
    return std::llround(seconds * TimeSpan::TicksPerSecond);
}

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch().AddTicks(sinceEpoch.count());
}

}  // namespace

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
    // A negative scale becomes 0, and so does NaN, because the comparison inside `max` is then
    // false and keeps the first argument.
    Slot<FrameClock>().timeScale = std::max(0.0f, scale);
}

float Time::FixedDeltaTime() {
    return Slot<FrameClock>().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused as well.
    if (!(seconds > 0)) {
        throw ArgumentError("The fixed step must be longer than zero");
    }
    Slot<FrameClock>().fixedDeltaTime = seconds;
}

DateTime Time::UtcNow() {
    const FrameClock& clock = Slot<FrameClock>();
    if (!clock.isWallClockSet) {
        return SystemUtcNow();
    }
    return DateTime(clock.wallTicksAtStart + ToTicks(clock.realTime), DateTimeKind::Utc);
}

DateTime Time::LocalNow() {
    return UtcNow().ToLocalTime();
}

void Time::SetWallClock(const DateTime& utcNow) {
    FrameClock& clock = Slot<FrameClock>();
    // Stores what the wall clock would have shown at real time 0. Set to 12:00:00 at real time 5,
    // it keeps 11:59:55, and at real time 8 `UtcNow` gives 12:00:03.
    clock.wallTicksAtStart = utcNow.Ticks() - ToTicks(clock.realTime);
    clock.isWallClockSet = true;
}

void Time::Skip(double seconds) {
    FrameClock& clock = Slot<FrameClock>();
    // A negative length counts as 0, so real time is never turned back.
    clock.realTime = clock.realTime + std::max(0.0, seconds);
}

}  // namespace brinehold
