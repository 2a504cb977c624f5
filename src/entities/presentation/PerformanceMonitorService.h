/*
 * Declares a monitor that refreshes its figures in two ways: steadily from Execute, and on demand
 * when a memory getter finds them too old. Both ways share one stored map and one time stamp, so a
 * sample taken by a getter also puts off the next periodic one.
 */
#pragma once

#include <string>

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

class PerformanceReportingService;

/// Keeps recent frame-rate and memory figures at hand for analytics, and announces when memory runs low or recovers.
class PerformanceMonitorService : public AwakeStateSystem, public IExecuteSystem {
public:
    // In seconds, like the limit below.
    static constexpr double MEMORY_UPDATE_FREQUENCY = 20;
    // Lower than the periodic limit, so a getter called 16 seconds after the last sample takes a
    // new one, while at 10 seconds it returns the stored figure.
    static constexpr double ON_DEMAND_MEMORY_UPDATE_THRESHOLD = 15;
    static constexpr int FPS_UPDATE_DURATION = 20;

    void Execute() override;

    /// Empty before the monitor has started, when the memory figures are still zeros.
    std::string GetFramesPerSecond() const;
    std::string GetPerformanceReportingAppMemory() { return RecentFigure("app_memory"); }
    std::string GetPerformanceReportingFreeMemory() { return RecentFigure("free_memory"); }
    std::string GetPerformanceReportingTotalMemory() { return RecentFigure("used_system_memory"); }
    std::string GetPerformanceReportingMemoryThreshold() { return RecentFigure("memory_threshold"); }
    std::string GetPerformanceReportingIsMemoryLow() { return RecentFigure("is_memory_low"); }

private:
    void Awake() override;
    std::string RecentFigure(const std::string& key);
    void SampleWhenOlderThan(double seconds);
    void UpdatePerformanceReportingMemoryStats();

    // Null until Awake; sampling and the frame-rate getter test it first.
    Ref<PerformanceReportingService> performanceReportingService;
    // Holds the keys that the getters look up from the start, so that they have an answer before
    // the first sample replaces the map.
    OrderedMap<std::string, std::string> performanceReportingMemoryStats{{"app_memory", "0"},
                                                                         {"free_memory", "0"},
                                                                         {"used_system_memory", "0"},
                                                                         {"memory_threshold", "0"},
                                                                         {"is_memory_low", "false"}};
    // The state last announced, against which each new sample is compared.
    bool lowMemory = false;
    DateTime lastMemoryUpdate;
};

}  // namespace brinehold
