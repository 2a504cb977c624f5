/*
 * Decides whether an order's requirements are met by comparing the filled and required amounts of
 * its lines, so 5 of 4 fails just as 3 of 4 does.
 */
#pragma once

#include "commands/logic/upgrades/IOrderLogic.h"
#include "platform/core/Lists.h"

namespace brinehold {

/// Judges the requirements of an upgrade.
class OrderLogic : public IOrderLogic {
public:
    bool IsOrderCompleted(const std::vector<OrderItemData>& orderRequirements) override {
        return Lists::All(orderRequirements,
                          [](const OrderItemData& line) { return line.FilledAmount == line.RequiredAmount; });
    }
};

}  // namespace brinehold
