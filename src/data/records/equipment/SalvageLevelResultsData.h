#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What salvaging gives back for the level that the equipment had reached.
struct SalvageLevelResultsData {
    int equipmentLevel = 0;
    /// Object ids and amounts.
    std::vector<std::pair<std::string, int>> rewards;

    JSON_RECORD(SalvageLevelResultsData, equipmentLevel, rewards);
};

TABLE_ROOT(SalvageLevelResultsDataRoot, SalvageLevelResultsData);

}  // namespace brinehold
