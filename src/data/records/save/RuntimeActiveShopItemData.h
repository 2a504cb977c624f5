#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something on sale in a shop tab right now.
struct RuntimeActiveShopItemData {
    std::string objectId;
    int amountLeft = 0;
    /// Its slot.
    int index = 0;

    JSON_RECORD(RuntimeActiveShopItemData, objectId, amountLeft, index);
};

}  // namespace brinehold
