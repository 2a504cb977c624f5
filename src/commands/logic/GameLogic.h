/*
 * Declares the class that joins the game's rule objects, its read-only data and its shared
 * services behind one interface. Services that exist already come in through the constructor and
 * are held by shared references, while the rule objects and a few services are created inside and
 * hidden in Owned. Rule code is reached through the logic accessors, and code that only reads can
 * use the matching provider accessors. Nearly all of it overrides IGameLogic, so most callers need
 * no knowledge of this class.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/logic/IGameLogic.h"
#include "platform/core/Ref.h"

namespace brinehold {

// Declarations are enough here because these types appear only behind references or Ref, which
// spares users of this header the full definitions.
class IFortArenaLogic;
class IOrderLogic;
class RuntimeLevelDataService;
struct TILED_Map;
struct ZoneObjectStatsData;

/// The one door to the game's rules and shared services. The container offers it as `IGameDataProvider` and as
/// `IGameServices`. It keeps no state: all of that is in the runtime records and the entities.
class GameLogic : public IGameLogic {
public:
    // The level data service is the one argument that is not kept as a member; it is passed on to
    // the zone, grid level and depot logic.
    GameLogic(Ref<brinehold::DataProviderSystem> dataProvider, Ref<TILED_DataProvider> tiledData,
              Ref<GUIService> uiService, Ref<brinehold::CameraService> cameraService,
              Ref<brinehold::GridService> gridService, Ref<brinehold::CommandSystem> commandSystem,
              Ref<SpriteAtlasService> atlasService, Ref<CrewObjectLoaderSystem> crewObjectLoader,
              Ref<brinehold::ShopItemPanelSystem> shopItemPanelSystem, Ref<brinehold::SceneSystem> sceneSystem,
              const Ref<RuntimeLevelDataService>& runtimeLevelDataService);
    ~GameLogic() override;

    IPirateLevelLogic& PirateLevelLogic() override;
    IZoneLogic& ZoneLogic() override;
    IGridLevelLogic& GridLevelLogic() override;
    IEquipmentLogic& EquipmentLogic() override;
    IDepotLogic& DepotLogic() override;
    ICrewLogic& CrewLogic() override;
    // This accessor and OrderLogic() are not overrides, so they can be called only on a GameLogic
    // itself. Through the interface, forts and orders are reachable by their data providers alone.
    IFortArenaLogic& FortArenaLogic();
    IOrderLogic& OrderLogic();

    IPirateLevelDataProvider& PirateLevelDataProvider() override;
    IZoneDataProvider& ZoneDataProvider() override;
    IGridLevelDataProvider& GridLevelDataProvider() override;
    IFortArenaDataProvider& FortArenaDataProvider() override;
    IEquipmentDataProvider& EquipmentDataProvider() override;
    IOrderDataProvider& OrderDataProvider() override;
    IDepotDataProvider& DepotDataProvider() override;
    ICrewDataProvider& CrewDataProvider() override;

    // The `brinehold::` prefix is needed wherever a method has the same name as a type. Inside the
    // class the plain DataProviderSystem names this method, so without the prefix the return type
    // would not be found as a type.
    brinehold::DataProviderSystem& DataProviderSystem() override { return *dataProvider; }
    Ref<brinehold::GameConfig> GameConfig() override;
    TILED_DataProvider& TiledDataProvider() override { return *tiledData; }

    Ref<GridObjectData> GetGridObjectData(const std::string& objectId) override;
    Ref<ZoneMapData> GetZoneMapDataByZoneAndLayer(const std::string& zoneLevelId, const std::string& layerId) override;
    std::vector<Ref<ZoneMapData>> GetZoneMapDataByZone(const std::string& zoneLevelId) override;
    Ref<LevelDetailsData> GetLevelDetailsFromZoneObjectId(const std::string& objectId) override;
    Ref<LevelDetailsData> GetLevelDetails(const std::string& id) override;
    Ref<CloudData> GetCloudData(const std::string& objectId) override;
    Ref<TiledLevelData> GetTiledLevelData(const std::string& levelId) override;
    LayerObjects GetLayerObjects(const std::string& tiledId, const std::string& layer) override;
    std::string GetObjectIdWithOrderValue(const std::string& typeId, int orderValue) override;
    std::vector<std::string> GetObjectIdsWithOrderValue(const std::string& typeId, int orderValue) override;
    // Like GetMap below, this lookup is not part of the interface and needs a GameLogic to call it
    // on.
    Ref<ZoneObjectStatsData> GetZoneObjectStats(const std::string& objectId);
    Ref<TILED_Map> GetMap(const std::string& path);

    IMessageBrokerService& MessageBrokerService() override;
    ICommandService& CommandService() override;
    IPoolService& PoolService() override;
    IRoutineService& RoutineService() override;
    ILoaderService& LoaderService() override;

    // The inline accessors dereference their Ref without a check, so the constructor has to be
    // given a real object for each of them.
    CrewObjectLoaderSystem& CrewObjectLoader() override { return *crewObjectLoader; }
    GUIService& UiService() override { return *uiService; }
    brinehold::CameraService& CameraService() override { return *cameraService; }
    brinehold::GridService& GridService() override { return *gridService; }
    SpriteAtlasService& AtlasService() override { return *atlasService; }
    brinehold::CommandSystem& CommandSystem() override { return *commandSystem; }
    brinehold::ShopItemPanelSystem& ShopItemPanelSystem() override { return *shopItemPanelSystem; }
    brinehold::SceneSystem& SceneSystem() override { return *sceneSystem; }

private:
    // Only declared here, so that the headers of the concrete logic and service classes stay out
    // of this one. Adding an object to it changes only the source file, apart from any new
    // accessor.
    struct Owned;

    const Ref<brinehold::DataProviderSystem> dataProvider;
    const Ref<TILED_DataProvider> tiledData;
    const Ref<GUIService> uiService;
    const Ref<brinehold::CameraService> cameraService;
    const Ref<brinehold::GridService> gridService;
    const Ref<brinehold::CommandSystem> commandSystem;
    const Ref<SpriteAtlasService> atlasService;
    const Ref<CrewObjectLoaderSystem> crewObjectLoader;
    const Ref<brinehold::ShopItemPanelSystem> shopItemPanelSystem;
    const Ref<brinehold::SceneSystem> sceneSystem;
    // Must stay the last member. Members are initialised in order of declaration, so the
    // references above are ready when Owned is built, and in destruction Owned goes first, while
    // those references are still held.
    const std::unique_ptr<Owned> owned;
};

}  // namespace brinehold
