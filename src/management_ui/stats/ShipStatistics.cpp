#include "management_ui/stats/ShipStatistics.h"

#include <algorithm>

#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/save/IBattleableShip.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold::ShipStatistics {
namespace {

float BoostedBySpecialty(float base, EquipmentSpecialtyType specialty,
                         const OrderedMap<EquipmentSpecialtyType, float>& flat,
                         const OrderedMap<EquipmentSpecialtyType, float>& percentage) {
    float value = base;
    if (const auto found = flat.find(specialty); found != flat.end()) {
        value = value + found->second;
    }
    if (const auto found = percentage.find(specialty); found != percentage.end()) {
        value = value + value * found->second;
    }
    return value;
}

}  // namespace

float GetWeaponDamage(const IBattleableShip& ship, EquipmentSpecialtyType specialty, const WeaponData& weaponData,
                      int level) {
    const float base = weaponData.DamageAt(level);
    const float damage =
        BoostedBySpecialty(base, specialty, ship.WeaponsTypeFlatBoost, ship.WeaponsTypePercentageBoost);
    return damage + ship.WeaponFlatBoost + damage * ship.WeaponPercentageBoost;
}

float GetArmorDamage(const IBattleableShip& ship, EquipmentSpecialtyType specialty, const ArmorData& armorData,
                     int level) {
    const float base = armorData.ResistanceAt(level);
    const float resistance =
        BoostedBySpecialty(base, specialty, ship.ArmorsTypeFlatBoost, ship.ArmorsTypePercentageBoost);
    return resistance + resistance * ship.ArmorPercentageBoost + ship.ArmorFlatBoost;
}

std::string BoostedHpText(const IBattleableShip& ship) {
    const float base = ship.MaxHp + ship.HpFlatBoost;
    const float boosted = std::min(ship.MaxHpCap, base + base * ship.HpPercentageBoost);
    return ToText(Numbers::TruncateToInt(boosted));
}

std::string PercentageText(float fraction) {
    const float product = fraction * 100.0f;
    const double cut = Numbers::Round(static_cast<double>(product), 3);
    return Format("{0}%", Numbers::CeilToInt(cut));
}

}  // namespace brinehold::ShipStatistics
