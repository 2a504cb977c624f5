/*
 * Reuses the fighter's station-keeping with a friend as the target. Roaming is replaced by an
 * immediate return to the fight state, which runs later in the same frame. If no friend is found,
 * the fight state drops back to roaming and moveToPosition stays as it was.
 */
#include "sea/ai/AIShipHealerThinker.h"

#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "sea/combat/CombatRules.h"

namespace brinehold {
namespace {

constexpr Matcher Allies = GameMatcher::AllOf(GameMatcher::ZoneObjectStats, GameMatcher::Damageable);

}  // namespace

Matcher AIShipHealerThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIHealer, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

void AIShipHealerThinker::UpdateRoamingState(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    if (ai.currentState == AIShipState::FIGHT) {
        return;
    }
    ai.lastHitter = GetTarget(ship, ai);
    ai.ChangeState(AIShipState::FIGHT);
}

// The inherited UpdateState calls this every frame for each healer, so the whole scan of allies is
// a per-frame cost.
Ref<GameEntity> AIShipHealerThinker::GetTarget(const Ref<GameEntity>& ship, AIShipComponent& /*ai*/) {
    const float reach = Config().playerTargetRadius;
    Ref<GameEntity> best;
    float bestFraction = 0;
    for (const Ref<GameEntity>& ally : Contexts::sharedInstance().game.GetEntities(Allies)) {
        if (ally == ship || !ally->isDamageable() || !ally->hasZoneObjectStats() || !ally->hasView()) {
            continue;
        }
        const ZoneObjectStatsComponent& stats = ally->zoneObjectStats();
        // A friend at full health still qualifies: 100 of 100 is below the limit of 101.
        if (stats.Hp >= stats.MaxHp + 1 || !CombatRules::SharesGroup(*ally, *ship) ||
            Vector3::Distance(ally->position(), ship->position()) > reach) {
            continue;
        }
        // A MaxHp of zero counts as unhurt and avoids a division by zero. On a tie the first
        // friend found stays.
        const float fraction = stats.MaxHp > 0 ? stats.Hp / stats.MaxHp : 1;
        if (!best || fraction < bestFraction) {
            best = ally;
            bestFraction = fraction;
        }
    }
    return best;
}

}  // namespace brinehold
