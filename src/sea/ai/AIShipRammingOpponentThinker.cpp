/*
 * Steers PvP rammers at the player's ship. As its weapons always count as ready, the inherited
 * state switch keeps it fighting for as long as the player's ship exists.
 */
#include "sea/ai/AIShipRammingOpponentThinker.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"

namespace brinehold {

Matcher AIShipRammingOpponentThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIRammingOpponent, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

std::string AIShipRammingOpponentThinker::GetAiTypeId(const Ref<GameEntity>& /*ship*/) const {
    return Constants::ZONE_OBJECT_AI_RAMMING_OPPONENT_MOVEMENT;
}

// A zero offset makes the target's own position the point to steer for.
Vector3 AIShipRammingOpponentThinker::GetTargetPosOffset(const Ref<GameEntity>& /*ship*/, AIShipComponent& /*ai*/) {
    return {};
}

}  // namespace brinehold
