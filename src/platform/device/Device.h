#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Locale.h"

namespace brinehold {

/// What does not change while the game runs.
struct DeviceFacts {
    std::string model;
    /// Such as "Linux 6.1.0".
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    int systemMemoryMegabytes = 0;
    Locale locale;
};

/// Memory at one moment, in bytes.
struct MemoryFigures {
    bool IsLow() const { return available < lowThreshold; }

    std::int64_t usedByApplication = 0;
    std::int64_t available = 0;
    std::int64_t total = 0;
    std::int64_t lowThreshold = 0;
};

/// The memory that the program has asked for, and what the allocator holds for it, in bytes.
struct HeapFigures {
    std::size_t used = 0;
    std::size_t reserved = 0;
};

/// The machine that the game runs on. A figure that the system does not give is 0 or empty.
namespace Device {

/// Read once for each application. A test may change them to play on another device.
DeviceFacts& Facts();
MemoryFigures Memory();
HeapFigures Heap();
/// From 0 to 1, or -1 without a battery.
float BatteryLevel();

/// A desktop has nothing to shake.
void Vibrate();

/// Shows an http or https page in the player's browser and refuses any other address. Without a desktop the address
/// is only noted.
void OpenUrl(const std::string& url);
const std::vector<std::string>& OpenedUrls();

}  // namespace Device
}  // namespace brinehold
