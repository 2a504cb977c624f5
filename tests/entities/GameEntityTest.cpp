/*
 * Exercises entities, their components, and the groups and indices that a context keeps over them,
 * then the view helpers that move, scale and turn an entity's node. Most cases create entities in
 * the shared game context, change components and check what events, groups or lookups report. A
 * component must be present before its values are read, and a destroyed entity accepts no new
 * ones; breaking either rule raises EntityError. The tween cases step frames and rely on one
 * movement cancelling another without running its callback.
 */
#include "entities/GameEntity.h"

#include <fmt/format.h>

#include "entities/AudioMatcher.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "entities/views/ViewSceneComponent.h"
#include "platform/async/Time.h"
#include "platform/ecs/EntityError.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class GameEntityTest : public ApplicationTest {
protected:
    // The view has to be added before the position is set, because the position belongs to the
    // view's node.
    Ref<GameEntity> CreateWithView(Vector3 position) {
        const Ref<GameEntity> entity = game.CreateEntity();
        entity->AddView({.view = Node::Create()});
        entity->SetPosition(position);
        return entity;
    }

    // A reference to the context inside the shared instance; it stays usable after
    // Contexts::Reset, which one case depends on.
    GameContext& game = Contexts::sharedInstance().game;
};

TEST_F(GameEntityTest, IndicesNamesAndClassesLineUp) {
    // These totals and the lookup below tie component indices to their classes, so adding or
    // removing a component kind means updating the numbers here.
    EXPECT_EQ(game.totalComponents(), 98);
    EXPECT_EQ(Contexts::sharedInstance().audio.totalComponents(), 8);
    EXPECT_EQ(GameComponentsLookup::componentTypes().at(GameComponentsLookup::IsConquered),
              TypeId::Of<ConqueredComponent>());
    // View is passed before Ai but printed after it: the text does not follow the order of the
    // arguments.
    EXPECT_EQ(GameMatcher::AllOf(GameMatcher::View, GameMatcher::Ai).NoneOf(GameMatcher::Ship).ToString(),
              "AllOf(Ai, View).NoneOf(Ship)");

    const Ref<AudioEntity> music = Contexts::sharedInstance().audio.CreateEntity();
    music->ReplaceBGM({});
    music->AddResource({"theme"});
    music->SetIsAudioPaused(true);
    EXPECT_EQ(music->ToString(), "Entity_0(AudioPaused, BGM, Resource)");
    EXPECT_TRUE(music->Matches(AudioMatcher::Resource));
}

TEST_F(GameEntityTest, MisuseThrowsAndChangesNothing) {
    const Ref<GameEntity> entity = game.CreateEntity();
    EXPECT_THROW(entity->objectId(), EntityError);
    EXPECT_THROW(entity->RemoveCell(), EntityError);
    entity->AddObjectData({.objectId = "palm"});
    // A second Add is refused and leaves the first value in place; Replace is the call that
    // overwrites.
    EXPECT_THROW(entity->AddObjectData({.objectId = "rock"}), EntityError);
    EXPECT_EQ(entity->objectId(), "palm");

    entity->Destroy();
    // Destroying twice is harmless, and so is clearing a flag that is already clear. Setting a
    // flag or replacing a component on the dead entity throws.
    entity->Destroy();
    entity->SetIsEnemy(false);
    EXPECT_FALSE(entity->hasObjectData());
    EXPECT_THROW(entity->ReplaceCell({}), EntityError);
    EXPECT_THROW(entity->SetIsEnemy(true), EntityError);
}

TEST_F(GameEntityTest, ARemovedComponentStaysReadableUntilItIsReused) {
    const Ref<GameEntity> first = game.CreateEntity();
    std::string trace;
    first->OnComponentAdded.Add(this, [&](int) { trace += "added "; });
    first->OnComponentReplaced.Add(this, [&](int) { trace += "replaced "; });
    first->OnComponentRemoved.Add(this, [&](int) { trace += "removed "; });
    // With no ObjectData present yet, Replace acts as an add, which is why the trace opens with
    // "added".
    first->ReplaceObjectData({.objectId = "palm", .level = 3});
    // Held by reference on purpose: the replaced component keeps its "palm" until another entity
    // takes the same object over.
    const ObjectDataComponent& old = first->objectData();
    first->ReplaceObjectData({.objectId = "rock"});
    EXPECT_EQ(old.objectId, "palm");

    game.CreateEntity()->AddObjectData({.objectId = "chest"});
    first->SetIsBoss(true);
    // Setting a flag that is already set raises no event, so the trace has a single "added" for
    // the boss flag.
    first->SetIsBoss(true);
    first->Destroy();

    // The new owner's values fill the reused component completely: level reads 0, not the 3 left
    // from before. The two closing "removed" entries are ObjectData and Boss going with Destroy.
    EXPECT_EQ(old.objectId, "chest");
    EXPECT_EQ(old.level, 0);
    EXPECT_EQ(trace, "added replaced added removed removed ");
}

