#pragma once

#include <string>
#include <vector>

#include "data/records/save/Loot.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct SkirmishData;
struct StrongholdBattleData;
struct StrongholdData;

/// One of the battles that a stronghold offers: its map, the pirate level that opens it, its loot, and the bonus
/// loot of its timed challenges, each of which carries the challenge's seconds in `optional`.
struct StrongholdDifficultyData {
    StrongholdDifficultyData() = default;
    StrongholdDifficultyData(const StrongholdData& stronghold, const StrongholdBattleData& battle,
                             Ref<brinehold::SkirmishData> skirmish, std::vector<Loot> rewards,
                             std::vector<Loot> bonusRewards);

    std::string StrongholdId;
    std::string StrongholdBattleId;
    std::string SkirmishId;
    Ref<brinehold::SkirmishData> SkirmishData;
    int UnlockLevel = 0;
    std::vector<Loot> Rewards;
    std::vector<Loot> BonusRewards;
    bool Discovered = false;
};

}  // namespace brinehold
