#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One bucket of the crew draw.
struct CrewMembersGotchaData {
    std::string id;
    /// The draw it takes part in.
    std::string tag;
    int weight = 0;
    /// Pirate level.
    int minShipLevel = 0;
    /// Pirate level, inclusive. -1 makes it a fallback for levels that no other bucket covers.
    int maxShipLevel = 0;
    /// Crew member ids, all equally likely.
    std::vector<std::string> crewMemberChance;

    JSON_RECORD(CrewMembersGotchaData, id, tag, weight, minShipLevel, maxShipLevel, crewMemberChance);
};

TABLE_ROOT(CrewMembersGotchaDataRoot, CrewMembersGotchaData);

}  // namespace brinehold