TEST_F(GameEntityTest, EachKindKeepsItsOwnValuesWhileOthersComeAndGoAroundIt) {
    const Ref<GameEntity> entity = game.CreateEntity();
    entity->AddCell({.row = 4, .column = 7});
    entity->SetIsEnemy(true);
    entity->AddObjectData({.objectId = "palm", .level = 2});
    entity->SetIsBoss(true);
    // The names come out in a fixed order, not in the order of adding, which was Cell, Enemy,
    // ObjectData, Boss.
    EXPECT_EQ(entity->ToString(), fmt::format("Entity_{}(Boss, Enemy, Cell, ObjectData)", entity->creationIndex()));

    // Removing a component and a flag, then adding the cell back, must not disturb the neighbours:
    // ObjectData and Boss keep their own values.
    entity->RemoveCell();
    entity->SetIsEnemy(false);
    entity->ReplaceObjectData({.objectId = "rock", .level = 3});
    entity->AddCell({.row = 1, .column = 2});

    EXPECT_EQ(entity->objectId(), "rock");
    EXPECT_EQ(entity->objectData().level, 3);
    EXPECT_EQ(entity->cell().row, 1);
    EXPECT_EQ(entity->cell().column, 2);
    EXPECT_TRUE(entity->isBoss());
    EXPECT_FALSE(entity->isEnemy());
    EXPECT_FALSE(entity->hasView());
    EXPECT_THROW(entity->view(), EntityError);
}

TEST_F(GameEntityTest, GroupsFollowChangesInCreationOrderWhileSnapshotsStandStill) {
    const auto alive =
        game.GetGroup(GameMatcher::AnyOf(GameMatcher::Enemy, GameMatcher::Ally).NoneOf(GameMatcher::DestroyZoneEntity));
    // With nothing but an exclusion, this matcher also accepts an entity that has no components at
    // all.
    const auto notBosses = game.GetGroup(Matcher().NoneOf(GameMatcher::Boss));
    const Ref<GameEntity> ally = game.CreateEntity();
    const Ref<GameEntity> enemy = game.CreateEntity();
    // The enemy joins the group first, yet the list puts the ally ahead of it, because the ally
    // was created first.
    enemy->SetIsEnemy(true);
    ally->SetIsAlly(true);
    const auto before = alive.GetEntities();

    ally->SetIsDestroyZoneEntity(true);
    EXPECT_THAT(alive.GetEntities(), ElementsAre(enemy));
    enemy->Destroy();

    // The snapshot still lists both, although the ally has left the group and the enemy is
    // destroyed.
    EXPECT_THAT(before, ElementsAre(ally, enemy));
    EXPECT_EQ(alive.count(), 0);
    EXPECT_THAT(notBosses.GetEntities(), ElementsAre(ally));
}

TEST_F(GameEntityTest, DestructionMayReenterAndSurvivesAFailingListener) {
    const Ref<GameEntity> leader = game.CreateEntity();
    const Ref<GameEntity> follower = game.CreateEntity();
    leader->AddEntityFollow({.follow = follower});
    follower->AddEntityFollow({.follow = leader});
    int announced = 0;
    game.OnEntityWillBeDestroyed.Add(this, [&](const Ref<GameEntity>& entity) {
        ++announced;
        // The follow component is still readable at this point. The leader's announcement destroys
        // the follower, whose own announcement calls back into the leader; that nested call does
        // nothing, so the count stops at 2.
        entity->entityFollow().follow->Destroy();
    });
    game.DestroyAllEntities();
    EXPECT_EQ(announced, 2);

    const Ref<GameEntity> loner = game.CreateEntity();
    loner->SetIsFish(true);
    const auto fish = game.GetGroup(GameMatcher::Fish);
    // The loner follows no one, so the listener above throws. The error reaches the caller, but
    // the entity still leaves its group and the context.
    EXPECT_THROW(loner->Destroy(), EntityError);
    EXPECT_EQ(fish.count(), 0);
    EXPECT_EQ(game.count(), 0);
}

TEST_F(GameEntityTest, EntitiesThatReferToEachOtherEndWithTheApplication) {
    const Ref<GameEntity> cell = game.CreateEntity();
    // Kept as a weak pointer so that the test itself does not hold the occupant alive; until
    // Restart the context does.
    const std::weak_ptr<GameEntity> occupant = game.CreateEntity().Shared();
    cell->AddCell({.occupant = Ref<GameEntity>(occupant.lock())});
    // The cell and its occupant now own each other, a cycle that reference counting alone would
    // not free.
    occupant.lock()->AddGrid({.pivot = cell});
    Restart();
    EXPECT_TRUE(occupant.expired());
    // The test's own reference keeps the cell object in memory, but it is disabled and its
    // components are gone.
    EXPECT_FALSE(cell->isEnabled());
    EXPECT_THROW(cell->row(), EntityError);
}

