#pragma once

#include <string>

#include "framework/services/IService.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

/// The frame rate and the memory figures, as texts for analytics. Ask only after `Start`.
class IPerformanceReportingService : public virtual IService {
public:
    virtual std::string GetCurrentFPS() = 0;
    /// One rate for each of up to 3600 seconds, oldest first and joined by commas. The newest second is left out.
    virtual std::string GetAverageFPS(int seconds) = 0;
    /// Megabytes and one flag, under the keys of `MemoryPerformanceReportingModule`.
    virtual OrderedMap<std::string, std::string> GetMemoryStats() = 0;
};

}  // namespace brinehold
