/*
 * Searches the game context for entities by view, id, type, level or zone. Each query pairs a
 * matcher, which narrows the entities by their components, with a predicate that compares values.
 * First returns one match or null, and All returns every match. The predicates read components
 * without testing for them, so they depend on the matcher having demanded those components.
 * Nothing is cached: a query asks the context again on each call.
 */
#include "island/grid/SceneSystem.h"

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/Contexts.h"
#include "entities/components/AIComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ZoneComponents.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

using EntityRef = Ref<GameEntity>;
using Entities = SceneSystem::Entities;

constexpr Matcher viewObjectEntityMatcher = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData);
// Grid is demanded here because IsPlaced and the pivot checks read that component directly. Having
// it does not yet mean standing on a cell.
constexpr Matcher gridEntityObjectMatcher =
    GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData, GameMatcher::Grid);
constexpr Matcher crewMatcher = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData, GameMatcher::CrewMember);
constexpr Matcher zoneCloudMatcher = GameMatcher::AllOf(GameMatcher::ZoneCloud, GameMatcher::View);
// An enemy needs both zone components and at least one of the AI kinds, and drops out once it is
// marked for destruction. A view is not required, so enemies without one count too.
constexpr Matcher enemyEntityMatcher = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats)
                                           .AnyOf(GameMatcher::AIFlee, GameMatcher::AIFighter, GameMatcher::AIAOE,
                                                  GameMatcher::AITrail, GameMatcher::AIHealer, GameMatcher::AIRamming)
                                           .NoneOf(GameMatcher::DestroyZoneEntity);

// When several entities match, the order of GetEntities decides which one is returned.
template <class Predicate>
EntityRef First(const Matcher& matcher, Predicate matches) {
    return Lists::FindFirst(Contexts::sharedInstance().game.GetEntities(matcher), matches);
}

template <class Predicate>
Entities All(const Matcher& matcher, Predicate matches) {
    return Lists::Where(Contexts::sharedInstance().game.GetEntities(matcher), matches);
}

// An empty id matches nothing, so a caller whose data names no object gets null or an empty list
// instead of an entity with a blank id.
bool HasId(const EntityRef& entity, const std::string& objectId) {
    return !objectId.empty() && entity->objectData().objectId == objectId;
}

// An empty list matches nothing. Unlike HasId, this has no guard for a blank id within the list.
bool HasAnyId(const EntityRef& entity, const SceneSystem::Ids& objectIds) {
    return Lists::Contains(objectIds, entity->objectData().objectId);
}

bool HasType(const EntityRef& entity, const std::string& typeId) {
    return !typeId.empty() && entity->objectData().typeId == typeId;
}

// A lifted object keeps its grid component but has no pivot, and this is what tells the two states
// apart. Use it only on entities that passed a matcher with Grid.
bool IsPlaced(const EntityRef& entity) {
    return static_cast<bool>(entity->grid().pivot);
}

}  // namespace

EntityRef SceneSystem::GetEntityWithView(const Handle<Node>& viewObject) const {
    // Only View is demanded, so this also finds entities that carry no object data.
    return First(GameMatcher::AllOf(GameMatcher::View),
                 [&](const EntityRef& entity) { return entity->view().view == viewObject; });
}

EntityRef SceneSystem::GetEntityWithObjectId(const std::string& objectId, const Entities& ignore) const {
    // The ignore list lets a caller ask for another entity with the same id: pass the ones already
    // found, and the next match comes back.
    return First(viewObjectEntityMatcher,
                 [&](const EntityRef& entity) { return HasId(entity, objectId) && !Lists::Contains(ignore, entity); });
}

EntityRef SceneSystem::GetEntityWithObjectId(const Ids& objectIds, const Entities& ignore) const {
    return First(viewObjectEntityMatcher, [&](const EntityRef& entity) {
        // The ids have no priority among themselves. For ids A and B, an entity with B is returned
        // if it comes before the one with A.
        return HasAnyId(entity, objectIds) && !Lists::Contains(ignore, entity);
    });
}

EntityRef SceneSystem::GetEntityWithObjectIdOnGrid(const std::string& objectId, const Entities& ignore) const {
    return First(gridEntityObjectMatcher, [&](const EntityRef& entity) {
        return HasId(entity, objectId) && IsPlaced(entity) && !Lists::Contains(ignore, entity);
    });
}

EntityRef SceneSystem::GetEntityWithObjectIdOnGrid(const std::string& objectId, const std::string& cellTypeId,
                                                   const Entities& ignore) const {
    return First(gridEntityObjectMatcher, [&](const EntityRef& entity) {
        // IsPlaced has to stand before the cell type test, which follows the pivot. Only the pivot
        // cell is compared, so an object that merely overlaps a cell of that type is not found.
        return HasId(entity, objectId) && IsPlaced(entity) && entity->grid().pivot->typeId() == cellTypeId &&
               !Lists::Contains(ignore, entity);
    });
}

