#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea/battles/StrongholdDifficultyData.h"

namespace brinehold {

/// What the entry and result screens note of a stronghold battle, for its analytics events.
struct StrongholdAnalyticsState {
    std::string StrongholdType;
    int SelectedDifficultyIndex = 0;
    Ref<StrongholdDifficultyData> SelectedDifficulty;
    std::string MaxUnlockedStrongholdLevel;
    int BattleStageReached = 0;
    StrongholdArrivalMethod ArrivalMethod = StrongholdArrivalMethod::WorldMap;
};

}  // namespace brinehold
