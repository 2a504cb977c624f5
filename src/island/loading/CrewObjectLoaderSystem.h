#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class CrewControlSystem;
class CrewService;
class DataProviderSystem;
class DatabaseService;
class GameEntity;
class RuntimeCrewDataService;
class RuntimeLevelDataService;
class SceneSystem;
class TILED_DataProvider;
struct LevelDetailsData;
struct RuntimeCrewObjectData;
struct RuntimePlayerCrewMemberData;

/// Puts pirates into a level: the castaways of an island, the ship's crew, and those who wait at the tavern.
class CrewObjectLoaderSystem {
public:
    using Members = std::vector<Ref<RuntimePlayerCrewMemberData>>;

    /// New pirates from the map on the first visit; afterwards those of the record who are still for hire.
    void SpawnCrewMembersOnGrid(const Ref<LevelDetailsData>& levelDetails);
    void SpawnCrewMembersOnShip();
    /// Those of them who serve on board.
    void SpawnCrewMembersOnShip(const Members& crewMembers);
    /// Unless the pirate is in the level already.
    void SpawnCrewMemberOnShip(const Ref<RuntimePlayerCrewMemberData>& playerCrewMember);
    /// Everyone whom the player has met and not hired.
    void SpawnCrewMembersAtTavern();

    void RemoveCrewMembersFromLevel(const Members& crewMembers);
    void RemoveCrewMemberFromLevel(const Ref<RuntimePlayerCrewMemberData>& playerCrewMember);

    Ref<RuntimeCrewObjectData> BuildCrewObjectData(const Ref<GameEntity>& entity);
    /// From a map's cell and crew id. Its position is that cell, and not a point of the world.
    Ref<RuntimeCrewObjectData> BuildCrewObjectData(const std::pair<IntVector2, std::string>& crewObject);

private:
    void SpawnCrewOfMap(const std::string& levelId);
    void SpawnAtShip(const RuntimePlayerCrewMemberData& member);

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    Injected<DatabaseService> database;
    Injected<SceneSystem> sceneSystem;
    Injected<CrewControlSystem> crewControlSystem;
    Injected<CrewService> crewService;
};

}  // namespace brinehold
