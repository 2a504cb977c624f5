#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/EquipmentType.h"
#include "data/records/enums/RarityType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A weapon or a piece of armour as the player owns and upgrades it. Its fighting values are under the same id in
/// the weapon or armour table.
struct EquipmentData {
    std::string id;
    std::string featureImage;
    EquipmentType type = EquipmentType::Weapon;
    EquipmentSpecialtyType specialty = EquipmentSpecialtyType::Pierce;
    RarityType rarity = RarityType::Common;
    /// The object it evolves into.
    std::string evolutionOutput;
    /// The order list that evolving it takes.
    std::string evolutionTypeOrder;
    /// Up to upgradeThreshold1; upgrade2 and upgrade3 follow.
    std::vector<std::pair<std::string, float>> upgrade1;
    int upgradeThreshold1 = 0;
    std::vector<std::pair<std::string, float>> upgrade2;
    int upgradeThreshold2 = 0;
    std::vector<std::pair<std::string, float>> upgrade3;
    int baseUpgradeCost = 0;
    /// For each level, like the other "added" members.
    int addedUpgradeCost = 0;
    int baseUpgradeGemCost = 0;
    int addedUpgradeGemCost = 0;
    int baseUpgradeTime = 0;
    int addedUpgradeTime = 0;
    int maxLevel = 0;
    float salvageResultBaseAmount = 0;
    float salvageResultAmountPerLevel = 0;
    std::string onEquipCommand;

    JSON_RECORD(EquipmentData, id, featureImage, type, specialty, rarity, evolutionOutput, evolutionTypeOrder, upgrade1,
                upgradeThreshold1, upgrade2, upgradeThreshold2, upgrade3, baseUpgradeCost, addedUpgradeCost,
                baseUpgradeGemCost, addedUpgradeGemCost, baseUpgradeTime, addedUpgradeTime, maxLevel,
                salvageResultBaseAmount, salvageResultAmountPerLevel, onEquipCommand);
};

TABLE_ROOT(EquipmentsDataRoot, EquipmentData);

}  // namespace brinehold
