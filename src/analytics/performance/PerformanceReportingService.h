/*
 * Declares the service that owns the performance modules and the script that drives them. The
 * frame-rate modules are each held twice: in a list of the base type for the frame loop, and by
 * their own type for the getters.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/performance/IPerformanceReportingService.h"
#include "analytics/performance/PerformanceReportingModules.h"
#include "framework/services/AbstractService.h"
#include "platform/core/Handle.h"

namespace brinehold {

class PerformanceReportingUpdater;

/// Samples the frame rate from a hidden scene node, and reads the memory on request.
class PerformanceReportingService : public AbstractService, public IPerformanceReportingService {
public:
    PerformanceReportingService();

    void Awake() override {}
    void Start() override;
    void Destroy() override;

    std::string GetCurrentFPS() override;
    std::string GetAverageFPS(int seconds) override;
    OrderedMap<std::string, std::string> GetMemoryStats() override;

    // Public, but meant for one call a frame: a second call would count the same frame twice in
    // the averages.
    void UpdateModules(float timeDelta);

private:
    Handle<PerformanceReportingUpdater> updater;
    std::vector<Ref<APerformanceReportingModule>> updatableModules;
    Ref<InstantFPSPerformanceReportingModule> instantFPSPerformanceReportingModule;
    Ref<PeriodicFPSPerformanceReportingModule> periodicFPSPerformanceReportingModule;
    Ref<MemoryPerformanceReportingModule> memoryPerformanceReportingModule;
};

}  // namespace brinehold
