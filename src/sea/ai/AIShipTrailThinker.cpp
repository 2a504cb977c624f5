/*
 * Steers a mine-laying ship by answering two questions for its base class: which entities it
 * drives, and where beside the target they should head.
 */
#include "sea/ai/AIShipTrailThinker.h"

#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"

namespace brinehold {

Matcher AIShipTrailThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AITrail, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

// The offset runs along the target's negative right axis, which is where the bow points.
// `fightTarget` must be set, as it is read unchecked.
Vector3 AIShipTrailThinker::GetTargetPosOffset(const Ref<GameEntity>& /*ship*/, AIShipComponent& ai) {
    return -ai.fightTarget->viewObject()->Right() * Config().trailForwardDistance;
}

}  // namespace brinehold