TEST_F(GameEntityTest, IndicesFollowTheIdComponent) {
    // Fetched before a ship exists and held by reference, so the same list fills and empties as Id
    // components change.
    const auto& ships = ContextsExtensions::GetEntitiesWithIdGameId(game, "ship");
    const Ref<GameEntity> first = game.CreateEntity();
    const Ref<GameEntity> second = game.CreateEntity();
    first->AddId({1, "ship"});
    second->AddId({2, "ship"});
    EXPECT_THAT(ships, ElementsAre(first, second));

    // Replacing the Id moves the entity in both indices: it leaves "ship", id 1 finds nothing, and
    // id 3 now finds it.
    first->ReplaceId({3, "wreck"});
    second->Destroy();

    EXPECT_TRUE(ships.empty());
    EXPECT_FALSE(ContextsExtensions::GetEntityWithIdEntityId(game, 1));
    // An entity id has to be unique: the second 3 is rejected and the lookup keeps returning the
    // first holder.
    EXPECT_THROW(game.CreateEntity()->AddId({3, "twin"}), EntityError);
    EXPECT_EQ(ContextsExtensions::GetEntityWithIdEntityId(game, 3), first);
    EXPECT_THROW(game.GetEntityIndex("Unknown"), EntityError);
}

TEST_F(GameEntityTest, ThePlayerShipIsUnique) {
    // Clearing the flag with no player ship does nothing, and setting it twice still leaves one
    // entity. Clearing it afterwards destroys that entity.
    game.SetIsPlayerShip(false);
    game.SetIsPlayerShip(true);
    game.SetIsPlayerShip(true);
    EXPECT_EQ(game.count(), 1);
    game.SetIsPlayerShip(false);
    EXPECT_EQ(game.count(), 0);

    // Setting the flag on entities directly goes round the context's check, so the clash shows up
    // when the unique ship is asked for.
    game.CreateEntity()->SetIsPlayerShip(true);
    game.CreateEntity()->SetIsPlayerShip(true);
    EXPECT_THROW(game.playerShipEntity(), EntityError);
    Contexts::sharedInstance().Reset();
    // Reset also starts the creation count again from 0.
    EXPECT_EQ(game.CreateEntity()->creationIndex(), 0);
}

TEST_F(GameEntityTest, AMoveCancelsAScaleAndRunsWhileTimeStandsStill) {
    const Ref<GameEntity> entity = CreateWithView({});
    int arrivals = 0;
    Time::SetTimeScale(0);
    // The start scale is applied at once. The move below then cancels this tween, which puts the
    // scale back to one and never runs the callback.
    entity->TweenScale({2, 2, 2}, {3, 3, 3}, 0.2f, Ease::Linear, [] { ADD_FAILURE(); });
    EXPECT_EQ(entity->localXScale(), 2);

    entity->TweenToPosition({10, 0, 0}, 1, Ease::Linear, [&] { ++arrivals; });
    StepFrames(FramesPerSecond / 2);
    EXPECT_NEAR(entity->xPosition(), 5, 0.01);
    EXPECT_TRUE(entity->isTweening);
    StepFrames(FramesPerSecond);

    EXPECT_EQ(entity->localScale(), Vector3::One);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(entity->isTweening);
}

TEST_F(GameEntityTest, PlacingOnTheCellStopsAMove) {
    const Ref<GameEntity> entity = CreateWithView({});
    entity->AddGrid({.pivot = CreateWithView({4, 0, 6})});
    entity->TweenToPosition({10, 0, 0}, 0.5f, Ease::Linear, [] { ADD_FAILURE(); });
    // Placing on the cell ends the running move; otherwise x would reach 10 instead of the cell's
    // 4.
    entity->PositionOnCell();
    entity->SetYPosition(1);
    StepFrames(FramesPerSecond);
    EXPECT_EQ(entity->position(), Vector3(4, 1, 6));

    // The cell's own height is part of the target, so the y of 1 set above returns to 0.
    entity->TweenToCell();
    StepFrames(FramesPerSecond);
    EXPECT_EQ(entity->position(), Vector3(4, 0, 6));
}

