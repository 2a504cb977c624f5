#pragma once

#include <cstdint>
#include <vector>

#include "data/records/save/OrderData.h"

namespace brinehold {

struct OrderInfo {
    std::uint64_t OrderId = 0;
    std::vector<OrderItemData> Requirements;
    bool IsCompleted = false;
};

class IOrderDataProvider {
public:
    virtual ~IOrderDataProvider() = default;

    /// Every line must be met exactly: an overfilled one does not count.
    virtual bool IsOrderCompleted(const std::vector<OrderItemData>& orderRequirements) = 0;
};

class IOrderLogic : public IOrderDataProvider {};

}  // namespace brinehold
