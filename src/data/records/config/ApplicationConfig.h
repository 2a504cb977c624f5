#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What the program must know before any table is loaded.
struct ApplicationConfig {
    /// The version of the shipped data, against which saves are migrated.
    std::string version;
    /// Seconds.
    float doubleTapElapseTime = 0;
    /// Inches.
    float dragMinDistance = 0;
    /// Seconds.
    float holdMinElapseTime = 0;
    /// Megabytes; a device with less gets the plainer effects.
    float androidLowQualityMemoryThreshold = 0;
    /// Cores times megahertz.
    float androidLowQualityProcessorRatioThreshold = 0;
    float iosLowQualityMemoryThreshold = 0;
    float iosLowQualityProcessorRatioThreshold = 0;

    float GetLowQualityMemoryThreshold() const { return androidLowQualityMemoryThreshold; }
    float GetLowQualityProcessorRatioThreshold() const { return androidLowQualityProcessorRatioThreshold; }

    JSON_RECORD(ApplicationConfig, version, doubleTapElapseTime, dragMinDistance, holdMinElapseTime,
                androidLowQualityMemoryThreshold, androidLowQualityProcessorRatioThreshold,
                iosLowQualityMemoryThreshold, iosLowQualityProcessorRatioThreshold);
};

}  // namespace brinehold
