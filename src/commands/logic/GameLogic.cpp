/*
 * Builds the rule objects and shared services of the game and hands out references to them, while
 * lookups of static data and maps go on to the providers passed in. The objects made here live
 * together in Owned, and several of them get a reference back to this GameLogic so that they can
 * reach each other through it. That makes construction order matter: the passed-in services are
 * stored first and Owned is built last. Callers receive references that stay valid only as long as
 * the GameLogic does.
 */
#include "commands/logic/GameLogic.h"

#include <utility>

#include "app/base/messages/MessageBrokerService.h"
#include "app/base/pools/PoolService.h"
#include "app/base/routines/RoutineService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/crew/CrewLogic.h"
#include "commands/logic/depots/DepotLogic.h"
#include "commands/logic/levels/FortArenaLogic.h"
#include "commands/logic/levels/GridLevelLogic.h"
#include "commands/logic/levels/ZoneLogic.h"
#include "commands/logic/pirate_level/PirateLevelLogic.h"
#include "commands/logic/upgrades/EquipmentLogic.h"
#include "commands/logic/upgrades/OrderLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/travel/LoaderService.h"

namespace brinehold {

/// What the game logic makes for itself.
struct GameLogic::Owned {
    // These objects receive `game` while GameLogic's own constructor is still running and its
    // `owned` pointer is not yet set. Their constructors may keep the reference, but must not call
    // an accessor that goes through `owned`, such as DepotLogic() or CommandService().
    Owned(IGameLogic& game, const Ref<RuntimeLevelDataService>& levels)
        : commandService(game),
          loaderService(game),
          zoneLogic(game, levels),
          gridLevelLogic(game, levels),
          fortArenaLogic(game),
          depotLogic(game, levels),
          crewLogic(game) {}

    // The namespace prefix is required because Owned is nested in GameLogic, where the plain name
    // MessageBrokerService means the accessor method and not the class. Members are built in this
    // order and destroyed in reverse, so the services up to loaderService outlive the rule objects
    // below them.
    brinehold::MessageBrokerService messageBrokerService;
    brinehold::CommandService commandService;
    brinehold::PoolService poolService;
    brinehold::RoutineService routineService;
    brinehold::LoaderService loaderService;

