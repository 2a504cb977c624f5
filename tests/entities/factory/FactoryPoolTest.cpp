#include "entities/factory/FactoryPool.h"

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
    hold->SetActive(false);
    const Handle<Node> third = FactoryPool::GetPooled(Path);
    EXPECT_EQ(third->Parent()->name, "_pool_barrel");

    third->SetActive(false);
    second->SetActive(false);
    FactoryPool::GetPool(Path)->ResetPoolHierarchy();
    EXPECT_EQ(hold->ChildCount(), 1);
    EXPECT_EQ(FactoryPool::GetPooled(Path), second);
    EXPECT_TRUE(second->ActiveInHierarchy());
}

TEST_F(FactoryPoolTest, FillsUpToAnAmountAndNeverLendsItsReferenceCopy) {
    const Ref<FactoryPool> pool = FactoryPool::GetPool(Path);
    const Handle<Node> reference = pool->Template();
    EXPECT_NE(pool->GetObject(true), reference);
    pool->Create(3);
    pool->Create(2);
    pool->GetObject(true);
    EXPECT_EQ(pool->GetAmountPooled(), 3);
    pool->GetObject(false);
    EXPECT_EQ(pool->GetAmountPooled(), 4);
}

TEST_F(FactoryPoolTest, ClearingDestroysCopiesInUseAndStartsAfresh) {
    const Handle<Node> borrowed = FactoryPool::GetPooled(Path);
    borrowed->SetParent(nullptr);
    FactoryPool::ClearPools();
    EXPECT_FALSE(borrowed);

    const Handle<Node> stray = Node::Create("stray");
    FactoryPool::ReparentToPool(Path, stray);
    EXPECT_EQ(stray->Parent(), nullptr);
    EXPECT_TRUE(FactoryPool::GetPooled(Path));
}

TEST_F(FactoryPoolTest, SurvivesADestroyedCopyAndAMissingTemplate) {
    FactoryPool::GetPooled(Path)->Destroy();
    EXPECT_TRUE(FactoryPool::GetPooled(Path));
    EXPECT_EQ(reports.Take("An object in the pool of test/barrel is null."), 1);

    EXPECT_THROW(FactoryPool::GetPooled("test/late"), ContentError);
    Templates::Add("test/late", "<node/>");
    EXPECT_TRUE(FactoryPool::GetPooled("test/late"));
}

}  // namespace
}  // namespace brinehold
