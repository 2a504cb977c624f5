/*
 * Samples memory figures from the reporting service and serves them from a stored map. Awake
 * creates the service and takes the first sample; after that Execute and the getters ask for a new
 * one through SampleWhenOlderThan, each with its own age limit. A sample that changes the
 * low-memory state is announced as an event.
 */
#include "entities/presentation/PerformanceMonitorService.h"

#include <optional>

#include "analytics/errors/ErrorReporting.h"
#include "analytics/performance/PerformanceReportingService.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold {

void PerformanceMonitorService::Awake() {
    performanceReportingService = MakeRef<PerformanceReportingService>();
    performanceReportingService->Start();
    UpdatePerformanceReportingMemoryStats();
}

void PerformanceMonitorService::Execute() {
    SampleWhenOlderThan(MEMORY_UPDATE_FREQUENCY);
}

std::string PerformanceMonitorService::GetFramesPerSecond() const {
    return performanceReportingService ? performanceReportingService->GetAverageFPS(FPS_UPDATE_DURATION)
                                       : std::string();
}

// Before Awake there is no service, so no sample is taken and the starting figures are returned.
std::string PerformanceMonitorService::RecentFigure(const std::string& key) {
    SampleWhenOlderThan(ON_DEMAND_MEMORY_UPDATE_THRESHOLD);
    return performanceReportingMemoryStats.at(key);
}

void PerformanceMonitorService::SampleWhenOlderThan(double seconds) {
    if (performanceReportingService && (Time::LocalNow() - lastMemoryUpdate).TotalSeconds() >= seconds) {
        UpdatePerformanceReportingMemoryStats();
    }
}

void PerformanceMonitorService::UpdatePerformanceReportingMemoryStats() {
    performanceReportingMemoryStats = performanceReportingService->GetMemoryStats();
    // Stamped before the answer is parsed, so an unreadable one is not asked for again until the
    // age limit has passed.
    lastMemoryUpdate = Time::LocalNow();

    const std::string answer = performanceReportingMemoryStats.at("is_memory_low");
    const std::optional<bool> isLow = Numbers::TryParseBool(answer);
    if (!isLow) {
        ErrorReporting::RecordException(
            Format("[{0}] Can't parse low memory report.", TypeId::Of<PerformanceMonitorService>().Name()),
            answer + " is not a valid TrueString ");
        return;
    }
    // Dispatches on a change alone. As lowMemory starts false, a first sample of "true" is
    // announced and a first sample of "false" is not.
    if (*isLow != lowMemory) {
        lowMemory = *isLow;
        EventDispatcherService<bool>::Dispatch(Constants::EVENT_LOW_MEMORY, lowMemory);
    }
}

}  // namespace brinehold
