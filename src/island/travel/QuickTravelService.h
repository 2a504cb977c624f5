#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct LevelDetailsData;

/// Takes the player straight to an island.
// TODO(island): everything.
class QuickTravelService {
public:
    void TravelToObject(const Ref<LevelDetailsData>& /*levelDetails*/, const std::string& /*costSpentTrackId*/,
                        bool /*loadIsland*/, const std::string& /*zoneLevelIdOverride*/, bool /*forceFreeCost*/,
                        Action<> /*onLoadLevel*/) {}
};

}  // namespace brinehold
