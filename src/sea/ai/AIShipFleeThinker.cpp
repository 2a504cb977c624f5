/*
 * Turns the fight state into flight. Each leg is one fleeDistance long, and a new one is chosen on
 * arrival or when thinkTime runs out; stateTime bounds the whole flight.
 */
#include "sea/ai/AIShipFleeThinker.h"

#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"

namespace brinehold {

Matcher AIShipFleeThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIFlee, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

void AIShipFleeThinker::UpdateFightState(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    if (ai.currentState != AIShipState::FIGHT) {
        return;
    }
    // Read from lastHitter every frame, not held in fightTarget, so the next leg leads away from
    // whoever it names by then.
    const Ref<GameEntity> attacker = ai.lastHitter;
    if (!attacker || !attacker->hasZoneObjectStats() || !attacker->hasZoneObject() || !attacker->hasView()) {
        ai.ChangeState(AIShipState::ROAMING);
        return;
    }
    const Vector3 position = ship->position();
    if ((position - ai.moveToPosition).SqrMagnitude() < 1 || ai.thinkTime < 0) {
        // With a flee distance of 20 and a roam radius of 10, a ship more than 30 from its spawn
        // point heads home, wherever the attacker is.
        const bool tooFar = Vector3::Distance(position, ai.spawnPos) > Config().fleeDistance + Config().roamRadius;
        const Vector3 direction = (tooFar ? ai.spawnPos - position : position - attacker->position()).Normalized();
        ai.moveToPosition = position + CheckCollisionForTargetPos(ship, direction * Config().fleeDistance);
        ai.thinkTime = Config().fightThinkTime.GetRange();
    }
    if (ai.stateTime > Config().fleeFightMaxTime) {
        ai.ChangeState(AIShipState::ROAMING);
    }
}

}  // namespace brinehold
