/*
 * Works out boosted combat figures without keeping any state. Damage and resistance both pass
 * through the specialty boosts first, each with its own pair of maps from the ship, and only then
 * take the ship's general boosts. The shown figures skip the boosts and just round the value at a
 * level.
 */
#include "data/ship/CombatFigures.h"

#include <algorithm>

#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/save/IBattleableShip.h"
#include "platform/core/Numbers.h"

namespace brinehold::CombatFigures {

float SpecialtyBoosted(float value, EquipmentSpecialtyType specialty, const SpecialtyBoosts& flat,
                       const SpecialtyBoosts& share) {
    if (const auto found = flat.find(specialty); found != flat.end()) {
        value = value + found->second;
    }
    if (const auto found = share.find(specialty); found != share.end()) {
        // The flat boost is already in `value`, so the share raises it too: 100 with 20 flat and a
        // share of 0.1 gives 132.
        value = value + value * found->second;
    }
    return value;
}

float BoostedDamage(float damage, EquipmentSpecialtyType specialty, const IBattleableShip& ship) {
    const float boosted =
        SpecialtyBoosted(damage, specialty, ship.WeaponsTypeFlatBoost, ship.WeaponsTypePercentageBoost);
    // The general share leaves the general flat boost out: 100 with 10 flat and a share of 0.5
    // gives 160, not 165.
    return boosted + ship.WeaponFlatBoost + boosted * ship.WeaponPercentageBoost;
}

float BoostedResistance(float resistance, EquipmentSpecialtyType specialty, const IBattleableShip& ship) {
    const float boosted =
        SpecialtyBoosted(resistance, specialty, ship.ArmorsTypeFlatBoost, ship.ArmorsTypePercentageBoost);
    return boosted + boosted * ship.ArmorPercentageBoost + ship.ArmorFlatBoost;
}

bool StealsLife(const IBattleableShip& ship) {
    return ship.LifeStealPercentageBoost > 0 || ship.LifeStealFlatBoost > 0;
}

float HpAfterLifeSteal(const IBattleableShip& ship, float hp, float maxHp, float damage) {
    return std::min(maxHp, hp + ship.LifeStealPercentageBoost * damage + ship.LifeStealFlatBoost);
}

int ShownDamage(const WeaponData& weapon, int level) {
    return Numbers::RoundToInt(weapon.DamageAt(level));
}

int ShownResistance(const ArmorData& armour, int level) {
    return Numbers::RoundToInt(armour.ResistanceAt(level));
}

int ShownRam(const ArmorData& armour, int level) {
    return Numbers::RoundToInt(armour.RamDamageAt(level));
}

}  // namespace brinehold::CombatFigures
