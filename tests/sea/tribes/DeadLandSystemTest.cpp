/*
 * Checks how dead land lets go of the object view parked beneath it. The view is found under the
 * tile's pivot and belongs to the pool of the object that the tile's component names.
 */
#include "sea/tribes/DeadLandSystem.h"

#include "data/records/island/GridObjectData.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactoryPool.h"
#include "platform/scene/Node.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

class DeadLandSystemTest : public FactoryTest {};

TEST_F(DeadLandSystemTest, TheViewParkedUnderDeadLandGoesBackToItsPoolAndASecondOneIsReported) {
    const Ref<GameEntity> tile = factory.CreateGridObject("dead_land_object_0", 0, true);
    tile->ReplaceDeadLand({.containedGridObjectId = "wood_0"});
    // Both nodes are taken from the pool that the view of "wood_0" uses, so either could be the
    // contained one.
    const std::string path = data.GetAssetPath(data.GetGridObjectData("wood_0")->viewTemplate);
    const Handle<Node> parked = FactoryPool::GetPooled(path);
    const Handle<Node> stray = FactoryPool::GetPooled(path);
    parked->SetParent(tile->GetPivot("objectPool"));
    stray->SetParent(tile->GetPivot("objectPool"));

    Get<DeadLandSystem>().DetachContainedObject(tile);

    // Only the first child is put away. The second stays active and causes a single report.
    EXPECT_EQ(reports.Take("contains more than one child object."), 1);
    EXPECT_FALSE(parked->ActiveSelf());
    EXPECT_TRUE(stray->ActiveSelf());

    // Healed land holds nothing any more.
    tile->ReplaceDeadLand({});
    Get<DeadLandSystem>().DetachContainedObject(tile);
    EXPECT_TRUE(stray->ActiveSelf());
}

}  // namespace
}  // namespace brinehold
