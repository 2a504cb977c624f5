/*
 * Gathers facts and figures about the machine, mostly from the kernel's text files under /proc and
 * /sys, with uname, SDL and the C library's allocator for the rest. The fixed facts are read when
 * an application's `DeviceState` is built and stay in its slot beside the list of opened
 * addresses, while memory, heap and battery are read afresh on each call. Nothing here throws over
 * a missing file: it reads as empty text, and a figure that cannot be parsed becomes 0, or -1 for
 * the battery.
 */
#include "platform/device/Device.h"

#include <fstream>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINEHOLD_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif
#endif
#include <sys/utsname.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold::Device {
namespace {

constexpr std::int64_t Kilobyte = 1024;
constexpr std::int64_t Megabyte = 1024 * Kilobyte;
constexpr std::int64_t LowMemoryThreshold = 216 * Megabyte;

std::string FirstLine(const char* file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return Strings::Trim(line);
}

/// The value of the first "name: value" line of one of the kernel's tables.
std::string Field(const char* file, std::string_view name) {
    std::ifstream stream(file);
    // /proc/cpuinfo pads its names with tabs before the colon, so the name is trimmed before it is
    // compared. That table also repeats its names for each processor, and the first one wins.
    for (std::string line; std::getline(stream, line);) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && Strings::Trim(line.substr(0, colon)) == name) {
            return Strings::Trim(line.substr(colon + 1));
        }
    }
    return "";
}

// A size such as "2048 kB" becomes 2048 * 1024 = 2097152 bytes.
std::int64_t SizeField(const char* file, std::string_view name) {
    return Numbers::TryParseInt64(Strings::TrimEnd(Field(file, name), " kB")).value_or(0) * Kilobyte;
}

int ProcessorMegahertz() {
    // The kernel gives this figure in kilohertz, so 3600000 becomes 3600. Machines without
    // frequency scaling lack the file, and the current speed of the first listed processor stands
    // in.
    if (const auto kilohertz =
            Numbers::TryParseInt(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
        return *kilohertz / 1000;
    }
    return Numbers::RoundToInt(Numbers::TryParseDouble(Field("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

DeviceFacts ReadFacts() {
    utsname system{};
    uname(&system);
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return {.model = product.empty() ? "PC" : product,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorType = Field("/proc/cpuinfo", "model name"),
            .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
            .processorMegahertz = ProcessorMegahertz(),
            .systemMemoryMegabytes = Numbers::SaturateToInt(SizeField("/proc/meminfo", "MemTotal") / Megabyte),
            .locale = Locale::FromEnvironment()};
}

// SDL gives null while no video driver is running, and its "offscreen" and "dummy" drivers show
// nothing to a player.
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

struct DeviceState {
    DeviceFacts facts = ReadFacts();
    std::vector<std::string> openedUrls;
};

}  // namespace

DeviceFacts& Facts() {
    return Slot<DeviceState>().facts;
}

MemoryFigures Memory() {
    // An unknown total also sets the threshold to 0. Otherwise an unreadable table, with 0 bytes
    // available, would make `IsLow` report a shortage.
    const std::int64_t total = SizeField("/proc/meminfo", "MemTotal");
    return {.usedByApplication = SizeField("/proc/self/status", "VmRSS"),
            .available = SizeField("/proc/meminfo", "MemAvailable"),
            .total = total,
            .lowThreshold = total > 0 ? LowMemoryThreshold : 0};
}

HeapFigures Heap() {
#ifdef BRINEHOLD_ADDRESS_SANITIZER
    // The sanitizer keeps its own heap, and the C library's figures then stay at zero.
    return {.used = __sanitizer_get_current_allocated_bytes(), .reserved = __sanitizer_get_heap_size()};
#else
    // Large blocks are mapped outside the arenas and counted only in `hblkhd`, so both sums add
    // it.
    const struct mallinfo2 heap = mallinfo2();
    return {.used = heap.uordblks + heap.hblkhd, .reserved = heap.arena + heap.hblkhd};
#endif
}

float BatteryLevel() {
    const std::optional<int> percent = Numbers::TryParseInt(FirstLine("/sys/class/power_supply/BAT0/capacity"));
    return percent ? *percent / 100.0f : -1;
}

void Vibrate() {}

void OpenUrl(const std::string& url) {
    // Addresses also come from servers, and the desktop would open a local file or start a program just as readily.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Warning(fmt::format("\"{}\" is not a web page and was not opened", url));
        return;
    }
    // Noted before the browser is tried, so the list also holds addresses that it failed to open,
    // but no refused ones.
    Slot<DeviceState>().openedUrls.push_back(url);
    if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("The browser could not open {}: {}", url, SDL_GetError()));
    }
}

const std::vector<std::string>& OpenedUrls() {
    return Slot<DeviceState>().openedUrls;
}

}  // namespace brinehold::Device
