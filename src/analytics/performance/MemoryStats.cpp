/*
 * Takes the device's memory figures as one snapshot in bytes and converts them to megabytes when
 * they are asked for. A standard exception from the device is logged in `Read` and ends there as a
 * snapshot of zeros.
 */
#include "analytics/performance/MemoryStats.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace brinehold {
namespace {

// Converts to float before dividing, so fractions survive: 1572864 bytes give 1.5.
float Megabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / 1024 / 1024;
}

}  // namespace

MemoryStats MemoryStats::Read(bool useDebugApiOnAndroid) {
    try {
        MemoryStats stats = From(Device::Memory());
        if (!useDebugApiOnAndroid) {
            stats.app_memory = 0;
        }
        return stats;
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception while reading memory stats: ") + error.what());
        return {};
    }
}

// Used memory is derived, not measured: 4000 bytes in total with 1500 available give 2500.
MemoryStats MemoryStats::From(const MemoryFigures& figures) {
    return {.app_memory = figures.usedByApplication,
            .free_memory = figures.available,
            .used_memory = figures.total - figures.available,
            .threshold = figures.lowThreshold,
            .isLowMemory = figures.IsLow()};
}

float MemoryStats::AppMemory() const {
    return Megabytes(app_memory);
}

float MemoryStats::FreeMemory() const {
    return Megabytes(free_memory);
}

float MemoryStats::UsedSystemMemory() const {
    return Megabytes(used_memory);
}

float MemoryStats::AndroidThresholdMemory() const {
    return Megabytes(threshold);
}

}  // namespace brinehold
