#pragma once

#include "platform/core/DateTime.h"

namespace brinehold {

/// The clocks of the running application, in seconds. Real time is the sum of the frames that were stepped. Scaled
/// time is real time under the time scale, with overlong frames cut short. The wall clock is the system's until a
/// test sets it; from then on it moves with real time. Only `RealTime` and the wall clock may be read off the main
/// thread.
class Time {
public:
    /// The scaled length of this frame; inside a fixed step, the length of that step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double ScaledTime();
    static double RealTime();
    static int FrameCount();

    /// A new scale counts from the next frame. At 0 scaled time and the fixed steps stand still.
    static float TimeScale();
    static void SetTimeScale(float scale);

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    static DateTime UtcNow();
    static DateTime LocalNow();
    static void SetWallClock(const DateTime& utcNow);

    /// Lets real time pass without a frame, as it does while the application is suspended.
    static void Skip(double seconds);
};

}  // namespace brinehold
