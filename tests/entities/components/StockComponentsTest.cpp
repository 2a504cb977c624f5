/*
 * Checks the counting rules of components that hold orders, loot, stock and group members, calling
 * them directly without a running game. The return value of a change tells whether it was taken,
 * and the amount read afterwards tells how far it went, so the tests often look at both. The cases
 * sit at the edges: full, empty, zero, negative, unknown and duplicate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/economy/OrderListData.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"

namespace brinehold {
namespace {

using Order = OrderListComponent::Order;

// Wood is ordered by type, plank and rope by object, and rope may be stored without limit, so the
// id a test uses picks the rule. Orders are copied into new refs, so a change to the list does not
// reach the caller's.
OrderListComponent OrderList(const std::vector<Order>& orders) {
    OrderListComponent list{.data = MakeRef<OrderListData>()};
    list.data->objectOrderList = {{"plank", 10}, {"rope", 10}};
    list.data->typeOrderList = {{"wood", 10}};
    list.data->storeUnlimited = {"rope"};
    for (const Order& order : orders) {
        list.orderList.push_back(MakeRef<Order>(order));
    }
    return list;
}

TEST(OrderListComponentTest, ADeliveryOfFiveCountsByTheKindOfOrder) {
    // An Order is built from id, amount and target. Five wood on 8 of 10 fills the order and
    // leaves 3 over, unless leftovers are ignored. For plank and rope the whole delivery counts as
    // one, 8 to 9, and unlimited rope passes its target to reach 11.
    const struct {
        Order before;
        bool ignoresLeftovers;
        bool isTaken;
        int amount;
        int leftover;
    } cases[] = {
        {Order("wood", 8, 10), false, true, 10, 3},   {Order("wood", 8, 10), true, true, 10, 0},
        {Order("wood", 10, 10), false, false, 10, 0}, {Order("plank", 8, 10), false, true, 9, 0},
        {Order("rope", 10, 10), false, true, 11, 0},
    };
    for (const auto& expected : cases) {
        const std::string& id = expected.before.id;
        SCOPED_TRACE(id);
        OrderListComponent list = OrderList({expected.before});
        list.data->ignoreTypeOrdersLeftOvers = expected.ignoresLeftovers;

        EXPECT_EQ(list.AddOrder(id, 5), expected.isTaken);
        EXPECT_EQ(list.OrderAmount(id), expected.amount);
        EXPECT_EQ(list.GetOrder(id)->leftoverAmount, expected.leftover);
    }
}

TEST(OrderListComponentTest, OnlyUnlimitedOrdersAreSetPastTheirTarget) {
    OrderListComponent list = OrderList({Order("wood", 0, 4), Order("rope", 0, 4)});
    // Plank is in the data but has no order in this list, and setting it must not create one.
    for (const char* id : {"wood", "rope", "plank"}) {
        list.SetOrder(id, 9);
    }
    EXPECT_EQ(list.OrderAmount("wood"), 4);
    EXPECT_EQ(list.OrderAmount("rope"), 9);
    EXPECT_FALSE(list.HasOrder("plank"));
}

TEST(OrderListComponentTest, ASurplusDoesNotFillOtherOrdersAndOutlastsConsumption) {
    OrderListComponent list = OrderList({Order("wood", 3, 4), Order("rope", 10, 4)});
    // Rope's 10 counts as no more than its target, so the list is (3 + 4) / 8 full. Otherwise the
    // surplus rope would hide the missing wood.
    EXPECT_EQ(list.GetFillPercentage(), 0.875f);
    EXPECT_FALSE(list.Filled());

    list.ForceFillAllOders();
    EXPECT_TRUE(list.Filled());
    // Consuming takes the target and not the whole stock: 4 - 4 wood and 10 - 4 rope. The 6 also
    // shows that the forced fill did not lower rope to 4.
    list.ConsumeAllOrders();

    EXPECT_EQ(list.OrderAmount("wood"), 0);
    EXPECT_EQ(list.OrderAmount("rope"), 6);
}

TEST(OrderListComponentTest, AListThatAsksForNothingIsFull) {
    OrderListComponent list = OrderList({});
    EXPECT_EQ(list.GetFillPercentage(), 1);
    EXPECT_TRUE(list.AddOrder("plank", 3));
    EXPECT_TRUE(list.HasOrderAmount("plank", 3));
    EXPECT_TRUE(list.HasFilledOrder("plank"));
    EXPECT_EQ(list.GetFillPercentage(), 1);
}

TEST(LootHolderComponentTest, CurrencyCountsAsOnePieceAndEmptyLootGoes) {
    LootHolderComponent holder{.remainingLoot = {{.objectId = "sc", .amount = 500},
                                                 {.objectId = "plank", .amount = 2},
                                                 {.objectId = "hc", .amount = 1}}};
    // The amounts of sc and hc count as one piece each, plank by its number: 1 + 2 + 1.
    EXPECT_EQ(holder.GetTotalLootCount(), 4);

    holder.ConsumeObject("sc", 499);
    holder.ConsumeObject("plank");
    holder.ConsumeObject("hc");
    holder.ConsumeObject("rope");
    EXPECT_EQ(holder.GetTotalLootCount(), 2);

    // Only 1 is left of the 500, so asking for too much removes the entry instead of taking it
    // below zero.
    holder.ConsumeObject("sc", 500);
    EXPECT_EQ(holder.remainingLoot.size(), 1);
}

TEST(ObjectContainerComponentTest, TheStockStaysWithinItsBounds) {
    const auto add = &ObjectContainerComponent::Add;
    const auto remove = &ObjectContainerComponent::Remove;
    // Removal takes negative amounts. Adding 0 still adds one, and a start of -2 counts as 0
    // before 3 is added. A change past a bound is cut and accepted, as 3 + 10 gives 5; it is
    // refused when the stock already stands at that bound.
    const struct {
        int before;
        decltype(add) change;
        int amount;
        bool isAccepted;
        int after;
    } cases[] = {{3, add, 10, true, 5},    {5, add, 1, false, 5},    {0, add, 0, true, 1},     {-2, add, 3, true, 3},
                 {5, remove, -2, true, 3}, {1, remove, -4, true, 0}, {0, remove, -1, false, 0}};
    for (const auto& expected : cases) {
        ObjectContainerComponent container{.currentAmount = expected.before, .containerStorage = 5};
        EXPECT_EQ((container.*expected.change)(expected.amount), expected.isAccepted);
        EXPECT_EQ(container.currentAmount, expected.after) << expected.before << " by " << expected.amount;
    }
}

TEST(GroupSpawnerComponentTest, RefusesTwinsAndOvercrowding) {
    GroupSpawnerComponent group{.maxSize = 2};
    EXPECT_TRUE(group.AddInGroup(1));
    // One place is still free, so this refusal is due to the twin; that of 3 below is due to the
    // size.
    EXPECT_FALSE(group.AddInGroup(1));
    EXPECT_TRUE(group.AddInGroup(2));
    EXPECT_FALSE(group.AddInGroup(3));
    EXPECT_FALSE(group.RemoveFromGroup(3));
    EXPECT_TRUE(group.RemoveFromGroup(1));
    EXPECT_THAT(group.containedUniqueIds, testing::ElementsAre(2));
}

}  // namespace
}  // namespace brinehold
