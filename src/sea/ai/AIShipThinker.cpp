/*
 * Drives every ship of one kind through the same steps each frame: timers, state choice, roaming,
 * fighting, then heading. The steps talk to each other through the ship's AIShipComponent, above
 * all currentState, thinkTime and moveToPosition, and the last one turns that point into the
 * direction and drive in the ship's stats. The config row and the obstacle set are members filled
 * in by Execute, so the steps rely on being called from its loop.
 */
#include "sea/ai/AIShipThinker.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

namespace brinehold {

void AIShipThinker::Awake() {
    layerMask = LayerMask::Of({Constants::LAYER_MASK_ZONE_ISLAND, Constants::LAYER_MASK_INVISIBLE_WALL});
}

void AIShipThinker::Execute() {
    obstacles.emplace(QueryFilter{.layers = layerMask, .triggers = false});
    for (const Ref<GameEntity>& ship : Contexts::sharedInstance().game.GetEntities(GetMatcher())) {
        AIShipComponent* ai = GameUtils::GetAiShipComponent(ship);
        if (!ai || !ship->hasZoneObjectStats() || !ship->hasView()) {
            continue;
        }
        const std::string typeId = GetAiTypeId(ship);
        // Replaced for each ship in turn. Config() dereferences it without a check, so no step may
        // run before the null test below.
        aiConfigData = dataProvider->GetAIConfigData(typeId);
        // The skipped ship keeps its last direction and drive. Each type id is reported once, not
        // every frame.
        if (!aiConfigData) {
            // A ship without a temperament cannot be steered; it drifts until the tables are mended.
            if (reportedTypes.insert(typeId).second) {
                ErrorReporting::RecordException(
                    "[AI] Missing AI config",
                    "No ai_config_data row for '" + typeId + "', which the ship " + ship->objectId() + " steers by");
            }
            continue;
        }
        // The order matters: a ship that enters the fight in an earlier step is steered by
        // UpdateFightState in the same frame, and the heading comes last so that it uses the final
        // moveToPosition.
        UpdateDeltaTimes(*ai);
        UpdateState(ship, *ai);
        UpdateRoamingState(ship, *ai);
        UpdateFightState(ship, *ai);
        SetTargetDirection(ship, *ai);
    }
    // Dropped so that a later call outside this loop asks the physics directly instead of using an
    // old set.
    obstacles.reset();
}

void AIShipThinker::UpdateDeltaTimes(AIShipComponent& ai) {
    const float deltaTime = GameTimeSystem::deltaTime();
    ai.thinkTime -= deltaTime;
    ai.stateTime += deltaTime;
    ai.manoeuvreTime -= deltaTime;
}

// Acts only when thinkTime has fallen below zero. Forgetting the hitter and the target here lets
// the next fight choose afresh. A roam radius of 10 gives a square from -10 to 10 on x and z
// around the spawn point.
void AIShipThinker::UpdateRoamingState(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    if (ai.currentState != AIShipState::ROAMING || ai.thinkTime >= 0) {
        return;
    }
    ai.lastHitter = nullptr;
    ai.fightTarget = nullptr;
    const float radius = Config().roamRadius;
    Vector3 offset;
    offset.x = Random::Range(-radius, radius);
    offset.z = Random::Range(-radius, radius);
    offset = CheckCollisionForTargetPos(ship, offset);
    ai.moveToPosition = ai.spawnPos + offset;
    ai.thinkTime = Config().roamThinkTime.GetRange();
}

Vector3 AIShipThinker::CheckCollisionForTargetPos(const Ref<GameEntity>& ship, Vector3 offset) {
    const Vector3 from = ship->position();
    const Vector3 to = from + offset;
    const auto hit = obstacles ? obstacles->Linecast(from, to)
                               : Physics::Linecast(from, to, {.layers = layerMask, .triggers = false});
    if (!hit) {
        return offset;
    }
    // Only a hit that belongs to another entity turns the ship: (6, 0, 2) becomes (-6, 0, -2). A
    // collider with no entity, or the ship's own, leaves the offset as it is.
    const Ref<GameEntity> obstacle = sceneSystem->GetEntityWithView(hit->node);
    return obstacle && obstacle != ship ? -offset : offset;
}

// Opponent kinds override this with a constant, so all ships of such a kind share one config row.
std::string AIShipThinker::GetAiTypeId(const Ref<GameEntity>& ship) const {
    return ship->zoneObjectStats().AiTypeId;
}

void AIShipThinker::SetTargetDirection(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    ZoneObjectStatsComponent& stats = ship->zoneObjectStats();
    const Vector3 toPoint = ai.moveToPosition - ship->position();
    // The distance is squared: a roaming ship 0.8 from its point gives 0.64 and stops driving,
    // while at 1.2 it gives 1.44 and sails on. A fighting ship drives on even at its point.
    if (ai.currentState == AIShipState::FIGHT || toPoint.SqrMagnitude() >= 1) {
        stats.TargetDirection = toPoint.Normalized();
        stats.Accelerate = true;
        return;
    }
    stats.Accelerate = false;
}

}  // namespace brinehold
