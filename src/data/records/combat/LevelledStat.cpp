/*
 * Base 10 plus 0.5 per level gives 12.5 at level 5, which rounds to 12.
 */
#include "data/records/combat/LevelledStat.h"

#include "platform/core/Numbers.h"

namespace brinehold {

float LevelledStat(float base, float addedPerLevel, float level) {
    return Numbers::Round(base + addedPerLevel * level);
}

}  // namespace brinehold
