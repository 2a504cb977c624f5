#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

/// Where a fleet stands in the cycle of invasions.
// TODO(online): every other field.
struct FleetInvasionEntryData {
    /// When the present phase ends, in Unix seconds.
    int invasionResetTs = 0;
    int fleetLevel = 0;
    std::string invasionId;
};

/// A fleet as the game knows it.
// TODO(online): every other field.
struct FleetData {
    Ref<FleetInvasionEntryData> invasionData;
};

}  // namespace brinehold
