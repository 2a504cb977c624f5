#pragma once

#include <string>

#include "data/records/config/ShipStatSettings.h"

namespace brinehold {

class DataProviderSystem;
struct GameConfig;
struct RuntimeCrewData;
struct RuntimeShipData;

/// One line of an upgrade screen: a statistic of the ship, before and after.
class UpgradeStatInfo {
public:
    UpgradeStatInfo(ShipStatSettings settings, float oldValue, float newValue);
    virtual ~UpgradeStatInfo() = default;

    std::string StatName() const;
    ShipStatType Type() const { return shipStatSettings.type; }
    const std::string& IconSpriteId() const { return shipStatSettings.icon; }

    std::string GetFormattedOldValue() const;
    std::string GetFormattedNewValue() const;
    virtual std::string GetFormattedAddedValue() const;

    ShipStatSettings shipStatSettings;
    float oldValue;
    float newValue;
    float AddedValue;

private:
    std::string Formatted(float value) const;
};

// The three kinds below show what a ship part gains by reaching `level`. A level without a row gives no bonus.

/// Hit points, before boosts.
class HpUpgradeStatInfo : public UpgradeStatInfo {
public:
    HpUpgradeStatInfo(DataProviderSystem& dataProvider, const RuntimeShipData& shipData, const std::string& typeId,
                      int level);
};

class SpeedUpgradeStatInfo : public UpgradeStatInfo {
public:
    SpeedUpgradeStatInfo(DataProviderSystem& dataProvider, const RuntimeShipData& shipData, const std::string& typeId,
                         int level);

    std::string GetFormattedAddedValue() const override;
};

/// Berths, up to the most that any ship has.
class CrewUpgradeStatInfo : public UpgradeStatInfo {
public:
    CrewUpgradeStatInfo(DataProviderSystem& dataProvider, const RuntimeCrewData& crewData, const GameConfig& gameConfig,
                        const std::string& typeId, int level);
};

}  // namespace brinehold
