#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// An order that the trade fleet may bring.
struct TradeFleetOrderData {
    std::string id;
    int weight = 0;
    /// Offered from this level on.
    int pirateLevel = 0;
    /// Merge chains and base amounts.
    std::vector<std::pair<std::string, int>> typeOrderList;
    /// Exact objects and base amounts.
    std::vector<std::pair<std::string, int>> objectOrderList;
    /// Tables call it "ignoreId".
    std::vector<std::string> ignoreIds;
    /// Gold for each unit delivered, by object or type id.
    std::vector<std::pair<std::string, int>> scRewardPerAmount;

    JSON_RECORD(TradeFleetOrderData, id, weight, pirateLevel, typeOrderList, objectOrderList, (ignoreIds, "ignoreId"),
                scRewardPerAmount);
};

TABLE_ROOT(TradeFleetOrderDataRoot, TradeFleetOrderData);

}  // namespace brinehold