EntityRef SceneSystem::GetEntityWithObjectIdOnGrid(const Ids& objectIds, const Entities& ignore) const {
    return First(gridEntityObjectMatcher, [&](const EntityRef& entity) {
        return HasAnyId(entity, objectIds) && IsPlaced(entity) && !Lists::Contains(ignore, entity);
    });
}

EntityRef SceneSystem::GetEntityWithTypeId(const std::string& typeId) const {
    return First(viewObjectEntityMatcher, [&](const EntityRef& entity) { return HasType(entity, typeId); });
}

EntityRef SceneSystem::GetEntityWithTypeIdOnGrid(const std::string& typeId) const {
    return First(gridEntityObjectMatcher, [&](const EntityRef& entity) { return HasType(entity, typeId); });
}

EntityRef SceneSystem::GetEntityWithTypeAndLevel(const std::string& typeId, int level) const {
    return First(viewObjectEntityMatcher, [&](const EntityRef& entity) {
        // The level is looked up in the data record of the object id, not read from the entity.
        // The type test comes first, so records are fetched only for entities of that type.
        return HasType(entity, typeId) && dataProvider->GetGridObjectData(entity->objectId())->level == level;
    });
}

EntityRef SceneSystem::GetEntityWithUniqueId(std::uint64_t uniqueId) const {
    return First(viewObjectEntityMatcher, [&](const EntityRef& entity) { return entity->uniqueId() == uniqueId; });
}

EntityRef SceneSystem::GetCrewMemberWithUniqueId(std::uint64_t uniqueId) const {
    // The crew matcher keeps other objects out, even if one had the same unique id.
    return First(crewMatcher, [&](const EntityRef& entity) { return entity->uniqueId() == uniqueId; });
}

EntityRef SceneSystem::GetEntityThatRepresentsLevel(const std::string& levelId) const {
    // The level's details name the object that stands for it at sea. If that id is empty, HasId
    // rejects every entity and the result is null.
    return GetEntityWithObjectId(dataProvider->GetLevelDetailsData(levelId)->zoneObjectId);
}

EntityRef SceneSystem::GetPlayerShip() const {
    // The Player component alone identifies the ship, so the predicate accepts whatever the
    // matcher lets through.
    return First(GameMatcher::AllOf(GameMatcher::Player), [](const EntityRef&) { return true; });
}

EntityRef SceneSystem::GetCloudEntityWithView(const Handle<Node>& view) const {
    return First(zoneCloudMatcher, [&](const EntityRef& entity) { return entity->view().view == view; });
}

Entities SceneSystem::GetAllEntitiesWithType(const std::string& typeId) const {
    // Placement is not tested, so objects that have been lifted or have no grid component are
    // included.
    return All(viewObjectEntityMatcher, [&](const EntityRef& entity) { return HasType(entity, typeId); });
}

Entities SceneSystem::GetAllEntitiesWithTypeOnGrid(const std::string& typeId) const {
    return All(gridEntityObjectMatcher,
               [&](const EntityRef& entity) { return HasType(entity, typeId) && IsPlaced(entity); });
}

Entities SceneSystem::GetAllEntitiesWithObjectIdsOnGrid(const Ids& objectIds) const {
    return All(gridEntityObjectMatcher,
               [&](const EntityRef& entity) { return HasAnyId(entity, objectIds) && IsPlaced(entity); });
}

Entities SceneSystem::GetAllEntitiesWithObjectIdOnGrid(const std::string& objectId) const {
    return All(gridEntityObjectMatcher,
               [&](const EntityRef& entity) { return HasId(entity, objectId) && IsPlaced(entity); });
}

Entities SceneSystem::GetAllEntitiesWithObjectId(const std::string& objectId) const {
    return All(viewObjectEntityMatcher, [&](const EntityRef& entity) { return HasId(entity, objectId); });
}

Entities SceneSystem::GetAllEntitiesThatRepresentsLevel(const std::string& levelId) const {
    return GetAllEntitiesWithObjectId(dataProvider->GetLevelDetailsData(levelId)->zoneObjectId);
}

Entities SceneSystem::GetAllEntitiesInZone(const std::string& zoneLayerId) const {
    // Membership is read from the zone component alone, so entities without a view or object data
    // are included.
    return All(GameMatcher::AllOf(GameMatcher::BelongsToZone),
               [&](const EntityRef& entity) { return entity->belongsToZone().ZoneLayerId == zoneLayerId; });
}

bool SceneSystem::IsPlayerShipUnderAttack() const {
    return Lists::Any(Contexts::sharedInstance().game.GetEntities(enemyEntityMatcher), [](const EntityRef& enemy) {
        // An enemy without a target does not count, and neither does one that is fighting
        // something other than the player. One enemy aimed at the player is enough.
        const EntityRef& target = GameUtils::GetAiShipComponent(enemy)->fightTarget;
        return target && target->hasZoneObjectStats() && target->isPlayer();
    });
}

}  // namespace brinehold
