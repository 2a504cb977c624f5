#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A merge chain as the inventory knows it.
struct ItemTypeData {
    /// The chain's type id.
    std::string itemType;
    std::string iconAsset;
    std::string inventoryVFX;
    /// Kept as a count in the inventory, not as objects on a grid.
    bool isInventoryStored = false;

    JSON_RECORD(ItemTypeData, itemType, iconAsset, inventoryVFX, isInventoryStored);
};

TABLE_ROOT(ItemTypeDataRoot, ItemTypeData);

}  // namespace brinehold
