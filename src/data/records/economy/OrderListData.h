#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/SpeedUpType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What an object asks the player to bring, and what happens once it has it all.
struct OrderListData {
    std::string id;
    /// When the last item arrives.
    std::string onOrderFilledCommand;
    /// When the wait that follows is over.
    std::string onOrderCompleteCommand;
    /// On every delivery.
    std::string onOrderUpdateCommand;
    /// Exact objects and their amounts.
    std::vector<std::pair<std::string, int>> objectOrderList;
    /// Merge chains and their order values; any tier counts.
    std::vector<std::pair<std::string, int>> typeOrderList;
    /// Ids of stages, for an order that changes with the object's level.
    std::vector<std::string> listOfTypeOrderList;
    /// Takes no drops until this object has been discovered.
    std::string prerequisiteDiscovery;
    /// Seconds from filled to complete.
    float completionTime = 0;
    bool requiresCompleteConfirmation = false;
    int scCost = 0;
    int hcCost = 0;
    int rewardXp = 0;
    bool hideHCSpeedup = false;
    SpeedUpType speedUpType = SpeedUpType::ForceComplete;
    float hcSpeedupCostMultiplier = 0;
    /// Gems can stand in for missing items.
    bool canForceFill = false;
    /// The pirate level that unlocks it.
    int minShipLevel = 0;
    /// Object or type ids that it accepts even while locked.
    std::vector<std::string> ignoreOrderShipLevel;
    /// Object ids that it keeps accepting past the amount asked.
    std::vector<std::string> storeUnlimited;
    /// A fort arena that must be won first.
    std::string requiresArenaCompletion;
    /// A requirement's id to the hint shown for it.
    std::vector<std::pair<std::string, std::string>> hintMapping;
    bool resetWhenCompleted = false;
    /// A completed order is left out of the save.
    bool dontPersistWhenComplete = false;
    /// Gives no change for an object worth more than was needed.
    bool ignoreTypeOrdersLeftOvers = false;
    std::string infoPanelID;

    JSON_RECORD(OrderListData, id, onOrderFilledCommand, onOrderCompleteCommand, onOrderUpdateCommand, objectOrderList,
                typeOrderList, listOfTypeOrderList, prerequisiteDiscovery, completionTime, requiresCompleteConfirmation,
                scCost, hcCost, rewardXp, hideHCSpeedup, (speedUpType, "speedUpType", JsonField::EnumAsName),
                hcSpeedupCostMultiplier, canForceFill, minShipLevel, ignoreOrderShipLevel, storeUnlimited,
                requiresArenaCompletion, hintMapping, resetWhenCompleted, dontPersistWhenComplete,
                ignoreTypeOrdersLeftOvers, infoPanelID);
};

TABLE_ROOT(OrderListDataRoot, OrderListData);

}  // namespace brinehold
