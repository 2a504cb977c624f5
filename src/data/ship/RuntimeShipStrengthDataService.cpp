/*
 * Adds up a ship's damage per second and resistance over its active equipment, then weighs these
 * with hit points, speed and life steal into one strength figure. Each item goes through
 * `AddEquipment`, which looks up its rows and calls the static calculations for its type. The
 * totals must be complete before the strength is worked out, because life steal depends on the
 * summed damage. The static calculations need no service instance and can be used alone.
 */
#include "data/ship/RuntimeShipStrengthDataService.h"

#include <algorithm>
#include <cstdint>

#include "analytics/errors/ErrorReporting.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/IBattleableShip.h"
#include "data/ship/CombatFigures.h"
#include "platform/core/Numbers.h"

namespace brinehold {
namespace {

constexpr char InvalidData[] = "[UpdateShipStrength] Invalid Data.";

// Here the percentage also raises the flat boost, unlike the general boosts of weapons and armour:
// 100 with 20 flat and 0.5 gives 180, where a weapon's damage would come to 170.
float Boosted(float value, float flat, float percentage) {
    const float raised = value + flat;
    return raised + raised * percentage;
}

// A negative product counts as 0, so one bad figure can't pull down the others. The result is
// widened to 64 bits so that the five terms can be summed without overflowing an `int`; the total
// is narrowed only once, at the end.
std::int64_t Points(float value, float weight) {
    return std::max(0, Numbers::RoundToInt(value * weight));
}

}  // namespace

ShipStrengthData RuntimeShipStrengthDataService::CalculateShipStrength(const IBattleableShip& ship) {
    ShipStrengthData totals;
    for (const Ref<RuntimeShipEquipmentData>& item : ship.ActiveEquipments) {
        AddEquipment(totals, ship, *item);
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Needs the finished damage total, ramming included. With 200 damage per second, a share of
    // 0.05 and 3 flat, this gives 13. The flat amount counts even for a ship that deals no damage.
    const float lifeSteal = totals.ShipDPS * ship.LifeStealPercentageBoost + ship.LifeStealFlatBoost;
    totals.ShipStrength =
        Numbers::SaturateToInt(Points(CalculateShipMaxBoostedHp(ship), config->shipStrengthHpFactor) +
                               Points(totals.ShipDPS, config->shipStrengthDPSFactor) +
                               Points(totals.ShipResistance, config->shipStrengthResistFactor) +
                               Points(CalculateShipMaxBoostedSpeed(ship), config->shipStrengthSpeedFactor) +
                               Points(lifeSteal, config->shipStrengthLifeStealFactor));
    return totals;
}

// Changes the totals only once the needed rows are found, so an item without its equipment, weapon
// or armour row adds nothing and the rest of the ship still counts. Equipment of other types adds
// nothing either.
void RuntimeShipStrengthDataService::AddEquipment(ShipStrengthData& totals, const IBattleableShip& ship,
                                                  const RuntimeShipEquipmentData& item) {
    const auto equipment = ExpectRow(dataProviderSystem->GetEquipmentData(item.Id), "equipment", item.Id);
    if (!equipment) {
        return;
    }
    if (equipment->type == EquipmentType::Weapon) {
        if (const auto weapon = ExpectRow(dataProviderSystem->GetWeaponData(item.Id), "weapon", item.Id)) {
            totals.ShipDPS += CalculateDamageByReload(ship, *weapon, CalculateDamage(ship, *weapon, *equipment, item));
        }
    } else if (equipment->type == EquipmentType::Armor) {
        if (const auto armor = ExpectRow(dataProviderSystem->GetArmorData(item.Id), "armour", item.Id)) {
            totals.ShipResistance += CalculateResistance(ship, *armor, *equipment, item);
            // An armour that rams counts twice, once for what it stops and once for the damage it
            // deals, and that damage also raises the life steal term.
            totals.ShipDPS += CalculateArmorDamageByReload(*armor, item);
        }
    }
}

float RuntimeShipStrengthDataService::CalculateDamage(const IBattleableShip& ship, const WeaponData& weapon,
                                                      const EquipmentData& equipment,
                                                      const RuntimeShipEquipmentData& item) {
    const float damage = CombatFigures::SpecialtyBoosted(weapon.DamageAt(item.Level), equipment.specialty,
                                                         ship.WeaponsTypeFlatBoost, ship.WeaponsTypePercentageBoost);
    // Grouped as the strength has always been: summing as a shot does would move some figures by their last digit.
    return damage + (ship.WeaponFlatBoost + damage * ship.WeaponPercentageBoost);
}

// Both reload boosts shorten the time, and the percentage is taken of the weapon's own reload
// time, not of what the flat boost left. A reload of 4 with 0.5 flat and 0.25 gives 4 - 0.5 - 1 =
// 2.5, so 50 damage becomes 20 per second.
float RuntimeShipStrengthDataService::CalculateDamageByReload(const IBattleableShip& ship, const WeaponData& weapon,
                                                              float damage) {
    const float reload =
        weapon.reloadTime - ship.ReloadTimeFlatBoost - weapon.reloadTime * ship.ReloadTimePercentageBoost;
    // Dividing by 0 would put an infinity or a NaN into the total, and from there into the
    // strength and life steal.
    if (reload == 0) {
        ErrorReporting::RecordException(InvalidData, "Reload value is 0");
        return 0;
    }
    return damage / reload;
}

float RuntimeShipStrengthDataService::CalculateResistance(const IBattleableShip& ship, const ArmorData& armor,
                                                          const EquipmentData& equipment,
                                                          const RuntimeShipEquipmentData& item) {
    const float resistance = CombatFigures::SpecialtyBoosted(armor.ResistanceAt(item.Level), equipment.specialty,
                                                             ship.ArmorsTypeFlatBoost, ship.ArmorsTypePercentageBoost);
    // The brackets keep a different order of adding from `CombatFigures::BoostedResistance`. Float
    // sums depend on that order, so swapping one for the other can change the last digit.
    return resistance + (resistance * ship.ArmorPercentageBoost + ship.ArmorFlatBoost);
}

float RuntimeShipStrengthDataService::CalculateArmorDamageByReload(const ArmorData& armor,
                                                                   const RuntimeShipEquipmentData& item) {
    // Tested before the reload time, so that armour which doesn't ram may have a ram reload of 0
    // without an error being reported.
    if (armor.ramBaseDamage <= 0) {
        return 0;
    }
    if (armor.ramDamageReloadTime == 0) {
        ErrorReporting::RecordException(InvalidData, "armorData.ramDamageReloadTime value is 0");
        return 0;
    }
    return armor.RamDamageAt(item.Level) / armor.ramDamageReloadTime;
}

float RuntimeShipStrengthDataService::CalculateShipMaxBoostedHp(const IBattleableShip& ship) {
    return std::min(ship.MaxHpCap, Boosted(ship.MaxHp, ship.HpFlatBoost, ship.HpPercentageBoost));
}

float RuntimeShipStrengthDataService::CalculateShipMaxBoostedSpeed(const IBattleableShip& ship) {
    return std::min(ship.MaxSpeedCap, Boosted(ship.MaxSpeed, ship.SpeedFlatBoost, ship.SpeedPercentageBoost));
}

}  // namespace brinehold
