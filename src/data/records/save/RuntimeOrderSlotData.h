#pragma once

#include <string>

#include "data/records/enums/OrderSlotType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One line of the trade fleet's order.
struct RuntimeOrderSlotData {
    std::string id;
    /// Delivered.
    int amount = 0;
    /// Asked for.
    int target = 0;
    /// Gold for each unit.
    int scRewardPerAmount = 0;
    /// Whether the id names an object or a type.
    OrderSlotType orderSlotType = OrderSlotType::Object;
    bool rewarded = false;

    JSON_RECORD(RuntimeOrderSlotData, id, amount, target, scRewardPerAmount, orderSlotType, rewarded);
};

}  // namespace brinehold
