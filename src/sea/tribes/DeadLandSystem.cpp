/*
 * Gives the scene object shown on a dead-land tile back to the factory pool its view template
 * belongs to. Both bulk calls walk the matching entities and hand each one to
 * DetachContainedObject, which leaves early when the tile has no borrowed child.
 */
#include "sea/tribes/DeadLandSystem.h"

#include "analytics/errors/ErrorReporting.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactoryPool.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

constexpr char PoolPivot[] = "objectPool";
constexpr char IdleState[] = "idle";

}  // namespace

void DeadLandSystem::DetachContainedObject(const Ref<GameEntity>& deadLandEntity) {
    if (!deadLandEntity || !deadLandEntity->hasDeadLand() || deadLandEntity->deadLand().containedGridObjectId.empty()) {
        return;
    }
    const Handle<Node> pool = deadLandEntity->GetPivot(PoolPivot);
    if (!pool) {
        return;
    }
    const std::vector<Handle<Node>> children = pool->Children();
    if (children.empty()) {
        return;
    }
    if (children.size() > 1) {
        ErrorReporting::RecordException(
            "Dead Land Detachment Exception",
            "Dead Land entity " + deadLandEntity->objectId() + " contains more than one child object.");
    }
    const Handle<Node> borrowed = children.front();
    // The state goes back to idle before the object returns, or the next user of the pooled view
    // would get it as this tile left it.
    if (const Handle<ViewSceneComponent> states = borrowed->GetScript<ViewSceneComponent>()) {
        states->SetState(IdleState);
    }
    borrowed->SetActive(false);
    const Ref<GridObjectData> contained =
        dataProviderSystem->GetGridObjectData(deadLandEntity->deadLand().containedGridObjectId);
    // The pool is found by the asset path, which comes from the grid data; without that data the
    // object stays under the tile, switched off.
    if (contained) {
        FactoryPool::ReparentToPool(dataProviderSystem->GetAssetPath(contained->viewTemplate), borrowed);
    }
}

void DeadLandSystem::DetachAllContainedObject() {
    // Tiles without a view are passed over here, while TearDown takes those too.
    constexpr Matcher Shown = GameMatcher::AllOf(GameMatcher::View, GameMatcher::DeadLand);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Shown)) {
        DetachContainedObject(entity);
    }
}

void DeadLandSystem::TearDown() {
    constexpr Matcher All = GameMatcher::AllOf(GameMatcher::DeadLand);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(All)) {
        DetachContainedObject(entity);
    }
}

}  // namespace brinehold
