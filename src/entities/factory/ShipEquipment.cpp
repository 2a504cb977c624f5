/*
 * Turns a list of equipment ids and levels into the weapons and armour fitted to a ship. Each id
 * is resolved to an equipment row, whose type decides whether a weapon or an armour object is
 * built from a second row. The results are gathered in a new component that replaces the old one
 * in a single step, so a ship is never left half fitted.
 */
#include <algorithm>

#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/CombatComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "sea/combat/Equipment.h"

namespace brinehold {
namespace {

// Returns null when the armour row is missing, which the caller reports in the same way as an
// unknown id.
Ref<Armor> MakeArmor(const Ref<EquipmentData>& equipment, const Ref<ArmorData>& data, int level) {
    if (!data) {
        return nullptr;
    }
    const Ref<Armor> armor = MakeRef<Armor>();
    armor->EquipmentData = equipment;
    armor->ArmorData = data;
    armor->Level = static_cast<float>(level);
    armor->ReloadTime = data->ramDamageReloadTime;
    // Armour starts with its full ram reload time on the counter.
    armor->CurrentReloadTime = data->ramDamageReloadTime;
    armor->BaseDamage = data->RamDamageAt(level);
    armor->BaseResistance = data->ResistanceAt(level);
    armor->MinRammingSpeed = data->minRammingSpeed;
    return armor;
}

}  // namespace

// Replaces the whole fit and does not add to it, so `equipmentList` must name everything the ship
// carries. The player flag must already be set on the entity, because weapon timing depends on it.
// An empty list still puts a component on the ship, with no weapons or armour.
void EntityFactory::AttachEquipments(const Ref<GameEntity>& entity, const EquipmentList& equipmentList,
                                     float weaponDifficultyMultiplier, float armorDifficultyMultiplier,
                                     bool IsWeaponReady) {
    // A maxRange of -1 marks a ship with no weapons. Weapons reaching 15 and 25 raise it to 25,
    // the longest reach aboard.
    ShipEquipmentComponent fitted{.maxRange = -1};
    for (const auto& [id, level] : equipmentList) {
        const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(id);
        const bool isArmor = equipment && equipment->type == EquipmentType::Armor;
        const bool isWeapon = equipment && equipment->type == EquipmentType::Weapon;
        if (const Ref<Armor> armor = isArmor ? MakeArmor(equipment, dataProvider->GetArmorData(id), level) : nullptr) {
            armor->ArmorDifficultyMultiplier = armorDifficultyMultiplier;
            armor->WeaponDifficultyMultiplier = weaponDifficultyMultiplier;
            fitted.Armors.push_back(armor);
        } else if (const Ref<Weapon> weapon = isWeapon ? MakeWeapon(equipment, level, entity->isPlayer()) : nullptr) {
            weapon->DifficultyMultiplier = weaponDifficultyMultiplier;
            weapon->CurrentAoeIndicatorTime = IsWeaponReady ? 0 : weapon->AoeIndicatorTime;
            fitted.maxRange = std::max(fitted.maxRange, weapon->WeaponData->MaxRange);
            fitted.Weapons.push_back(weapon);
        } else {
            // Reached by an unknown id, a type that is neither weapon nor armour, or a missing
            // weapon or armour row. The entry is skipped and the rest of the list is still fitted.
            ReportMissingRow("weapon or armour", id);
        }
    }
    // A volley that has begun is fired to its end.
    if (entity->hasShipEquipment()) {
        // Has to be read before the replacement below, which discards the old component.
        fitted.ActiveWeapon = entity->shipEquipment().ActiveWeapon;
    }
    entity->ReplaceShipEquipment(std::move(fitted));
}

// `equipment` must not be null, which the caller's type test ensures. The result is null when
// there is no weapon row for its id.
Ref<Weapon> EntityFactory::MakeWeapon(const Ref<EquipmentData>& equipment, int level, bool isPlayers) {
    const Ref<WeaponData> data = dataProvider->GetWeaponData(equipment->id);
    if (!data) {
        return nullptr;
    }
    const Ref<Weapon> weapon = MakeRef<Weapon>();
    weapon->EquipmentData = equipment;
    weapon->WeaponData = data;
    weapon->Level = static_cast<float>(level);
    weapon->BaseDamage = data->DamageAt(level);

    // One cycle is a wait and then the warning on the water. Only the wait can be shortened.
    weapon->ReloadTime = data->AoeAnticipationTime;
    weapon->CurrentReloadTime = data->AoeAnticipationTime;
    weapon->AoeIndicatorTime = data->reloadTime - data->AoeAnticipationTime;
    if (isPlayers) {
        const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
        weapon->AoeIndicatorTime -= (data->reloadTime - ship->ReloadTimeFlatBoost) * ship->ReloadTimePercentageBoost;
    }
    return weapon;
}

}  // namespace brinehold
