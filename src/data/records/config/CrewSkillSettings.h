#pragma once

#include <string>

#include "data/records/enums/CrewSkillType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How one kind of crew skill is presented, and how far it can stack.
struct CrewSkillSettings {
    CrewSkillType type = CrewSkillType::Damage;
    /// Term.
    std::string name;
    std::string icon;
    /// The most that the crew's percentage boosts of this kind add up to.
    float percentageCap = 0;

    JSON_RECORD(CrewSkillSettings, (type, "type", JsonField::EnumAsName), name, icon, percentageCap);
};

}  // namespace brinehold
