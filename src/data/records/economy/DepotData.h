#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One level of an island's depot.
struct DepotData {
    int Level = 0;
    /// Crew slots.
    int SlotAmounts = 0;
    /// Seconds between shipments.
    int BaseDeliveryTime = 0;
    /// Seconds saved for each star of the crew working there.
    int StarLevelReduceTime = 0;
    /// Object ids and amounts that the next level costs.
    std::vector<std::pair<std::string, int>> UpgradeRequirements;
    int UpgradePlansCost = 0;
    int UpgradeGemCost = 0;
    int UpgradeTime = 0;
    int PirateLevelUnlock = 0;
    /// Runs when the upgrade is confirmed.
    std::string OnOrderCompleteCommand;
    /// Gold that comes with each shipment.
    int taxGold = 0;

    JSON_RECORD(DepotData, Level, SlotAmounts, BaseDeliveryTime, StarLevelReduceTime, UpgradeRequirements,
                UpgradePlansCost, UpgradeGemCost, UpgradeTime, PirateLevelUnlock, OnOrderCompleteCommand, taxGold);
};

TABLE_ROOT(DepotsDataRoot, DepotData);

}  // namespace brinehold
