#pragma once

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

struct ArmorData;
struct IBattleableShip;
struct WeaponData;

/// The figures of a ship's fight that more than one place needs: what a shot hits for and what an armour stops once a
/// ship's crew, figurehead and parts have boosted them, what life steal heals, and the whole figures of a weapon or an
/// armour at a level. A battle fights with them and the screens show them, so that a rule changed here changes both.
namespace CombatFigures {

using SpecialtyBoosts = OrderedMap<EquipmentSpecialtyType, float>;

/// A value after the boosts of its specialty: the flat one first, then the share of the sum. A specialty that a map
/// lacks adds nothing.
float SpecialtyBoosted(float value, EquipmentSpecialtyType specialty, const SpecialtyBoosts& flat,
                       const SpecialtyBoosts& share);

/// One shot's damage after the ship's boosts: those of the weapon's specialty, then the ship's flat boost and its
/// share of the damage that the specialty left, added in that order.
float BoostedDamage(float damage, EquipmentSpecialtyType specialty, const IBattleableShip& ship);
/// One armour's resistance after the ship's boosts: those of the armour's specialty, then the ship's share of what
/// the specialty left and its flat boost, added in that order.
float BoostedResistance(float resistance, EquipmentSpecialtyType specialty, const IBattleableShip& ship);

/// Whether the ship heals by the damage that it deals.
bool StealsLife(const IBattleableShip& ship);
/// The hit points of a ship at `hp` after it dealt `damage`: its life steal's share of it and its flat amount, and
/// never more than `maxHp`, its boosted maximum.
float HpAfterLifeSteal(const IBattleableShip& ship, float hp, float maxHp, float damage);

/// The whole figures of a piece at an equipment level, as cards, HUDs and the upgrade popup show them: no boost
/// enters.
int ShownDamage(const WeaponData& weapon, int level);
int ShownResistance(const ArmorData& armour, int level);
int ShownRam(const ArmorData& armour, int level);

}  // namespace CombatFigures

}  // namespace brinehold
