#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One line of an order and how much of it has been delivered.
struct RuntimeOrderData {
    /// An object or type id.
    std::string id;
    /// Delivered.
    int amount = 0;
    /// Asked for.
    int target = 0;

    JSON_RECORD(RuntimeOrderData, id, amount, target);
};

}  // namespace brinehold