TEST_F(GameEntityTest, TheViewsShortcutsSetOnlyTheirAxisInTheirSpace) {
    // A parent that is moved and turned tells the world's figures from the local ones.
    const Handle<Node> parent = Node::Create("parent");
    parent->SetPosition({10, 20, 30});
    parent->SetEulerAngles({0, 90, 0});
    const Ref<GameEntity> entity = CreateWithView({});
    // Local values are kept as they are, so the entity takes on the parent's offset and quarter
    // turn.
    entity->viewObject()->SetParent(parent, /*worldPositionStays=*/false);
    EXPECT_EQ(entity->transform(), entity->viewObject());

    using Vectors = Vector3 (ViewEntity::*)() const;
    // Pairs a single-axis setter and getter with the full vector they belong to, and with the
    // value that vector should have once the axis is set to 7.
    struct Shortcut {
        void (ViewEntity::*set)(float);
        float (ViewEntity::*get)() const;
        Vectors whole;
        Vector3 expected;
    };
    const Shortcut shortcuts[] = {
        {&ViewEntity::SetXPosition, &ViewEntity::xPosition, &ViewEntity::position, {7, 2, 3}},
        {&ViewEntity::SetYPosition, &ViewEntity::yPosition, &ViewEntity::position, {1, 7, 3}},
        {&ViewEntity::SetZPosition, &ViewEntity::zPosition, &ViewEntity::position, {1, 2, 7}},
        {&ViewEntity::SetLocalXPosition, &ViewEntity::localXPosition, &ViewEntity::localPosition, {7, 5, 6}},
        {&ViewEntity::SetLocalYPosition, &ViewEntity::localYPosition, &ViewEntity::localPosition, {4, 7, 6}},
        {&ViewEntity::SetLocalZPosition, &ViewEntity::localZPosition, &ViewEntity::localPosition, {4, 5, 7}},
        {&ViewEntity::SetLocalXScale, &ViewEntity::localXScale, &ViewEntity::localScale, {7, 3, 4}},
        {&ViewEntity::SetLocalYScale, &ViewEntity::localYScale, &ViewEntity::localScale, {2, 7, 4}},
        {&ViewEntity::SetLocalZScale, &ViewEntity::localZScale, &ViewEntity::localScale, {2, 3, 7}},
    };
    for (const Shortcut& shortcut : shortcuts) {
        // Picks the space in which the starting position is written. SetXPosition, for example,
        // starts from world {1, 2, 3} and must give {7, 2, 3}, the other two axes untouched.
        const bool world = shortcut.whole == static_cast<Vectors>(&ViewEntity::position);
        world ? entity->SetPosition({1, 2, 3}) : entity->SetLocalPosition({4, 5, 6});
        entity->SetLocalScale({2, 3, 4});
        ((*entity).*shortcut.set)(7);
        SCOPED_TRACE(testing::PrintToString(shortcut.expected));
        EXPECT_FLOAT_EQ(((*entity).*shortcut.get)(), 7);
        EXPECT_TRUE(Vector3::Approximately(((*entity).*shortcut.whole)(), shortcut.expected));
    }
    EXPECT_TRUE(Vector3::Approximately(parent->TransformPoint(entity->localPosition()), entity->position()));

    // The parent is turned by 90 degrees, so a world angle of 120 is 30 locally, a local 10 is 100
    // in the world, and a world 45 is -45 locally.
    entity->SetEulerAngles({0, 120, 0});
    EXPECT_NEAR(entity->localEulerAngles().y, 30, 0.01);
    entity->SetLocalEulerAngles({0, 10, 0});
    EXPECT_NEAR(entity->eulerAngles().y, 100, 0.01);
    entity->SetRotation(Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(entity->localRotation(), Quaternion::Euler(0, -45, 0)), 0, 0.01);
    entity->SetLocalRotation(Quaternion::Identity);
    EXPECT_NEAR(Quaternion::Angle(entity->rotation(), parent->Rotation()), 0, 0.01);

    const Handle<Node> other = Node::Create("other");
    entity->SetViewObject(other);
    EXPECT_EQ(entity->viewObject(), other);
    entity->AddResource({"ships/sloop"});
    EXPECT_EQ(entity->resourcePath(), "ships/sloop");
    entity->RemoveView();
    EXPECT_THROW(entity->position(), EntityError);
}

TEST_F(GameEntityTest, PivotsComeFromTheViewsScript) {
    const Ref<GameEntity> entity = CreateWithView({});
    // Without a ViewSceneComponent on the view the lookup comes back empty rather than throwing.
    EXPECT_FALSE(entity->GetPivot("mast"));

    const Handle<Node> mast = Node::Create("mast", entity->viewObject());
    auto& entry = entity->viewObject()->AddScript<ViewSceneComponent>()->trMap.emplace_back(
        new ViewSceneComponent::TransformMap());
    entry->id = "mast";
    entry->pivot = mast;

    EXPECT_EQ(entity->GetPivot("mast"), mast);
    // Ids are matched by exact case, so "Mast" does not find "mast".
    EXPECT_FALSE(entity->GetPivot("Mast"));
}

}  // namespace
}  // namespace brinehold
