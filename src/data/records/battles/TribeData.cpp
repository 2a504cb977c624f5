/*
 * Picks a tribe's fort or skirmish at random from the weighted lists, leaving the superseded plain
 * lists unread.
 */
#include "data/records/battles/TribeData.h"

#include "data/records/common/WeightedDraw.h"

namespace brinehold {

std::string TribeData::GetRandomFort() const {
    return DrawIdByWeight(fortsWeighted);
}

std::string TribeData::GetRandomSkirmish() const {
    return DrawIdByWeight(skirmishesWeighted);
}

}  // namespace brinehold
