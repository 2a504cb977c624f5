#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/enums/OrderListState.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct OrderListData;

/// What an island object asks the player to deliver, and how much of it has arrived. An object order takes one
/// particular object at a time; a type order takes any object of a merge chain, each worth some amount.
struct OrderListComponent {
    using States = OrderListState;

    struct Order {
        explicit Order(std::string id, int amount = 0, int target = 0);

        std::string id;
        /// Delivered so far.
        int amount;
        /// What a type order was given beyond its target.
        int leftoverAmount = 0;
        int target;
    };

    Ref<OrderListData> data;
    std::vector<Ref<Order>> orderList;
    float completionTime = 0;
    States currentState = States::Order;
    bool hasPurchased = false;

    bool IsObjectOrder(const std::string& id) const;
    bool IsTypeOrder(const std::string& id) const;
    bool IsValidOrder(const std::string& id) const;

    /// Returns whether the delivery was taken. An unknown id becomes a new order with a target of 0.
    bool AddOrder(const std::string& id, int amount);
    bool CanAddOrder(const std::string& id) const;
    /// Caps the amount at the target, unless the order is unlimited.
    void SetOrder(const std::string& id, int amount);
    void SetOrder(const std::string& id, int amount, int target);
    void RemoveOrder(std::string id);

    bool HasOrder(const std::string& id) const;
    bool HasOrderAmount(const std::string& id, int amount) const;
    int OrderAmount(const std::string& id) const;
    bool HasFilledOrder(const std::string& id) const;
    bool Filled() const;
    /// From 0 to 1. A list that asks for nothing is full.
    float GetFillPercentage() const;

    Ref<Order> GetOrder(const std::string& id) const;
    Ref<Order> GetOrder(const std::function<bool(const Order&)>& predicate) const;
    std::vector<Ref<Order>> GetOrders(const std::function<bool(const Order&)>& predicate) const;

    void ForceFillAllOders();
    /// Takes each order's target out of its amount; what was delivered beyond that stays.
    void ConsumeAllOrders();
};

}  // namespace brinehold
