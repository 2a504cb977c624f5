#pragma once

#include <atomic>
#include <cstdint>

namespace brinehold {

/// The state behind `Time`. The frame loop winds it; everyone else reads it through `Time`.
struct FrameClock {
    /// Absorbs rounding, so that thirty frames of a thirtieth of a second make a second.
    static constexpr double Tolerance = 1e-6;

    void BeginFrame(double seconds);

    /// Enters the next fixed step if one is due, and otherwise leaves the fixed steps of this frame.
    bool BeginFixedStep();

    int frameCount = 0;
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    double scaledTime = 0;
    double fixedTime = 0;
    bool isInFixedStep = false;

    // Worker threads read these to stamp their logs and records.
    std::atomic<double> realTime = 0;
    std::atomic<bool> isWallClockSet = false;
    std::atomic<std::int64_t> wallTicksAtStart = 0;
};

}  // namespace brinehold
