#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The parts of the sea that the player has conquered.
struct RuntimeConquestData {
    std::vector<std::string> conqueredConquestGroups;

    JSON_RECORD(RuntimeConquestData, conqueredConquestGroups);
};

}  // namespace brinehold
