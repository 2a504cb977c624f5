#pragma once

#include <cstdint>

namespace brinehold {

struct MemoryFigures;

/// The device's memory at one moment. The fields are in bytes and the functions in megabytes.
struct MemoryStats {
    /// Without the flag the game's own share reads as 0. After a failure every figure does.
    static MemoryStats Read(bool useDebugApiOnAndroid);
    static MemoryStats From(const MemoryFigures& figures);

    float AppMemory() const;
    float FreeMemory() const;
    float UsedSystemMemory() const;
    float AndroidThresholdMemory() const;
    bool AndroidLowMemory() const { return isLowMemory; }

    std::int64_t app_memory = 0;
    std::int64_t free_memory = 0;
    std::int64_t used_memory = 0;
    std::int64_t threshold = 0;
    bool isLowMemory = false;
};

}  // namespace brinehold
