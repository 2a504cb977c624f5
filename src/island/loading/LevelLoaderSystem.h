#pragma once

#include <string>

#include "island/loading/LevelLoaderBase.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class CrewObjectLoaderSystem;
class EntityFactory;
class GridLevelObjectsLoaderSystem;
class IGameDataProvider;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class ShipPartObjectLoader;
class TILED_DataProvider;
class ZoneLevelObjectsLoaderSystem;
enum class GridAnchor;
struct GridSettings;
struct RuntimeShipData;

/// Takes the player from one level to the next: saves and clears the old one, builds the new one from its map and its
/// record, and sets the camera and the systems that its kind needs.
class LevelLoaderSystem : public LevelLoaderBase, public IInitializeSystem {
public:
    void Initialize() override {}

    void LoadLevel(std::string levelId) override;
    void UnloadAndSaveLevel(bool save) override;
    /// Clears the level without saving or reporting anything.
    void UnloadLevel();

    void UpdateSystemsForLevel(const Ref<LevelDetailsData>& levelDetails);
    /// The kind of level, as analytics names it.
    std::string GetBILevelType(const Ref<LevelDetailsData>& levelDetails);

    // The steps of `LoadLevel`.
    void TryLoadGridLevel(const Ref<LevelDetailsData>& levelDetails);
    void TryLoadShipGridLevelInIsland(const Ref<LevelDetailsData>& levelDetails);
    void TryLoadZoneObjects(const Ref<LevelDetailsData>& levelDetails);
    void TryLoadSkirmishObjects(const Ref<LevelDetailsData>& levelDetails);
    void TryLoadPremiumLevelInIsland(const Ref<LevelDetailsData>& levelDetails);
    void SetupCameraAndAudio(const Ref<LevelDetailsData>& levelDetails);
    /// Turns the island's wild plants into ones that regrow.
    void EnableRawResources();
    void NotifyTutorial(const Ref<LevelDetailsData>& levelDetails);

    void TrackLevelStartEvent(const std::string& type);
    void TrackLevelExitEvent(const std::string& type, const Ref<LevelDetailsData>& levelDetails,
                             const Ref<RuntimeShipData>& shipData, RuntimeShipDataService& shipDataService);

private:
    /// Throws for a damaged map before anything has changed: a level with cells missing would be saved without their
    /// objects.
    void CheckMaps(const LevelDetailsData& level);
    void CheckMap(const std::string& levelId);
    void FitOutShip();
    void EnterZone(const LevelDetailsData& zone);
    /// Returns what is to be done once the island has loaded.
    Action<> EnterIsland(const Ref<LevelDetailsData>& island);
    void TryClaimIsland(const std::string& levelId);
    void AddLevelToGrid(const std::string& levelId, const LevelDetailsData& island, GridAnchor anchor);
    const GridSettings& GridSettingsOf(const LevelDetailsData& level);
    void Announce(const LevelDetailsData& level);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<GridLevelObjectsLoaderSystem> gridLevelObjectsLoader;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Injected<CrewObjectLoaderSystem> crewObjectLoader;
    Injected<ShipPartObjectLoader> shipPartObjectLoader;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<SceneSystem> sceneSystem;
    Injected<IGameDataProvider> gameDataProvider;
};

}  // namespace brinehold
