/*
 * Resets the PvP fields to values that mean no battle is waiting.
 */
#include "data/records/save/RuntimePlayerData.h"

#include <limits>

namespace brinehold {

void RuntimePlayerData::SetDefaultPvpValues() {
    // lowest() is negative, whereas min() would be a tiny positive time.
    pvpBattleTimeRemaining = std::numeric_limits<float>::lowest();
    pvpOpponentHealthRemaining = std::numeric_limits<float>::max();
    pvpLastMatchId = "";
    pvpLastOpponentId = "";
}

}  // namespace brinehold
