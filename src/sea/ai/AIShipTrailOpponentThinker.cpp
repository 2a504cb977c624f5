/*
 * Steers PvP trail ships to a point ahead of the player's ship; the inherited opponent logic
 * decides when to fight.
 */
#include "sea/ai/AIShipTrailOpponentThinker.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"

namespace brinehold {

Matcher AIShipTrailOpponentThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AITrailOpponent, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

std::string AIShipTrailOpponentThinker::GetAiTypeId(const Ref<GameEntity>& /*ship*/) const {
    return Constants::ZONE_OBJECT_AI_TRAIL_OPPONENT_MOVEMENT;
}

Vector3 AIShipTrailOpponentThinker::GetTargetPosOffset(const Ref<GameEntity>& /*ship*/, AIShipComponent& ai) {
    // Minus Right is the way the bow points. With Right along +x and a distance of 10, the offset
    // is (-10, 0, 0).
    return -ai.fightTarget->viewObject()->Right() * Config().trailForwardDistance;
}

}  // namespace brinehold
