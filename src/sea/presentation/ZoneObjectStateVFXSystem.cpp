/*
 * Switches each object's smoke by its share of hit points left, and cleans the effect up at zero.
 */
#include "sea/presentation/ZoneObjectStateVFXSystem.h"

#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

constexpr Matcher Smoking =
    GameMatcher::AllOf(GameMatcher::ZoneObjectStats, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStateVFX);

}  // namespace

void ZoneObjectStateVFXSystem::Execute() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Smoking)) {
        if (!entity->hasZoneObjectStateVFX() || !entity->zoneObjectStateVFX().smokeVFX) {
            continue;
        }
        const ZoneObjectStatsComponent& stats = entity->zoneObjectStats();
        const Handle<Node>& smoke = entity->zoneObjectStateVFX().smokeVFX;
        // This comes before the ratio, as a sunk object would otherwise count as damaged and go on
        // smoking. The smoke reference is not used again after Cleanup.
        if (stats.Hp <= 0) {
            entity->zoneObjectStateVFX().Cleanup();
            continue;
        }
        // With 100 hit points at most, 39 left smokes and 40 does not.
        const bool damaged = stats.Hp / stats.MaxHp < SmokeBelowHealth;
        if (smoke->ActiveSelf() != damaged) {
            smoke->SetActive(damaged);
        }
    }
}

}  // namespace brinehold
