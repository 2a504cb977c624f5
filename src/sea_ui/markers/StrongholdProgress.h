#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

class DataProviderSystem;
struct SkirmishData;
struct StrongholdBattleData;
struct StrongholdData;

/// How far the player has come against one stronghold: its battles by the pirate level that opens each, the hardest
/// one open now, and whether that one is still to be tried. The marker at sea and the fort on the chart read it alike.
struct StrongholdProgress {
    Ref<StrongholdData> strongholdData;
    /// Sorted by unlock level; equal levels keep the stronghold's own order.
    std::vector<Ref<StrongholdBattleData>> strongholdBattleDatas;
    std::map<std::string, Ref<SkirmishData>> skirmishDataByBattleId;
    bool hasUnlockedIsland = false;
    bool isDiscovered = false;
    int currentDifficultyIndex = 0;
    bool isNewDifficulty = false;

    static StrongholdProgress Of(const Ref<StrongholdData>& stronghold, DataProviderSystem& dataProvider);
    /// The index of the last open battle, stopping at the first closed one; 0 when even the first is closed.
    static int DifficultyIndex(const std::vector<int>& sortedUnlockLevels, int pirateLevel);
    void Evaluate(int pirateLevel, const OrderedMap<std::string, std::vector<std::string>>& played);
    /// The sign of the battle that stands at the current difficulty in the stronghold's own list.
    std::string CurrentBattleIcon() const;
    int FirstUnlockLevel() const;
};

}  // namespace brinehold
