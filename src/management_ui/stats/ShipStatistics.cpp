/*
 * Turns a ship's combat data into display figures: it reads a base value at a level, lets
 * CombatFigures apply the ship's boosts, and formats hit points and percentages as text.
 */
#include "management_ui/stats/ShipStatistics.h"

#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/ship/CombatFigures.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold::ShipStatistics {

float GetWeaponDamage(const IBattleableShip& ship, EquipmentSpecialtyType specialty, const WeaponData& weaponData,
                      int level) {
    return CombatFigures::BoostedDamage(weaponData.DamageAt(level), specialty, ship);
}

// Despite its name, the result is a resistance, not a damage.
float GetArmorDamage(const IBattleableShip& ship, EquipmentSpecialtyType specialty, const ArmorData& armorData,
                     int level) {
    return CombatFigures::BoostedResistance(armorData.ResistanceAt(level), specialty, ship);
}

std::string BoostedHpText(const IBattleableShip& ship) {
    // The fraction is dropped, not rounded: 1249.9 reads as 1249.
    return ToText(Numbers::TruncateToInt(RuntimeShipStrengthDataService::CalculateShipMaxBoostedHp(ship)));
}

std::string PercentageText(float fraction) {
    const float product = fraction * 100.0f;
    // Anything left after three decimals still rounds up: 0.10001 gives 10.001 and "11%", while
    // 0.100004 gives 10.0004, cut to 10, and "10%".
    const double cut = Numbers::Round(static_cast<double>(product), 3);
    return Format("{0}%", Numbers::CeilToInt(cut));
}

}  // namespace brinehold::ShipStatistics
