#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/enums/OrderListState.h"
#include "data/records/save/RuntimeOrderData.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A ship part, such as the sails, and the progress of its next upgrade.
struct RuntimeShipComponentData {
    std::string id;
    std::string type;
    std::uint64_t uniqueId = 0;
    /// A number, held as text.
    std::string level;
    std::optional<std::vector<RuntimeOrderData>> orderList;
    OrderListState currentOrderState = OrderListState::Order;
    /// Seconds left.
    float completionTime = 0;
    bool hasPurchased = false;

    JSON_RECORD(RuntimeShipComponentData, (id, "id", JsonField::KeepWhenDefault),
                (type, "type", JsonField::KeepWhenDefault), uniqueId, (level, "level", JsonField::KeepWhenDefault),
                orderList, currentOrderState, completionTime, hasPurchased);
};

}  // namespace brinehold
