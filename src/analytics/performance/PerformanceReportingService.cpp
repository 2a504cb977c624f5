/*
 * Connects the performance modules to the scene. `Start` makes a node with an updater script,
 * whose event carries each frame's length through `UpdateModules` to the two frame-rate modules.
 * The getters forward to modules that do not exist before `Start`, and do not check for them.
 */
#include "analytics/performance/PerformanceReportingService.h"

#include "platform/async/Time.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Hands each frame's scaled length to the service.
class PerformanceReportingUpdater : public Script {
public:
    Action<float> UpdateEvent;

private:
    void Update() override { Invoke(UpdateEvent, Time::DeltaTime()); }
};

PerformanceReportingService::PerformanceReportingService()
    : AbstractService("Orvanto.Framework.Services.PerformanceReportingService") {}

void PerformanceReportingService::Start() {
    updater = Node::Create("_orvo_performance_service_updater")->AddScript<PerformanceReportingUpdater>();
    // An update that came before the list below is filled would loop over nothing.
    updater->UpdateEvent = Owner(this).Bind([this](float timeDelta) { UpdateModules(timeDelta); });
    instantFPSPerformanceReportingModule = MakeRef<InstantFPSPerformanceReportingModule>();
    periodicFPSPerformanceReportingModule = MakeRef<PeriodicFPSPerformanceReportingModule>();
    // The memory module stays out of this list because it measures on request and has no use for
    // frames.
    updatableModules = {instantFPSPerformanceReportingModule, periodicFPSPerformanceReportingModule};
    memoryPerformanceReportingModule = MakeRef<MemoryPerformanceReportingModule>();
}

void PerformanceReportingService::Destroy() {
    // There is no updater if `Start` never ran. The node was made for the updater alone, so it
    // goes as a whole.
    if (updater) {
        updater->GetNode().Destroy();
    }
}

std::string PerformanceReportingService::GetCurrentFPS() {
    return instantFPSPerformanceReportingModule->GetCurrentFPS();
}

std::string PerformanceReportingService::GetAverageFPS(int seconds) {
    return periodicFPSPerformanceReportingModule->GetAverageFPS(seconds);
}

OrderedMap<std::string, std::string> PerformanceReportingService::GetMemoryStats() {
    return memoryPerformanceReportingModule->GetMemoryStats();
}

void PerformanceReportingService::UpdateModules(float timeDelta) {
    for (const Ref<APerformanceReportingModule>& reporter : updatableModules) {
        reporter->UpdateModule(timeDelta);
    }
}

}  // namespace brinehold
