#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A figurehead, which boosts the weapons and armour of its speciality.
struct FigureheadData {
    std::string id;
    EquipmentSpecialtyType specialty = EquipmentSpecialtyType::Pierce;
    int level = 0;
    /// In per cent, like the next.
    float bonusDamage = 0;
    float bonusResistance = 0;
    std::string shipSprite;
    std::string shipModel;

    JSON_RECORD(FigureheadData, id, specialty, level, bonusDamage, bonusResistance, shipSprite, shipModel);
};

TABLE_ROOT(FigureheadDataRoot, FigureheadData);

}  // namespace brinehold
