/*
 * Builds a stronghold's battle list from its record, then rates that list against a player's level
 * and the battles already played. Of gathers and sorts the records once. Evaluate must run on its
 * result before the flags or the current index mean anything, and again whenever level or play
 * history changes.
 */
#include "sea_ui/markers/StrongholdProgress.h"

#include <algorithm>

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"

namespace brinehold {

StrongholdProgress StrongholdProgress::Of(const Ref<StrongholdData>& stronghold, DataProviderSystem& dataProvider) {
    StrongholdProgress progress;
    progress.strongholdData = stronghold;
    if (!stronghold) {
        return progress;
    }
    for (const std::string& battleId : stronghold->strongholdBattleIds) {
        const Ref<StrongholdBattleData> battle = dataProvider.GetStrongholdBattleData(battleId);
        // An id without a battle record is left out, so the later code can dereference each entry
        // of the list.
        if (!battle) {
            continue;
        }
        progress.strongholdBattleDatas.push_back(battle);
        progress.skirmishDataByBattleId[battleId] = dataProvider.GetSkirmish(battle->skirmishId);
    }
    // DifficultyIndex and FirstUnlockLevel both rely on this ascending order.
    std::ranges::stable_sort(progress.strongholdBattleDatas, {}, &StrongholdBattleData::unlockPirateLevel);
    return progress;
}

// With levels 3, 7 and 12, a player at 8 gets index 1, because the loop breaks at 12. A player at
// 2 gets 0, the same as one at 3, so hasUnlockedIsland has to tell those two apart.
int StrongholdProgress::DifficultyIndex(const std::vector<int>& sortedUnlockLevels, int pirateLevel) {
    int index = 0;
    for (int i = 0; i < static_cast<int>(sortedUnlockLevels.size()); ++i) {
        if (sortedUnlockLevels[static_cast<std::size_t>(i)] > pirateLevel) {
            break;
        }
        index = i;
    }
    return index;
}

int StrongholdProgress::FirstUnlockLevel() const {
    return strongholdBattleDatas.empty() ? 0 : strongholdBattleDatas.front()->unlockPirateLevel;
}

void StrongholdProgress::Evaluate(int pirateLevel, const OrderedMap<std::string, std::vector<std::string>>& played) {
    if (!strongholdData) {
        return;
    }
    hasUnlockedIsland = !strongholdBattleDatas.empty() && pirateLevel >= FirstUnlockLevel();
    const auto found = played.find(strongholdData->strongholdId);
    isDiscovered = found != played.end();
    std::vector<int> levels;
    for (const Ref<StrongholdBattleData>& battle : strongholdBattleDatas) {
        levels.push_back(battle->unlockPirateLevel);
    }
    currentDifficultyIndex = DifficultyIndex(levels, pirateLevel);
    // Index 1 means two battles are open, so a single played entry gives 1 < 2 and marks a new
    // one. The isDiscovered test comes first because found may be the end iterator.
    isNewDifficulty = isDiscovered && static_cast<int>(found->second.size()) < currentDifficultyIndex + 1;
}

std::string StrongholdProgress::CurrentBattleIcon() const {
    if (!strongholdData || currentDifficultyIndex >= static_cast<int>(strongholdData->strongholdBattleIds.size())) {
        return {};
    }
    const auto skirmish = skirmishDataByBattleId.find(
        strongholdData->strongholdBattleIds.at(static_cast<std::size_t>(currentDifficultyIndex)));
    return skirmish == skirmishDataByBattleId.end() || !skirmish->second ? std::string() : skirmish->second->mapIcon;
}

}  // namespace brinehold
