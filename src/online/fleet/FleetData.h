#pragma once

#include <string>

#include "platform/core/Lists.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Where a fleet stands in the cycle of invasions.
// TODO(online): every other field.
struct FleetInvasionEntryData {
    /// When the present phase ends, in Unix seconds.
    int invasionResetTs = 0;
    int fleetLevel = 0;
    std::string invasionId;
    int invasionType = 0;
    OrderedMap<std::string, int> invasionScores;
};

/// A fleet as the game knows it.
// TODO(online): every other field.
struct FleetData {
    int FleetScore() const {
        return invasionData ? Lists::Sum(invasionData->invasionScores, [](const auto& entry) { return entry.second; })
                            : 0;
    }

    std::string fleetId;
    std::string fleetName;
    std::string fleetDescription;
    std::string avatarUrl;
    Ref<FleetInvasionEntryData> invasionData;
};

}  // namespace brinehold
