/*
 * Steers PvP ships that carry the opponent area-weapon component. The inherited opponent logic
 * picks the player's ship and switches between fight and roaming; only the matcher, the config row
 * and the station differ here.
 */
#include "sea/ai/AIShipAOEOpponentThinker.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "sea/ai/AIShipAOEThinker.h"

namespace brinehold {

Matcher AIShipAOEOpponentThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIAOEOpponent, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

std::string AIShipAOEOpponentThinker::GetAiTypeId(const Ref<GameEntity>& /*ship*/) const {
    return Constants::ZONE_OBJECT_AI_AOE_OPPONENT_MOVEMENT;
}

// Reads ai.fightTarget unchecked, since the fight state calls this only with a live target. With
// ranges 10 and 30, a ship 8 away heads for a point 20 from the target; at 12 it takes the
// fighter's station.
Vector3 AIShipAOEOpponentThinker::GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    const AIAOEOpponentComponent& area = ship->aIAOEOpponent();
    return AIShipAOEThinker::AreaOffset(*ship, *ai.fightTarget, area.minRange, area.maxRange, StationOffset(ship, ai));
}

}  // namespace brinehold
