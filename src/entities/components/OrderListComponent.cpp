/*
 * Keeps the progress of deliveries against their targets. The static data tells object orders from
 * type orders and names the unlimited ones, while orderList holds the amounts that change. Most
 * methods look an order up through GetOrder, which returns the first match in the list, and change
 * it through the shared reference. The data must be set before an existing order is added to,
 * since its kind and limit are read from there.
 */
#include "entities/components/OrderListComponent.h"

#include <algorithm>
#include <utility>

#include "data/records/economy/OrderListData.h"

namespace brinehold {

namespace {

using Order = OrderListComponent::Order;

bool HasKey(const std::vector<std::pair<std::string, int>>& pairs, const std::string& id) {
    return std::ranges::any_of(pairs, [&](const auto& pair) { return pair.first == id; });
}

bool IsUnlimited(const OrderListData& data, const std::string& id) {
    return std::ranges::find(data.storeUnlimited, id) != data.storeUnlimited.end();
}

// Counts a delivery only up to its target, and never below 0.
int CappedAmount(const Order& order) {
    return std::max(0, std::min(order.amount, order.target));
}

}  // namespace

OrderListComponent::Order::Order(std::string id, int amount, int target)
    : id(std::move(id)), amount(amount), target(target) {}

bool OrderListComponent::IsObjectOrder(const std::string& id) const {
    return HasKey(data->objectOrderList, id);
}

bool OrderListComponent::IsTypeOrder(const std::string& id) const {
    return HasKey(data->typeOrderList, id);
}

bool OrderListComponent::IsValidOrder(const std::string& id) const {
    return IsObjectOrder(id) || IsTypeOrder(id);
}

bool OrderListComponent::AddOrder(const std::string& id, int amount) {
    const Ref<Order> order = GetOrder(id);
    if (!order) {
        orderList.push_back(MakeRef<Order>(id, amount));
        return true;
    }
    if (!CanAddOrder(id)) {
        return false;
    }
    // An object order advances by one whatever amount is passed; a type order advances by the
    // amount.
    const bool isObjectOrder = IsObjectOrder(id);
    order->amount += isObjectOrder ? 1 : amount;
    // Unlimited orders leave before the capping below, so their amount can grow past the target.
    if (IsUnlimited(*data, id)) {
        return true;
    }
    if (isObjectOrder || data->ignoreTypeOrdersLeftOvers) {
        order->leftoverAmount = 0;
    } else {
        // Must run before the amount is capped, or the surplus would be lost. With a target of 10,
        // 8 plus 5 makes 13: 3 go to the leftovers and the amount becomes 10.
        order->leftoverAmount += std::max(order->amount - order->target, 0);
    }
    order->amount = CappedAmount(*order);
    return true;
}

// An id without an order counts as not filled, so it can be added.
bool OrderListComponent::CanAddOrder(const std::string& id) const {
    return IsUnlimited(*data, id) || !HasFilledOrder(id);
}

void OrderListComponent::SetOrder(const std::string& id, int amount) {
    if (const Ref<Order> order = GetOrder(id)) {
        order->amount = IsUnlimited(*data, id) ? amount : std::min(amount, order->target);
    }
}

// Stores both values as given, without a cap. Like the shorter form, it ignores an id that has no
// order.
void OrderListComponent::SetOrder(const std::string& id, int amount, int target) {
    if (const Ref<Order> order = GetOrder(id)) {
        order->amount = amount;
        order->target = target;
    }
}

// The id is a copy because a caller may pass the id of an order in this list, and a reference to
// that would dangle once the order is erased.
void OrderListComponent::RemoveOrder(std::string id) {
    std::erase_if(orderList, [&](const Ref<Order>& order) { return order->id == id; });
}

bool OrderListComponent::HasOrder(const std::string& id) const {
    return static_cast<bool>(GetOrder(id));
}

bool OrderListComponent::HasOrderAmount(const std::string& id, int amount) const {
    const Ref<Order> order = GetOrder(id);
    return order && order->amount >= amount;
}

int OrderListComponent::OrderAmount(const std::string& id) const {
    const Ref<Order> order = GetOrder(id);
    return order ? order->amount : 0;
}

bool OrderListComponent::HasFilledOrder(const std::string& id) const {
    const Ref<Order> order = GetOrder(id);
    return order && order->amount >= order->target;
}

// True for an empty list too, since no order falls short.
bool OrderListComponent::Filled() const {
    return !GetOrder([](const Order& order) { return order.amount < order.target; });
}

float OrderListComponent::GetFillPercentage() const {
    int delivered = 0;
    int wanted = 0;
    for (const Ref<Order>& order : orderList) {
        // Capping each order keeps a surplus in one from hiding a shortfall in another: amounts of
        // 15 and 5 against targets of 10 each give 15 / 20 = 0.75.
        delivered += CappedAmount(*order);
        wanted += order->target;
    }
    return wanted == 0 ? 1 : static_cast<float>(delivered) / static_cast<float>(wanted);
}

Ref<Order> OrderListComponent::GetOrder(const std::string& id) const {
    return GetOrder([&](const Order& order) { return order.id == id; });
}

Ref<Order> OrderListComponent::GetOrder(const std::function<bool(const Order&)>& predicate) const {
    for (const Ref<Order>& order : orderList) {
        if (predicate(*order)) {
            return order;
        }
    }
    return nullptr;
}

// Filters a copy of the list, so orderList keeps its entries, but the orders returned are the same
// objects.
std::vector<Ref<Order>> OrderListComponent::GetOrders(const std::function<bool(const Order&)>& predicate) const {
    std::vector<Ref<Order>> matching = orderList;
    std::erase_if(matching, [&](const Ref<Order>& order) { return !predicate(*order); });
    return matching;
}

// Raises short orders to their target and leaves larger amounts alone.
void OrderListComponent::ForceFillAllOders() {
    for (const Ref<Order>& order : orderList) {
        order->amount = std::max(order->amount, order->target);
    }
}

void OrderListComponent::ConsumeAllOrders() {
    for (const Ref<Order>& order : orderList) {
        order->amount = std::max(order->amount - order->target, 0);
    }
}

}  // namespace brinehold
