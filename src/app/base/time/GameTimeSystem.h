#pragma once

namespace brinehold {

/// The game's own pausable clock: a scale that gameplay multiplies into the engine's frame time. Screens stop it while
/// they are shown. Stops do not nest, so the first `Resume` restarts the clock, and a reload does not reset it.
class GameTimeSystem {
public:
    static float timeScale();
    /// Also becomes the scale that `Resume` restores.
    static void SetTimeScale(float scale);

    static void Stop();
    static void Resume();
    static void Reset();
    static void SpeedUp();
    static bool TimeStopped();

    static float deltaTime();
    /// Free of this clock's scale, but still under the engine's.
    static float unscaledDeltaTime();
};

}  // namespace brinehold
