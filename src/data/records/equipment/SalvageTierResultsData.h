#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What salvaging gives back for the equipment's tier and speciality.
struct SalvageTierResultsData {
    std::string tierSpecialty;
    /// Object ids and amounts.
    std::vector<std::pair<std::string, int>> salvageTierRewards;

    JSON_RECORD(SalvageTierResultsData, tierSpecialty, salvageTierRewards);
};

TABLE_ROOT(SalvageTierResultsDataRoot, SalvageTierResultsData);

}  // namespace brinehold
