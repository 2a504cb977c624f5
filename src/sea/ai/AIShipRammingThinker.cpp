/*
 * Selects the ramming ships; the inherited fight, with a zero offset, aims them at the target
 * itself.
 */
#include "sea/ai/AIShipRammingThinker.h"

#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"

namespace brinehold {

Matcher AIShipRammingThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIRamming, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

}  // namespace brinehold
