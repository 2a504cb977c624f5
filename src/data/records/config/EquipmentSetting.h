#pragma once

#include <string>
#include <vector>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/EquipmentType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The icon of one speciality.
struct EquipmentSpecialtySettings {
    EquipmentSpecialtyType speciality = EquipmentSpecialtyType::Pierce;
    std::string iconPath;

    JSON_RECORD(EquipmentSpecialtySettings, speciality, iconPath);
};

/// The speciality icons of weapons or of armour.
struct EquipmentSetting {
    EquipmentType type = EquipmentType::Weapon;
    std::vector<EquipmentSpecialtySettings> specialities;

    JSON_RECORD(EquipmentSetting, type, specialities);
};

}  // namespace brinehold
