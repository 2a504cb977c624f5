#pragma once

#include <string>

#include "platform/debug/DebugOptions.h"

namespace brinehold {

/// The console page for the plain and the fine effects: the device's figures against the thresholds that choose
/// between them, buttons that force either, and the frame rate.
class GraphicQualityOptions : public IDebuggerOptions {
public:
    static constexpr char DEFAULT_APP_CONFIG[] = "default_app_config";
    static constexpr char DEFAULT_APP_CONFIG_STORED[] = "default_app_config_stored";
    /// Thresholds no device reaches, and ones every device passes.
    static constexpr float LOW_QUALITY_THRESHOLD = 9999999;
    static constexpr float HIGH_QUALITY_THRESHOLD = 0;

    DebugMembers Members();

    static float ProcessorRatioThresholdInMhz();
    static float MemoryThresholdInMb();
    static int DeviceProcessorRatioInMhz();
    static int DeviceMemoryInMb();
    static std::string IsLowQuality();

    static void ShowQuality(float threshold);
    static void SetDefaultQualitySettings();
    static void ThirtyFPS();
    static void SixtyFPS();
};

}  // namespace brinehold
