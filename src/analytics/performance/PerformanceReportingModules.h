#pragma once

#include <string>

#include "analytics/performance/RingBuffer.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

/// One kind of measurement.
class APerformanceReportingModule {
public:
    virtual ~APerformanceReportingModule() = default;

    /// `timeDelta` is the frame's scaled length.
    virtual void UpdateModule(float /*timeDelta*/) {}
    virtual void Destroy() {}
};

/// Averages the real frame rate over some frames. A frame in which time stands still has no rate and is left out.
class FrameRateAverage {
public:
    void AddFrame(float timeDelta);
    /// The average since the last call.
    float Take();

private:
    int frames = 0;
    float accum = 0;
};

/// The frame rate of the last half second.
class InstantFPSPerformanceReportingModule : public APerformanceReportingModule {
public:
    void UpdateModule(float timeDelta) override;
    std::string GetCurrentFPS() const;

    int nbDecimal = 6;
    /// Seconds between two readings.
    float frequency = 0.5f;

private:
    FrameRateAverage average;
    float sFPS = 0;
    float currentInterval = 0;
};

/// The frame rate of each second in the last hour.
class PeriodicFPSPerformanceReportingModule : public APerformanceReportingModule {
public:
    static constexpr int SecondsKept = 3600;

    void UpdateModule(float timeDelta) override;
    std::string GetAverageFPS(int seconds) const;

private:
    FrameRateAverage average;
    float currentInterval = 0;
    RingBuffer<float> ringBuffer{SecondsKept};
};

/// Reads the memory figures when asked.
class MemoryPerformanceReportingModule : public APerformanceReportingModule {
public:
    static constexpr char AppMemoryKey[] = "app_memory";
    static constexpr char FreeMemoryKey[] = "free_memory";
    static constexpr char UsedSystemMemoryKey[] = "used_system_memory";
    static constexpr char MemoryThresholdKey[] = "memory_threshold";
    static constexpr char IsMemoryLowKey[] = "is_memory_low";

    OrderedMap<std::string, std::string> GetMemoryStats() const;
};

}  // namespace brinehold
