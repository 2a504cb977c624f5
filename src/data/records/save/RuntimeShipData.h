#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "data/records/save/IBattleableShip.h"
#include "data/records/save/RuntimeShipComponentData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The player's ship: where it is, what it carries and what it is fitted with. Its fighting values are in the base.
struct RuntimeShipData : IBattleableShip {
    /// Absent until it first puts to sea.
    std::optional<FloatVector3> CurrentPosition;
    /// Heading in degrees.
    float CurrentRotation = 0;
    /// The "previous" members are what it returns to after a battle.
    FloatVector3 PreviousPosition;
    FloatVector3 PreviousRotation;
    float PreviousHp = 0;
    float CurrentHp = 0;
    float MaxAcceleration = 0;
    float AccelerationFlatBoost = 0;
    float AccelerationPercentageBoost = 0;
    float MaxTurnSpeed = 0;
    float TurnSpeedFlatBoost = 0;
    float TurnSpeedPercentageBoost = 0;
    float MaxTurnAcceleration = 0;
    float TurnAccelerationFlatBoost = 0;
    float TurnAccelerationPercentageBoost = 0;
    /// Everything owned, mounted or not.
    std::vector<Ref<RuntimeShipEquipmentData>> AvailableEquipments;
    /// Not yet looked at.
    std::vector<Ref<RuntimeShipEquipmentData>> NewEquipments;
    /// Empty when the bow is bare.
    Ref<RuntimeShipEquipmentData> ActiveFigurehead;
    std::vector<Ref<RuntimeShipEquipmentData>> AvailableFigureheads;
    std::vector<Ref<RuntimeShipEquipmentData>> NewFigureheads;
    /// Free cells on deck.
    int AvailableCellsCount = 0;
    /// Cargo picked up at sea, by object id.
    std::vector<std::string> CollectedObjectsFromZone;
    std::vector<Ref<RuntimeShipComponentData>> ShipComponents;
    int ShipStrength = 0;
    float ShipDPS = 0;
    float ShipResistance = 0;

    /// The first part of that type; empty when the ship has none.
    Ref<RuntimeShipComponentData> ShipComponentForType(std::string_view typeId) const;

    JSON_RECORD(RuntimeShipData, CurrentPosition, CurrentRotation, PreviousPosition, PreviousRotation, MaxHp, MaxHpCap,
                PreviousHp, CurrentHp, HpFlatBoost, HpPercentageBoost, MaxSpeed, MaxSpeedCap, SpeedFlatBoost,
                SpeedPercentageBoost, MaxAcceleration, AccelerationFlatBoost, AccelerationPercentageBoost, MaxTurnSpeed,
                TurnSpeedFlatBoost, TurnSpeedPercentageBoost, MaxTurnAcceleration, TurnAccelerationFlatBoost,
                TurnAccelerationPercentageBoost, ActiveEquipments, AvailableEquipments, NewEquipments, ActiveFigurehead,
                AvailableFigureheads, NewFigureheads, AvailableCellsCount, CollectedObjectsFromZone, ShipComponents,
                ArmorFlatBoost, ArmorPercentageBoost, ArmorsTypeFlatBoost, ArmorsTypePercentageBoost, WeaponFlatBoost,
                WeaponPercentageBoost, WeaponsTypeFlatBoost, WeaponsTypePercentageBoost, LifeStealFlatBoost,
                LifeStealPercentageBoost, ReloadTimeFlatBoost, ReloadTimePercentageBoost, ShipStrength, ShipDPS,
                ShipResistance);
};

}  // namespace brinehold
