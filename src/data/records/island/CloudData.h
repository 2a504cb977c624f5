#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A cloud that hides part of an island until the player lifts it.
struct CloudData {
    std::string gridObjectId;
    /// Clouds with the same tag lift together.
    std::string groupTag;
    /// Pirate level.
    int unlockAtShipLevel = 0;
    std::string onUnlockCommand;
    std::string levelId;

    JSON_RECORD(CloudData, gridObjectId, groupTag, unlockAtShipLevel, onUnlockCommand, levelId);
};

TABLE_ROOT(CloudDataRoot, CloudData);

}  // namespace brinehold
