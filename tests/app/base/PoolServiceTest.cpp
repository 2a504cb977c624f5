/*
 * Checks a pool that hands out objects, takes them back and makes new ones when it runs out. The
 * test owns the rows and the pool keeps handles to them, which lets a test destroy rows behind the
 * pool's back.
 */
#include "app/base/pools/PoolService.h"

#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

struct Row : IPoolEntitySpawn, IPoolEntityDespawn {
    void OnSpawn() override { shown = true; }
    void OnDespawn() override { shown = false; }

    bool shown = false;
};

class PoolServiceTest : public ApplicationTest {
protected:
    void InitPool(int size) {
        // The rows are held by pointer, so growth of the vector does not move them and the handles
        // stay valid.
        pools.InitPool<Row>(size, [this] { return Handle<Row>(rows.emplace_back(std::make_unique<Row>()).get()); });
    }

    std::vector<std::unique_ptr<Row>> rows;
    PoolService pools;
};

TEST_F(PoolServiceTest, ReusesTheNewestFreeObjectAndGrowsWhenThereIsNone) {
    InitPool(1);
    const Handle<Row> first = pools.Spawn<Row>();
    EXPECT_EQ(rows.size(), 2u) << "the sample and one row";
    const Handle<Row> second = pools.Spawn<Row>();
    EXPECT_TRUE(first->shown && second->shown);

    // `second` is freed before `first`, so `first` is the newest free row and comes out before it.
    pools.Despawn(second);
    pools.DespawnAll<Row>();
    EXPECT_FALSE(first->shown || second->shown);
    EXPECT_EQ(pools.Spawn<Row>(), first);
    EXPECT_EQ(pools.Spawn<Row>(), second);
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(PoolServiceTest, NeverHandsOutADestroyedObject) {
    InitPool(2);
    // This destroys the sample and the free rows, so the pool has to notice the dead handles and
    // make a new row.
    rows.clear();
    EXPECT_TRUE(pools.Spawn<Row>());
}

TEST_F(PoolServiceTest, ClearHandsOverTheFreeObjectsAndEndsThePool) {
    InitPool(3);
    EXPECT_THROW(InitPool(1), InvalidOperationError);
    pools.Spawn<Row>();

    int cleared = 0;
    pools.Clear<Row>([&](Handle<Row>) { ++cleared; });

    // Of three rows one is in use, so two are handed over. Neither the row in use nor the sample
    // is among them.
    EXPECT_EQ(cleared, 2);
    EXPECT_FALSE(pools.HasPool<Row>());
    EXPECT_THROW(pools.Spawn<Row>(), ArgumentError);
}

}  // namespace
}  // namespace brinehold
