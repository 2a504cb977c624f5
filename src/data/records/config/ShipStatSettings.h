#pragma once

#include <string>

#include "data/records/enums/ShipStatType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How one ship statistic is presented on the upgrade screens.
struct ShipStatSettings {
    ShipStatType type = ShipStatType::Hp;
    /// Term.
    std::string name;
    std::string icon;
    bool isPercentage = false;

    JSON_RECORD(ShipStatSettings, (type, "type", JsonField::EnumAsName), name, icon, isPercentage);
};

}  // namespace brinehold
