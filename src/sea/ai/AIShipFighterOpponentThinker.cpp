/*
 * Makes a fighter aggressive by replacing how it enters a fight and whom it picks; the fight
 * itself is the inherited one. The state is decided anew each frame, before the roaming and fight
 * steps run, so a switch takes effect in that same frame.
 */
#include "sea/ai/AIShipFighterOpponentThinker.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

Matcher AIShipFighterOpponentThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIFighterOpponent, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

void AIShipFighterOpponentThinker::UpdateState(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    if (sceneSystem->GetPlayerShip() && AnyWeaponReloaded(ship)) {
        // The countdown to the first side-step is drawn only on entry. Drawn every frame, it would
        // never run out.
        if (ai.currentState != AIShipState::FIGHT) {
            ai.ChangeState(AIShipState::FIGHT);
            ai.manoeuvreTime = Config().fightManoeuvreTime.GetRange();
        }
    } else if (ai.currentState != AIShipState::ROAMING) {
        ai.ChangeState(AIShipState::ROAMING);
    }
}

std::string AIShipFighterOpponentThinker::GetAiTypeId(const Ref<GameEntity>& /*ship*/) const {
    return Constants::ZONE_OBJECT_AI_FIGHTER_OPPONENT_MOVEMENT;
}

// Who hit the ship last plays no part; a null result sends the fight state back to roaming.
Ref<GameEntity> AIShipFighterOpponentThinker::GetTarget(const Ref<GameEntity>& /*ship*/, AIShipComponent& /*ai*/) {
    return sceneSystem->GetPlayerShip();
}

}  // namespace brinehold
