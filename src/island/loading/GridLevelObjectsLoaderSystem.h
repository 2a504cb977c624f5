#pragma once

#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "commands/dispatch/CommandCallback.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataPatcherMissingBuildings;
class DataProviderSystem;
class EntityFactory;
class GameBackgroundCalculator;
class GameEntity;
class GridService;
class LevelPersistentSystem;
class RuntimeLevelDataService;
class RuntimeShipDataService;
class SceneSystem;
class SpriteAtlasService;
class TILED_DataProvider;
class TimeService;
struct CommandData;
struct LevelDetailsData;
struct RuntimeGridObjectData;
struct RuntimeLevelData;

/// Fills a grid with its objects: from the map on the first visit, and afterwards from the level's record, brought
/// forward by the time away. It also changes islands that are not loaded, by working on their records.
class GridLevelObjectsLoaderSystem {
public:
    /// `offset` is the shift of a grid that was added beside the main one.
    void SpawnGridObjects(const std::string& levelId, IntVector2 offset = {});
    void SpawnGridObjects(const Ref<LevelDetailsData>& levelDetails, IntVector2 offset = {});
    /// Rebuilds one object that was saved `elapseTime` seconds ago. A failure is reported, and nothing is called back.
    void SpawnRuntimeGridObject(const Ref<RuntimeGridObjectData>& runtimeGridObject, const Ref<GameEntity>& cell,
                                double elapseTime, Action<const Ref<GameEntity>&> callback = {});
    /// Spawns the map's ship if the grid has none.
    void PerformShipValidation(const Ref<LevelDetailsData>& levelDetails, IntVector2 offset = {});
    Ref<RuntimeGridObjectData> BuildRuntimeGridObjectData(const Ref<GameEntity>& occupant,
                                                          bool ignoreFortTimer = false);

    // Levels that are not loaded.
    bool DidAnyTimerCompleteForLevel(const std::string& levelId);
    /// The object will appear beside `nearbyObject`, or else beside a random one. Returns whether the level took it.
    bool AddObjectInIsland(const std::string& objectId, int objectLevel, const std::string& levelId,
                           const std::string& nearbyObject = {});
    bool HasIslandFreeSpace(const std::string& levelId);
    /// Takes the earlier types and the later objects first, and at least one.
    void RemoveObjectOfType(const std::string& levelId, const std::vector<std::string>& objectTypes, int amount);

private:
    void SpawnFromMap(const std::string& levelId, IntVector2 offset);
    void SpawnFromRecord(const std::string& levelId, const RuntimeLevelData& level, IntVector2 offset);
    void SpawnAt(const Ref<CommandData>& command, IntVector2 position, IntVector2 offset,
                 const CommandAction& callback = {});
    void EnterInShipRecord(const Ref<GameEntity>& entity);
    void ShowActiveFigurehead(const RuntimeLevelData& level);
    void SpawnCollectedObjects();
    double SecondsSinceSave(const RuntimeLevelData& level);
    IntVector2 PickCell(const RuntimeLevelData& level, const std::string& levelId, const std::string& nearbyObject);
    int CellsCoveredBy(const RuntimeGridObjectData& record);

    Injected<DataPatcherMissingBuildings> dataPatcherMissingBuildings;
    Injected<GameBackgroundCalculator> gameBackgroundCalculator;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<LevelPersistentSystem> levelPersistent;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    Injected<EntityFactory> entityFactory;
    Injected<SceneSystem> sceneSystem;
    Injected<GridService> gridService;
    Injected<SpriteAtlasService> atlasService;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
