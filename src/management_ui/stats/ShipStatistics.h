#pragma once

#include <string>

#include "data/records/enums/EquipmentSpecialtyType.h"

namespace brinehold {

struct ArmorData;
struct IBattleableShip;
struct WeaponData;

/// How the ship's figures read on its screens: the damage of one mounted weapon, the resistance of one piece of armour
/// and the rows of boosts. The player's ship and a rival's stored one are read the same way.
namespace ShipStatistics {

/// The weapon's damage at that level, after the boosts of its specialty and then the ship's own.
float GetWeaponDamage(const IBattleableShip& ship, EquipmentSpecialtyType specialty, const WeaponData& weaponData,
                      int level);
float GetArmorDamage(const IBattleableShip& ship, EquipmentSpecialtyType specialty, const ArmorData& armorData,
                     int level);

/// The hit points with their boosts, no more than the cap, without the fraction.
std::string BoostedHpText(const IBattleableShip& ship);
/// A boost that is a fraction as whole per cent, rounded up: 0.101 is "11%". The product is first cut to three
/// decimals, so that the error of single precision in 0.15 times 100 does not make it 16.
std::string PercentageText(float fraction);

}  // namespace ShipStatistics

}  // namespace brinehold
