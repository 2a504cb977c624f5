#include "sea/ai/AIShipRammingOpponentThinker.h"

#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"

namespace brinehold {

Matcher AIShipRammingOpponentThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIRammingOpponent, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

std::string AIShipRammingOpponentThinker::GetAiTypeId(const Ref<GameEntity>& /*ship*/) const {
    return "ai_ramming_opponent_default";
}

Vector3 AIShipRammingOpponentThinker::GetTargetPosOffset(const Ref<GameEntity>& /*ship*/, AIShipComponent& /*ai*/) {
    return {};
}

}  // namespace brinehold
