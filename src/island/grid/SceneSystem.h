#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class Node;

/// Finds entities of the loaded level, oldest first. Only entities with a view are found by an id, and "on the grid"
/// means standing on a cell.
class SceneSystem {
public:
    using Entities = std::vector<Ref<GameEntity>>;
    using Ids = std::vector<std::string>;

    Ref<GameEntity> GetEntityWithView(const Handle<Node>& viewObject) const;
    Ref<GameEntity> GetEntityWithObjectId(const std::string& objectId, const Entities& ignore = {}) const;
    Ref<GameEntity> GetEntityWithObjectId(const Ids& objectIds, const Entities& ignore = {}) const;
    Ref<GameEntity> GetEntityWithObjectIdOnGrid(const std::string& objectId, const Entities& ignore = {}) const;
    Ref<GameEntity> GetEntityWithObjectIdOnGrid(const std::string& objectId, const std::string& cellTypeId,
                                                const Entities& ignore) const;
    Ref<GameEntity> GetEntityWithObjectIdOnGrid(const Ids& objectIds, const Entities& ignore = {}) const;
    Ref<GameEntity> GetEntityWithTypeId(const std::string& typeId) const;
    /// Unlike the other grid queries, this also finds an object that has been lifted off its cell.
    Ref<GameEntity> GetEntityWithTypeIdOnGrid(const std::string& typeId) const;
    Ref<GameEntity> GetEntityWithTypeAndLevel(const std::string& typeId, int level) const;
    Ref<GameEntity> GetEntityWithUniqueId(std::uint64_t uniqueId) const;
    Ref<GameEntity> GetCrewMemberWithUniqueId(std::uint64_t uniqueId) const;
    /// An island's object at sea.
    Ref<GameEntity> GetEntityThatRepresentsLevel(const std::string& levelId) const;
    Ref<GameEntity> GetPlayerShip() const;
    Ref<GameEntity> GetCloudEntityWithView(const Handle<Node>& view) const;

    Entities GetAllEntitiesWithType(const std::string& typeId) const;
    Entities GetAllEntitiesWithTypeOnGrid(const std::string& typeId) const;
    Entities GetAllEntitiesWithObjectIdsOnGrid(const Ids& objectIds) const;
    Entities GetAllEntitiesWithObjectIdOnGrid(const std::string& objectId) const;
    Entities GetAllEntitiesWithObjectId(const std::string& objectId) const;
    Entities GetAllEntitiesThatRepresentsLevel(const std::string& levelId) const;
    Entities GetAllEntitiesInZone(const std::string& zoneLayerId) const;

    bool IsPlayerShipUnderAttack() const;

private:
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
