#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One requirement of an upgrade and how much of it has been met.
struct OrderItemData {
    std::string ItemGameId;
    int RequiredAmount = 0;
    int FilledAmount = 0;

    bool IsCompleted() const { return FilledAmount >= RequiredAmount; }

    JSON_RECORD(OrderItemData, ItemGameId, RequiredAmount, FilledAmount, (IsCompleted(), "IsCompleted"));
};

/// The requirements of an upgrade.
struct OrderData {
    std::uint64_t OrderId = 0;
    std::vector<OrderItemData> Requirements;

    JSON_RECORD(OrderData, OrderId, Requirements);
};

}  // namespace brinehold
