#pragma once

#include "app/base/messages/MessageBrokerService.h"
#include "app/base/pools/PoolService.h"
#include "app/base/routines/RoutineService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/IGameServices.h"
#include "platform/core/Ref.h"

namespace brinehold {

class CameraService;
class CommandSystem;
class CrewObjectLoaderSystem;
class DataProviderSystem;
class GUIService;
class GridService;
class RuntimeLevelDataService;
class SceneSystem;
class ShopItemPanelSystem;
class SpriteAtlasService;
class TILED_DataProvider;

/// The one door to the game's rules and shared services.
// TODO(commands): everything but these four services.
class GameLogic : public IGameLogic, public IGameDataProvider, public IGameServices {
public:
    GameLogic(Ref<DataProviderSystem> /*dataProvider*/, Ref<TILED_DataProvider> /*tiledData*/,
              Ref<GUIService> /*uiService*/, Ref<CameraService> /*cameraService*/, Ref<GridService> /*gridService*/,
              Ref<CommandSystem> /*commandSystem*/, Ref<SpriteAtlasService> /*atlasService*/,
              Ref<CrewObjectLoaderSystem> /*crewObjectLoader*/, Ref<ShopItemPanelSystem> /*shopItemPanelSystem*/,
              Ref<SceneSystem> /*sceneSystem*/, Ref<RuntimeLevelDataService> /*runtimeLevelDataService*/) {}

    IMessageBrokerService& MessageBrokerService() override { return messageBrokerService; }
    ICommandService& CommandService() override { return commandService; }
    IPoolService& PoolService() override { return poolService; }
    IRoutineService& RoutineService() override { return routineService; }

private:
    brinehold::MessageBrokerService messageBrokerService;
    brinehold::CommandService commandService{*this};
    brinehold::PoolService poolService;
    brinehold::RoutineService routineService;
};

}  // namespace brinehold
