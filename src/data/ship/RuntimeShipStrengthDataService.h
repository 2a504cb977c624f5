#pragma once

#include "data/records/save/ShipStrengthData.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
struct ArmorData;
struct EquipmentData;
struct IBattleableShip;
struct RuntimeShipEquipmentData;
struct WeaponData;

/// Sums up how well a ship fights in the one figure by which players compare their ships.
/// Boosts of a speciality apply before the general ones.
class RuntimeShipStrengthDataService {
public:
    ShipStrengthData CalculateShipStrength(const IBattleableShip& ship);

    /// Of one shot.
    static float CalculateDamage(const IBattleableShip& ship, const WeaponData& weapon, const EquipmentData& equipment,
                                 const RuntimeShipEquipmentData& item);
    /// Damage per second. A reload time of 0 is reported and gives 0, here and for ramming.
    static float CalculateDamageByReload(const IBattleableShip& ship, const WeaponData& weapon, float damage);
    static float CalculateResistance(const IBattleableShip& ship, const ArmorData& armor,
                                     const EquipmentData& equipment, const RuntimeShipEquipmentData& item);
    /// Ramming damage per second, which no boost affects.
    static float CalculateArmorDamageByReload(const ArmorData& armor, const RuntimeShipEquipmentData& item);
    static float CalculateShipMaxBoostedHp(const IBattleableShip& ship);
    static float CalculateShipMaxBoostedSpeed(const IBattleableShip& ship);

private:
    void AddEquipment(ShipStrengthData& totals, const IBattleableShip& ship, const RuntimeShipEquipmentData& item);

    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
