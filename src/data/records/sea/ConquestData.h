#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Map layers and objects that fall to the player together.
struct ConquestData {
    std::string groupId;
    /// The kind of event that conquers them.
    std::string triggerType;
    /// What that event must be about.
    std::string triggerValue;
    std::vector<std::string> layersInGroup;
    std::vector<std::string> conquerableObjects;

    JSON_RECORD(ConquestData, groupId, triggerType, triggerValue, layersInGroup, conquerableObjects);
};

TABLE_ROOT(ConquestDataRoot, ConquestData);

}  // namespace brinehold
