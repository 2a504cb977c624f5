#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/CrewSkillType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A bonus that a crew member gives the ship.
struct CrewSkillData {
    std::string id;
    CrewSkillType type = CrewSkillType::Damage;
    /// A fraction when isPercentage is set: 0.25 is a quarter more.
    float value = 0;
    bool isPercentage = false;

    JSON_RECORD(CrewSkillData, id, (type, "type", JsonField::EnumAsName), value, isPercentage);
};

TABLE_ROOT(CrewSkillDataRoot, CrewSkillData);

}  // namespace brinehold
