#pragma once

#include <string>

#include "platform/core/OrderedMap.h"

namespace brinehold {

/// Samples the frame rate and the memory.
// TODO(analytics): everything.
class PerformanceReportingService {
public:
    void Start() {}
    std::string GetAverageFPS(int /*seconds*/) { return {}; }
    OrderedMap<std::string, std::string> GetMemoryStats() {
        return {{"app_memory", "0"},
                {"free_memory", "0"},
                {"used_system_memory", "0"},
                {"memory_threshold", "0"},
                {"is_memory_low", "False"}};
    }
};

}  // namespace brinehold
