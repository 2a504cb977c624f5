/*
 * Applies hit point changes and keeps the copies of them in step: the player's ship has its stats
 * component and its saved record, an opponent its stats and its opponent figures. Each change is
 * written to both copies before it is announced, so listeners find them equal. Damage to and from
 * the player also goes into one shared set of zone counters, with a separate count where a boss is
 * involved.
 */
#include "sea/combat/HullDamage.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/ship/CombatFigures.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/core/Format.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/combat/CombatRules.h"

namespace brinehold::HullDamage {

using namespace CombatRules;

ZoneCounters& Tally() {
    return AnalyticTracker::Counters().zone;
}

// Accepts null, since the attacker may be missing by the time its shot lands.
bool IsZoneBoss(const Ref<GameEntity>& entity) {
    return entity && entity->hasZoneBoss();
}

// The roles are swapped against the hit itself: reflected damage hurts the attacker. Any defender
// other than the player's ship counts as damage taken by the player, so only hits with the player
// on one side belong here.
void TallyReflect(const Ref<GameEntity>& attacker, const Ref<GameEntity>& defender, float reflect) {
    if (defender->isPlayer()) {
        Tally().DamageDealt += reflect;
        if (IsZoneBoss(attacker)) {
            Tally().DamageDealtToBoss += reflect;
        }
        return;
    }
    Tally().DamageTaken += reflect;
    if (IsZoneBoss(defender)) {
        Tally().DamageTakenFromBoss += reflect;
    }
}

float HitPlayerShip(GameEntity& ship, const Ref<GameEntity>& attacker, EquipmentSpecialtyType specialty, float damage,
                    float resisted, TutorialService& tutorial, RuntimeShipDataService& ships,
                    RuntimePlayerDataService& players) {
    ZoneObjectStatsComponent& stats = ship.zoneObjectStats();
    // The hit is reckoned from whole points: 10.3 counts as 11, and damage of 4 leaves 7.
    const float oldHp = WholeHp(stats.Hp);
    float left = oldHp - damage;
    TaskEvents::Dispatch(TaskFor(SpecialtyTask::ResistDamage, specialty), resisted);
    if (left < 1 && tutorial.IsTutorialActive()) {
        // The damage is rewritten along with the remainder, so that the event, the tallies and the
        // answer match what was lost: 20 damage against 9 points becomes 7 and leaves 2.
        damage = oldHp - 2;
        left = 2;
    }
    // Only the hit points stop at 0. Damage of 8 against 5 points is still announced, tallied and
    // answered as 8.
    stats.Hp = std::max(0.0f, left);
    const Ref<RuntimeShipData> record = ships.GetRuntimeShipData();
    record->CurrentHp = stats.Hp;
    SendHpChanged(true, damage, record->CurrentHp);
    Tally().DamageTaken += damage;
    const bool byBoss = IsZoneBoss(attacker);
    if (byBoss) {
        Tally().DamageTakenFromBoss += damage;
    }
    // A ship sinks once, though the shots and pools still about go on hitting the wreck; and what sank it may have
    // gone down itself meanwhile, leaving no name to give.
    if (record->CurrentHp <= 0 && oldHp > 0) {
        Tally().PlayerKilledCount += 1;
        if (byBoss) {
            Tally().PlayerKilledByBossCount += 1;
        }
        AnalyticTracker::SendPlayerDestroyedEvent(players.GetRuntimePlayerData()->currentLevelId,
                                                  attacker && attacker->isEnabled() ? attacker->objectId() : "",
                                                  byBoss);
    }
    return damage;
}

float StealLifeForOpponent(GameEntity& opponent, float damage, EntityFactory& entityFactory, FactoryGUI& factoryGUI) {
    OpponentComponent& figures = opponent.opponent();
    if (!CombatFigures::StealsLife(figures)) {
        return 0;
    }
    ZoneObjectStatsComponent& stats = opponent.zoneObjectStats();
    const float healed =
        CombatFigures::HpAfterLifeSteal(figures, figures.currentHp, figures.GetShipMaxBoostedHp(), damage);
    // Only whole points are shown and answered: from 40.2 to 43.9 is a gain of 3.
    const float gain = std::trunc(healed - stats.Hp);
    if (gain > 0 && opponent.hasView()) {
        entityFactory.CreateVFX(Constants::DB_KEY_HEALING_VFX, opponent.position());
        factoryGUI.DisplayBattleFigure("+" + FormatNumber(gain, "F0"), opponent, opponent.position(),
                                       Constants::DB_KEY_FLOATING_TEXT_HEAL_FX);
    }
    // Stored with its fraction even when the gain is 0, so that small steals add up over several
    // hits.
    stats.Hp = healed;
    // The next steal starts from this figure, so it has to follow the stats.
    figures.currentHp = stats.Hp;
    SendHpChanged(false, gain, figures.currentHp);
    return gain;
}

}  // namespace brinehold::HullDamage
