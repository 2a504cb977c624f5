/*
 * Gathers a stronghold, one of its battles and the loot built for it into a single record.
 */
#include "sea/battles/StrongholdDifficultyData.h"

#include <utility>

#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"

namespace brinehold {

// SkirmishId comes from the battle, so it is filled even if the skirmish reference is null.
// Discovered keeps its default of false.
StrongholdDifficultyData::StrongholdDifficultyData(const StrongholdData& stronghold, const StrongholdBattleData& battle,
                                                   Ref<brinehold::SkirmishData> skirmish, std::vector<Loot> rewards,
                                                   std::vector<Loot> bonusRewards)
    : StrongholdId(stronghold.strongholdId),
      StrongholdBattleId(battle.id),
      SkirmishId(battle.skirmishId),
      SkirmishData(std::move(skirmish)),
      UnlockLevel(battle.unlockPirateLevel),
      Rewards(std::move(rewards)),
      BonusRewards(std::move(bonusRewards)) {}

}  // namespace brinehold
