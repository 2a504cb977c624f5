#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/IntRange.h"
#include "data/records/common/TableRoot.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What salvaging gives back for equipment of one speciality within a range of levels.
struct SalvageLevelSpecialtyRangeResultsData {
    EquipmentSpecialtyType specialtyType = EquipmentSpecialtyType::Pierce;
    /// Both ends count.
    IntRange equipmentLevelRange;
    /// Object ids and amounts.
    std::vector<std::pair<std::string, int>> rewards;

    JSON_RECORD(SalvageLevelSpecialtyRangeResultsData, specialtyType, equipmentLevelRange, rewards);
};

TABLE_ROOT(SalvageLevelSpecialtyRangeResultsDataRoot, SalvageLevelSpecialtyRangeResultsData);

}  // namespace brinehold
