/*
 * Draws a tribe id at random from the level's weighted autoInvadeTribes.
 */
#include "data/records/sea/LevelDetailsData.h"

#include "data/records/common/WeightedDraw.h"

namespace brinehold {

std::string LevelDetailsData::GetRandomTribeId() const {
    return DrawIdByWeight(autoInvadeTribes);
}

}  // namespace brinehold
