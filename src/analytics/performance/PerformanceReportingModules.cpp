/*
 * Turns frame lengths into frame rates and memory figures into texts. Both frame-rate modules feed
 * a `FrameRateAverage` each frame and take its average when their interval is full, one into a
 * single value and the other into a ring. The memory module keeps nothing and reads anew on each
 * request.
 */
#include "analytics/performance/PerformanceReportingModules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analytics/performance/MemoryStats.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace brinehold {

void FrameRateAverage::AddFrame(float timeDelta) {
    if (timeDelta <= 0) {
        return;
    }
    ++frames;
    // Dividing the scale by the scaled length gives the real rate: at scale 2 a length of 0.04 is
    // a real frame of 0.02 seconds, so 50 is added.
    accum += Time::TimeScale() / timeDelta;
}

float FrameRateAverage::Take() {
    const float sum = std::exchange(accum, 0);
    const int count = std::exchange(frames, 0);
    // An interval without counted frames gives 0 instead of a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

void InstantFPSPerformanceReportingModule::UpdateModule(float timeDelta) {
    average.AddFrame(timeDelta);
    currentInterval += timeDelta;
    if (currentInterval >= frequency) {
        sFPS = average.Take();
        currentInterval = 0;
    }
}

std::string InstantFPSPerformanceReportingModule::GetCurrentFPS() const {
    // The clamp keeps the format between F0 and F10, since `nbDecimal` is public.
    return ToText(sFPS, "F" + ToText(std::clamp(nbDecimal, 0, 10)));
}

void PeriodicFPSPerformanceReportingModule::UpdateModule(float timeDelta) {
    average.AddFrame(timeDelta);
    currentInterval += timeDelta;
    if (currentInterval >= 1) {
        ringBuffer.Add(average.Take());
        currentInterval -= 1;
    }
}

std::string PeriodicFPSPerformanceReportingModule::GetAverageFPS(int seconds) const {
    std::vector<std::string> rates;
    // Throws `ArgumentError` for a negative count or one above `SecondsKept`.
    for (const float rate : ringBuffer.ReadBackFromIndex(seconds)) {
        rates.push_back(ToText(rate, "#.00"));
    }
    return Strings::Join(",", rates);
}

OrderedMap<std::string, std::string> MemoryPerformanceReportingModule::GetMemoryStats() const {
    const MemoryStats stats = MemoryStats::Read(/*useDebugApiOnAndroid=*/true);
    return {
        {AppMemoryKey, ToText(stats.AppMemory())},
        {FreeMemoryKey, ToText(stats.FreeMemory())},
        {UsedSystemMemoryKey, ToText(stats.UsedSystemMemory())},
        {MemoryThresholdKey, ToText(stats.AndroidThresholdMemory())},
        {IsMemoryLowKey, ToText(stats.AndroidLowMemory())},
    };
}

}  // namespace brinehold
