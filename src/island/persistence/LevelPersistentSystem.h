#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "app/base/values/IntVector2.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class CrewObjectLoaderSystem;
class DataProviderSystem;
class DataValidationSystem;
class DatabaseService;
class EntityFactory;
class GameEntity;
class GridLevelObjectsLoaderSystem;
class GridService;
class RewardService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class TILED_DataProvider;
class TimeService;
class ZoneLevelObjectsLoaderSystem;
struct CommandData;
struct LevelDetailsData;
struct RuntimeCrewObjectData;
struct RuntimeGridObjectData;
struct RuntimeLevelData;
struct RuntimeZoneObjectData;
struct TILED_TilesetItemProperty;

/// Writes the loaded level into its records: the island, the ship moored at it and the premium land each have their
/// own. It also builds the record of a level that the player has never seen from its map, so that things can be sent
/// there. Only a forced save reaches the disk at once.
class LevelPersistentSystem : public AwakeStateSystem, public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    /// A dragged object keeps its cells until it is dropped, so a save needs nothing from the drag events.
    void Receive(const std::string& /*eventId*/, const Ref<GameEntity>& /*value*/) override {}

    void SavePlayerCurrentLevel(bool forceSave = false);
    /// A level other than the current one is saved only when it has no record yet.
    void SaveLevel(const std::string& levelId, bool forceSave = false);
    void SaveLevelRuntimeData(const std::string& levelId, const std::vector<Ref<GameEntity>>& cells,
                              bool saveNoHiredCrew);
    void SaveZoneRuntimeData(const std::string& zoneId);
    bool CanSaveLevel(const std::string& levelId);
    void FlushDatabase();

    /// Has saves write an object that is off the grid, carried or in flight, as if it still stood on `leftCell`. That
    /// ends when it is destroyed, when a save finds it put down, or with `StopKeeping`.
    void KeepWhileDetached(const Ref<GameEntity>& entity, const Ref<GameEntity>& leftCell);
    void StopKeeping(const Ref<GameEntity>& entity);

    void SavePlayerWeapons();
    void SaveFigurehead();
    void SaveShipComponents();
    void OnSessionEnding();

    // Records of what a map holds.
    Ref<RuntimeGridObjectData> CreateRuntimeGridObjectData(
        const std::pair<IntVector2, TILED_TilesetItemProperty>& objectData);
    virtual Ref<RuntimeZoneObjectData> CreateRuntimeZoneObjectData(const std::pair<IntVector2, std::string>& objectData,
                                                                   const std::string& zoneId,
                                                                   const std::string& zoneLayerId);
    void GenerateLootForBlankGridObject(const Ref<GameEntity>& blankGridObject);
    void AssignLootForBlankGridObject(const Ref<GameEntity>& blankGridObject, const Ref<CommandData>& commandData);

    /// Off once the player has deleted their data, so that no save reaches the disk any more.
    bool enablePersistence = true;
    /// While it is set, the records of the current level are left alone.
    bool isCurrentLevelUnloaded = true;

private:
    using Entities = std::vector<Ref<GameEntity>>;

    struct DetachedObject {
        Ref<GameEntity> entity;
        Ref<GameEntity> leftCell;
    };

    static constexpr const char* LogName = "LevelPersistentSystem";

    void Awake() override;

    void SaveLoadedLevel(const LevelDetailsData& level);
    /// Returns the ship's cells.
    Entities SaveShip();
    Entities CellsOfTypes(std::initializer_list<const char*> types);
    void SaveIsland(const LevelDetailsData& island);
    std::vector<Ref<RuntimeGridObjectData>> RecordObjects(const std::string& levelId, const Entities& cells);
    /// Notes in the ship's record where a weapon or figurehead lies. One that the player does not own is destroyed.
    bool LocateOrDestroy(const Ref<GameEntity>& occupant, const std::string& levelId);
    std::vector<Ref<RuntimeCrewObjectData>> RecordCrewForHire(const std::string& levelId);
    void ForgetSettledObjects();
    Ref<RuntimeLevelData> RecordToRewrite(const std::string& levelId);

    void AddGridObjectsOfMap(RuntimeLevelData& level);
    void AddZoneObjectsOfMap(RuntimeLevelData& level);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<GridLevelObjectsLoaderSystem> gridLevelObjectsLoader;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<CrewObjectLoaderSystem> crewObjectLoaderSystem;
    Injected<DataValidationSystem> dataValidationSystem;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<RewardService> rewardService;
    Injected<CommandSystem> commandSystem;
    Injected<EntityFactory> entityFactory;
    Injected<DatabaseService> database;
    Injected<GridService> gridService;
    Injected<SceneSystem> sceneSystem;
    Injected<TimeService> timeService;

    std::vector<DetachedObject> detachedObjects;
};

}  // namespace brinehold