    brinehold::PirateLevelLogic pirateLevelLogic;
    brinehold::ZoneLogic zoneLogic;
    brinehold::GridLevelLogic gridLevelLogic;
    brinehold::FortArenaLogic fortArenaLogic;
    brinehold::EquipmentLogic equipmentLogic;
    brinehold::OrderLogic orderLogic;
    brinehold::DepotLogic depotLogic;
    brinehold::CrewLogic crewLogic;
};

// The parameters share the names of the members, so each std::move empties the parameter, and any
// code added to the body would see those emptied parameters under the plain names. `owned` is
// initialised last because it is declared last in the class; the objects in it can therefore
// already reach the data provider, the grid and the other passed-in services.
GameLogic::GameLogic(Ref<brinehold::DataProviderSystem> dataProvider, Ref<TILED_DataProvider> tiledData,
                     Ref<GUIService> uiService, Ref<brinehold::CameraService> cameraService,
                     Ref<brinehold::GridService> gridService, Ref<brinehold::CommandSystem> commandSystem,
                     Ref<SpriteAtlasService> atlasService, Ref<CrewObjectLoaderSystem> crewObjectLoader,
                     Ref<brinehold::ShopItemPanelSystem> shopItemPanelSystem, Ref<brinehold::SceneSystem> sceneSystem,
                     const Ref<RuntimeLevelDataService>& runtimeLevelDataService)
    : dataProvider(std::move(dataProvider)),
      tiledData(std::move(tiledData)),
      uiService(std::move(uiService)),
      cameraService(std::move(cameraService)),
      gridService(std::move(gridService)),
      commandSystem(std::move(commandSystem)),
      atlasService(std::move(atlasService)),
      crewObjectLoader(std::move(crewObjectLoader)),
      shopItemPanelSystem(std::move(shopItemPanelSystem)),
      sceneSystem(std::move(sceneSystem)),
      owned(std::make_unique<Owned>(*this, runtimeLevelDataService)) {}

// Defined here, where Owned is a complete type, because the unique_ptr must be able to delete it.
// A default in the header would not compile wherever Owned is only declared.
GameLogic::~GameLogic() = default;

IPirateLevelLogic& GameLogic::PirateLevelLogic() {
    return owned->pirateLevelLogic;
}

IZoneLogic& GameLogic::ZoneLogic() {
    return owned->zoneLogic;
}

IGridLevelLogic& GameLogic::GridLevelLogic() {
    return owned->gridLevelLogic;
}

IEquipmentLogic& GameLogic::EquipmentLogic() {
    return owned->equipmentLogic;
}

IDepotLogic& GameLogic::DepotLogic() {
    return owned->depotLogic;
}

ICrewLogic& GameLogic::CrewLogic() {
    return owned->crewLogic;
}

IFortArenaLogic& GameLogic::FortArenaLogic() {
    return owned->fortArenaLogic;
}

IOrderLogic& GameLogic::OrderLogic() {
    return owned->orderLogic;
}

// Returns the same object as PirateLevelLogic(), seen through its read-only side. The other
// provider accessors below pair up with their logic accessors in the same way, so a change made
// through one is visible through the other.
IPirateLevelDataProvider& GameLogic::PirateLevelDataProvider() {
    return owned->pirateLevelLogic;
}

IZoneDataProvider& GameLogic::ZoneDataProvider() {
    return owned->zoneLogic;
}

IGridLevelDataProvider& GameLogic::GridLevelDataProvider() {
    return owned->gridLevelLogic;
}

IFortArenaDataProvider& GameLogic::FortArenaDataProvider() {
    return owned->fortArenaLogic;
}

IEquipmentDataProvider& GameLogic::EquipmentDataProvider() {
    return owned->equipmentLogic;
}

IOrderDataProvider& GameLogic::OrderDataProvider() {
    return owned->orderLogic;
}

IDepotDataProvider& GameLogic::DepotDataProvider() {
    return owned->depotLogic;
}

ICrewDataProvider& GameLogic::CrewDataProvider() {
    return owned->crewLogic;
}

IMessageBrokerService& GameLogic::MessageBrokerService() {
    return owned->messageBrokerService;
}

ICommandService& GameLogic::CommandService() {
    return owned->commandService;
}

IPoolService& GameLogic::PoolService() {
    return owned->poolService;
}

IRoutineService& GameLogic::RoutineService() {
    return owned->routineService;
}

ILoaderService& GameLogic::LoaderService() {
    return owned->loaderService;
}

// The return type stands before `GameLogic::`, outside the class scope, so GameConfig still means
// the struct here and needs no prefix as it does in the header.
Ref<GameConfig> GameLogic::GameConfig() {
    return dataProvider->GetGameConfig();
}

Ref<GridObjectData> GameLogic::GetGridObjectData(const std::string& objectId) {
    return dataProvider->GetGridObjectData(objectId);
}

Ref<ZoneMapData> GameLogic::GetZoneMapDataByZoneAndLayer(const std::string& zoneLevelId, const std::string& layerId) {
    return dataProvider->GetZoneMapDataByZoneAndLayer(zoneLevelId, layerId);
}

std::vector<Ref<ZoneMapData>> GameLogic::GetZoneMapDataByZone(const std::string& zoneLevelId) {
    return dataProvider->GetZoneMapDataByZone(zoneLevelId);
}

Ref<LevelDetailsData> GameLogic::GetLevelDetailsFromZoneObjectId(const std::string& objectId) {
    return dataProvider->GetLevelDetailsFromZoneObjectId(objectId);
}

Ref<LevelDetailsData> GameLogic::GetLevelDetails(const std::string& id) {
    return dataProvider->GetLevelDetailsData(id);
}

Ref<CloudData> GameLogic::GetCloudData(const std::string& objectId) {
    return dataProvider->GetCloudData(objectId);
}

// Map content comes from the tiled data provider, as in GetLayerObjects and GetMap; the other
// lookups here go to the general data provider.
Ref<TiledLevelData> GameLogic::GetTiledLevelData(const std::string& levelId) {
    return tiledData->GetGridObjects(levelId);
}

// LayerObjects is an alias inherited from IGameDataProvider, so it has to be qualified in the
// return type, while the parameters after the method's name could use it bare.
GameLogic::LayerObjects GameLogic::GetLayerObjects(const std::string& tiledId, const std::string& layer) {
    return tiledData->GetLayerObjects(tiledId, layer);
}

std::string GameLogic::GetObjectIdWithOrderValue(const std::string& typeId, int orderValue) {
    return dataProvider->GetObjectIdWithOrderValue(typeId, orderValue);
}

std::vector<std::string> GameLogic::GetObjectIdsWithOrderValue(const std::string& typeId, int orderValue) {
    return dataProvider->GetObjectIdsWithOrderValue(typeId, orderValue);
}

Ref<ZoneObjectStatsData> GameLogic::GetZoneObjectStats(const std::string& objectId) {
    return dataProvider->GetZoneObjectStatsData(objectId);
}

Ref<TILED_Map> GameLogic::GetMap(const std::string& path) {
    return tiledData->GetMap(path);
}

}  // namespace brinehold
