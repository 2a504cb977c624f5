#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The skills among which a new crew member draws.
struct CrewSkillPoolData {
    std::string id;
    /// Skill ids and weights.
    std::vector<std::pair<std::string, int>> skills;

    JSON_RECORD(CrewSkillPoolData, id, skills);
};

TABLE_ROOT(CrewSkillPoolDataRoot, CrewSkillPoolData);

}  // namespace brinehold
