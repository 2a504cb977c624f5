/*
 * Checks a pool that lends copies of a scene template by path. A copy is free once its own active
 * flag is off, wherever it hangs, and taking it turns the flag on again. Copies keep the order of
 * their creation: a take picks the oldest free one, or adds a new one when none is free. Destroyed
 * copies keep their place and are reported when a take passes them.
 */
#include "entities/factory/FactoryPool.h"

#include <random>

#include "platform/core/Errors.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class FactoryPoolTest : public ApplicationTest {
protected:
    static constexpr char Path[] = "test/barrel";

    FactoryPoolTest() { Templates::Add(Path, R"(<node name="barrel"/>)"); }
};

TEST_F(FactoryPoolTest, HandsOutTheOldestInactiveCopyWhereverItHangs) {
    const Handle<Node> first = FactoryPool::GetPooled(Path);
    const Handle<Node> second = FactoryPool::GetPooled(Path);
    const Handle<Node> hold = Node::Create("hold");
    first->SetParent(hold);
    second->SetParent(hold);
    // Hiding the parent leaves both copies active themselves, so they still count as in use and
    // the third take must make a new one.
    hold->SetActive(false);
    const Handle<Node> third = FactoryPool::GetPooled(Path);
    EXPECT_EQ(third->Parent()->name, "_pool_barrel");

    third->SetActive(false);
    second->SetActive(false);
    // This brings home the inactive second copy but not the first, which is still active under
    // hold. The second is older than the third, so it is lent next, and it shows because it has
    // left the hidden parent.
    FactoryPool::GetPool(Path)->ResetPoolHierarchy();
    EXPECT_EQ(hold->ChildCount(), 1);
    EXPECT_EQ(FactoryPool::GetPooled(Path), second);
    EXPECT_TRUE(second->ActiveInHierarchy());
}

// Copies come back in any order, while they or their parents are hidden, woken again by their users or destroyed; every
// take must still be the oldest inactive copy, as a walk over all of them finds it, and report the destroyed ones
// that the walk passes.
TEST_F(FactoryPoolTest, EveryTakeIsTheCopyThatAWalkFromTheOldestFinds) {
    std::mt19937 random(7);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    std::vector<Handle<Node>> holds;
    for (int index = 0; index < 3; ++index) {
        holds.push_back(Node::Create("hold"));
    }
    std::vector<Handle<Node>> copies;
    for (int step = 0; step < 2000; ++step) {
        const std::size_t pick = copies.empty() ? 0 : random() % copies.size();
        const Handle<Node> hold = holds.at(random() % holds.size());
        if (copies.empty() || chance(35)) {
            // The expectation must be worked out before the take, which activates the copy found.
            // If none is free, walked is the end and all lost copies count as passed.
            auto walked = std::find_if(copies.begin(), copies.end(),
                                       [](const auto& copy) { return copy && !copy->ActiveSelf(); });
            const auto passedLost = std::count(copies.begin(), walked, Handle<Node>());
            const Handle<Node> taken = FactoryPool::GetPooled(Path);
            ASSERT_TRUE(taken->ActiveSelf());
            if (walked == copies.end()) {
                ASSERT_EQ(std::count(copies.begin(), copies.end(), taken), 0) << step;
                copies.push_back(taken);
            } else {
                ASSERT_EQ(taken, *walked) << step;
            }
            ASSERT_EQ(reports.Take("An object in the pool of test/barrel is null."), passedLost) << step;
        } else if (!copies.at(pick)) {
            // Lost copies stay in the list as they do in the pool; the final count relies on it.
            continue;
        } else if (chance(40)) {
            copies.at(pick)->SetActive(!copies.at(pick)->ActiveSelf());
        } else if (chance(40)) {
            copies.at(pick)->SetParent(chance(50) ? hold : Handle<Node>());
        } else if (chance(80)) {
            hold->SetActive(!hold->ActiveSelf());
        } else if (chance(10)) {
            // Reached in about 0.65 * 0.6 * 0.6 * 0.2 * 0.1 = 0.5 percent of the steps, some nine
            // in 2000, so living copies stay in the majority.
            copies.at(pick)->Destroy();
        }
    }
    EXPECT_EQ(FactoryPool::GetPool(Path)->GetAmountPooled(), static_cast<int>(copies.size()));
}

TEST_F(FactoryPoolTest, FillsUpToAnAmountAndNeverLendsItsReferenceCopy) {
    const Ref<FactoryPool> pool = FactoryPool::GetPool(Path);
    const Handle<Node> reference = pool->Template();
    EXPECT_NE(pool->GetObject(true), reference);
    pool->Create(3);
    // Create takes a total, not a number to add: 3 made two copies beside the one lent, and 2
    // makes none. GetObject(true) then reuses a free copy, while false adds one.
    pool->Create(2);
    pool->GetObject(true);
    EXPECT_EQ(pool->GetAmountPooled(), 3);
    pool->GetObject(false);
    EXPECT_EQ(pool->GetAmountPooled(), 4);
}

TEST_F(FactoryPoolTest, ClearingDestroysCopiesInUseAndStartsAfresh) {
    const Handle<Node> borrowed = FactoryPool::GetPooled(Path);
    // Even outside the pool's hierarchy, the copy must be found and destroyed.
    borrowed->SetParent(nullptr);
    FactoryPool::ClearPools();
    EXPECT_FALSE(borrowed);

    const Handle<Node> stray = Node::Create("stray");
    // The path has no pool after the clearing, so the stray is left without a parent.
    FactoryPool::ReparentToPool(Path, stray);
    EXPECT_EQ(stray->Parent(), nullptr);
    EXPECT_TRUE(FactoryPool::GetPooled(Path));
}

TEST_F(FactoryPoolTest, SurvivesADestroyedCopyAndAMissingTemplate) {
    FactoryPool::GetPooled(Path)->Destroy();
    EXPECT_TRUE(FactoryPool::GetPooled(Path));
    EXPECT_EQ(reports.Take("An object in the pool of test/barrel is null."), 1);

    // The failed take must leave nothing behind that blocks the path once its template is added.
    EXPECT_THROW(FactoryPool::GetPooled("test/late"), ContentError);
    Templates::Add("test/late", "<node/>");
    EXPECT_TRUE(FactoryPool::GetPooled("test/late"));
}

}  // namespace
}  // namespace brinehold
