#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One stage of an order that grows with its object's level.
struct ListOfTypeOrderListData {
    std::string id;
    /// Merge chains and their order values.
    std::vector<std::pair<std::string, int>> ingredients;
    /// The last level that uses this stage.
    int levelThreshold = 0;
    int scCost = 0;
    int hcCost = 0;
    float completionTime = 0;
    std::string onCompleteCommand;

    JSON_RECORD(ListOfTypeOrderListData, id, ingredients, levelThreshold, scCost, hcCost, completionTime,
                onCompleteCommand);
};

TABLE_ROOT(ListOfTypeOrderListDataRoot, ListOfTypeOrderListData);

}  // namespace brinehold
