#include "sea/ai/AIShipAOEThinker.h"

#include <algorithm>

#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"

namespace brinehold {

Vector3 AIShipAOEThinker::AreaOffset(const GameEntity& ship, const GameEntity& target, float minRange, float maxRange,
                                     Vector3 station) {
    const Vector3 away = ship.position() - target.position();
    if (away.Magnitude() > minRange) {
        return station;
    }
    // Back out to the middle of the band in which every area weapon reaches, along the way the ship already faces it.
    const float distance = (minRange + std::max(minRange, maxRange)) / 2;
    const Vector3 direction = away.Normalized() == Vector3::Zero ? -target.viewObject()->Right() : away.Normalized();
    return direction * distance;
}

Matcher AIShipAOEThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIAOE, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

Vector3 AIShipAOEThinker::GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    const AIAOEComponent& area = ship->aIAOE();
    return AreaOffset(*ship, *ai.fightTarget, area.minRange, area.maxRange, StationOffset(ship, ai));
}

}  // namespace brinehold
