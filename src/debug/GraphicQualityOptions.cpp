/*
 * Builds the buttons and read-outs that compare the device's processor and memory figures with the
 * two thresholds kept in the stored ApplicationConfig. The read-outs fetch the thresholds from the
 * store each time, so a press of a button shows up in the next reading. ShowQuality overwrites
 * both thresholds after putting a copy of the config aside, and SetDefaultQualitySettings puts
 * that copy back, which works only once ShowQuality has run. The two frame rate buttons are
 * separate and write straight into the shared FrameLoop.
 */
#include "debug/GraphicQualityOptions.h"

#include "app/base/constants/DataKeys.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/store/DatabaseService.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"

namespace brinehold {

namespace {

constexpr char Category[] = "Quality settings";

// The read flag tells figures that were measured from the zeros the struct starts with, since zero
// alone could not show whether a measurement was made.
struct DeviceFigures {
    bool read = false;
    int processorRatio = 0;
    int memory = 0;
};

/// The device does not change while the game runs.
const DeviceFigures& Figures() {
    // The slot has to give back the same object on each call, because the flag set below is what
    // stops the device from being asked again.
    DeviceFigures& figures = Slot<DeviceFigures>();
    if (!figures.read) {
        figures = {
            .read = true, .processorRatio = GameUtils::GetProcessorRatio(), .memory = GameUtils::GetSystemMemory()};
    }
    return figures;
}

Ref<ApplicationConfig> Config() {
    return Injected<DatabaseService>()->Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG);
}

std::string Number(float value) {
    return Format("{0}", value);
}

}  // namespace

DebugMembers GraphicQualityOptions::Members() {
    using M = DebugMember;
    return {
        M::Display("ProcessorRatioThresholdInMhz", Category, [] { return Number(ProcessorRatioThresholdInMhz()); }),
        M::Display("MemoryThresholdInMb", Category, [] { return Number(MemoryThresholdInMb()); }),
        M::Display("DeviceProcessorRatioInMhz", Category, [] { return std::to_string(DeviceProcessorRatioInMhz()); }),
        M::Display("DeviceMemoryInMb", Category, [] { return std::to_string(DeviceMemoryInMb()); }),
        M::Display("IsLowQuality", Category, &GraphicQualityOptions::IsLowQuality),
        M::Button("ShowLowQuality", Category, [] { ShowQuality(LOW_QUALITY_THRESHOLD); }),
        M::Button("ShowHighQuality", Category, [] { ShowQuality(HIGH_QUALITY_THRESHOLD); }),
        M::Button("SetDefaultQualitySettings", Category, &GraphicQualityOptions::SetDefaultQualitySettings),
        M::Button("ThirtyFPS", Category, &GraphicQualityOptions::ThirtyFPS),
        M::Button("SixtyFPS", Category, &GraphicQualityOptions::SixtyFPS),
    };
}

// Without a config the threshold is 0, which no device figure of zero or more falls below, so the
// device then counts as not low.
float GraphicQualityOptions::ProcessorRatioThresholdInMhz() {
    const Ref<ApplicationConfig> config = Config();
    return config ? config->androidLowQualityProcessorRatioThreshold : 0;
}

float GraphicQualityOptions::MemoryThresholdInMb() {
    const Ref<ApplicationConfig> config = Config();
    return config ? config->androidLowQualityMemoryThreshold : 0;
}

int GraphicQualityOptions::DeviceProcessorRatioInMhz() {
    return Figures().processorRatio;
}

int GraphicQualityOptions::DeviceMemoryInMb() {
    return Figures().memory;
}

// One figure below its threshold is enough for "yes", and a figure equal to its threshold still
// passes. With both thresholds at 9999999 a device of 2000 MHz and 4000 MB gives "yes", and with
// both at 0 it gives "no".
std::string GraphicQualityOptions::IsLowQuality() {
    const bool low = ProcessorRatioThresholdInMhz() > static_cast<float>(DeviceProcessorRatioInMhz()) ||
                     MemoryThresholdInMb() > static_cast<float>(DeviceMemoryInMb());
    return low ? "yes" : "no";
}

void GraphicQualityOptions::ShowQuality(float threshold) {
    auto& database = *Injected<DatabaseService>();
    const Ref<ApplicationConfig> config = Config();
    if (!config) {
        return;
    }
    // The first press keeps the shipped thresholds, so that they can be brought back.
    if (!database.Get<bool>(DEFAULT_APP_CONFIG_STORED, false)) {
        // A separate record is needed because the config itself is changed further down. Keeping a
        // reference to it would let the forced thresholds into the saved defaults.
        const auto copy = MakeRef<ApplicationConfig>();
        copy->version = config->version;
        copy->doubleTapElapseTime = config->doubleTapElapseTime;
        copy->dragMinDistance = config->dragMinDistance;
        copy->holdMinElapseTime = config->holdMinElapseTime;
        copy->androidLowQualityMemoryThreshold = config->androidLowQualityMemoryThreshold;
        copy->androidLowQualityProcessorRatioThreshold = config->androidLowQualityProcessorRatioThreshold;
        database.Set(DEFAULT_APP_CONFIG, copy, /*persist=*/true, /*flush=*/false);
        // The flag is set after the copy, so that a set flag means there is a copy to go back to.
        // It also keeps a second press from saving thresholds that were already forced.
        database.Set(DEFAULT_APP_CONFIG_STORED, true, /*persist=*/true, /*flush=*/true);
    }
    config->androidLowQualityMemoryThreshold = threshold;
    config->androidLowQualityProcessorRatioThreshold = threshold;
    database.Set(Constants::DB_KEY_APP_CONFIG, config, /*persist=*/true, /*flush=*/true);
}

void GraphicQualityOptions::SetDefaultQualitySettings() {
    auto& database = *Injected<DatabaseService>();
    if (!database.Get<bool>(DEFAULT_APP_CONFIG_STORED, false)) {
        return;
    }
    const auto stored = database.Get<Ref<ApplicationConfig>>(DEFAULT_APP_CONFIG);
    if (!stored) {
        return;
    }
    // The store gets a fresh copy and not the kept record itself, because ShowQuality writes into
    // the config it reads and would otherwise spoil the defaults for the next return.
    database.Set(Constants::DB_KEY_APP_CONFIG, MakeRef<ApplicationConfig>(*stored), /*persist=*/true,
                 /*flush=*/true);
}

void GraphicQualityOptions::ThirtyFPS() {
    // Both fields are written here and in SixtyFPS, so that neither button leaves half of the
    // other's setting behind.
    Slot<FrameLoop>().targetFrameRate = 30;
    Slot<FrameLoop>().vSyncCount = 0;
}

void GraphicQualityOptions::SixtyFPS() {
    Slot<FrameLoop>().vSyncCount = 1;
    Slot<FrameLoop>().targetFrameRate = 60;
}

}  // namespace brinehold
