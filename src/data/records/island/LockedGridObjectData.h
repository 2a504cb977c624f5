#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/LockedObjectType.h"
#include "data/records/enums/RarityType.h"
#include "data/records/enums/SpeedUpType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How a locked chest looks and how its wait can be cut short.
struct LockedGridObjectData {
    std::string objectId;
    RarityType rarity = RarityType::Common;
    LockedObjectType lockedObjectType = LockedObjectType::Equipment;
    SpeedUpType speedUpType = SpeedUpType::ForceComplete;
    std::string previewImage;
    /// Its HUD has an info button.
    bool showInfo = false;
    /// Starting its timer saves the game.
    bool triggersSave = false;

    JSON_RECORD(LockedGridObjectData, objectId, (rarity, "rarity", JsonField::EnumAsName),
                (lockedObjectType, "lockedObjectType", JsonField::EnumAsName),
                (speedUpType, "speedUpType", JsonField::EnumAsName), previewImage, showInfo, triggersSave);
};

TABLE_ROOT(LockedGridObjectsDataRoot, LockedGridObjectData);

}  // namespace brinehold
