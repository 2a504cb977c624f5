#pragma once

#include <vector>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// What decides how a ship fights, whether it is the player's or a PvP opponent's.
/// A value is boosted by adding the flat boost and then the percentage, which is a fraction: 0.25 is a quarter more.
struct IBattleableShip {
    /// Before boosts, like MaxSpeed.
    float MaxHp = 0;
    /// After boosts, like MaxSpeedCap.
    float MaxHpCap = 0;
    float HpFlatBoost = 0;
    float HpPercentageBoost = 0;
    float MaxSpeed = 0;
    float MaxSpeedCap = 0;
    float SpeedFlatBoost = 0;
    float SpeedPercentageBoost = 0;
    /// Mounted on deck.
    std::vector<Ref<RuntimeShipEquipmentData>> ActiveEquipments;
    float ArmorFlatBoost = 0;
    float ArmorPercentageBoost = 0;
    OrderedMap<EquipmentSpecialtyType, float> ArmorsTypeFlatBoost;
    OrderedMap<EquipmentSpecialtyType, float> ArmorsTypePercentageBoost;
    float WeaponFlatBoost = 0;
    float WeaponPercentageBoost = 0;
    OrderedMap<EquipmentSpecialtyType, float> WeaponsTypeFlatBoost;
    OrderedMap<EquipmentSpecialtyType, float> WeaponsTypePercentageBoost;
    float LifeStealFlatBoost = 0;
    float LifeStealPercentageBoost = 0;
    float ReloadTimeFlatBoost = 0;
    float ReloadTimePercentageBoost = 0;
};

}  // namespace brinehold
