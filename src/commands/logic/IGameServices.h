/*
 * Gives whoever holds the game logic access to the game's services through pure virtual getters,
 * with forward declarations in place of their headers. Each getter returns a reference, so a
 * caller has no null to test for and takes over no ownership.
 */
#pragma once

namespace brinehold {

class CameraService;
class CommandSystem;
class CrewObjectLoaderSystem;
class GUIService;
class GridService;
class ICommandService;
class ILoaderService;
class IMessageBrokerService;
class IPoolService;
class IRoutineService;
class SceneSystem;
class ShopItemPanelSystem;
class SpriteAtlasService;

/// The services that screens reach through the game logic.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual IMessageBrokerService& MessageBrokerService() = 0;
    virtual ICommandService& CommandService() = 0;
    virtual IPoolService& PoolService() = 0;
    virtual IRoutineService& RoutineService() = 0;
    virtual ILoaderService& LoaderService() = 0;

    virtual CrewObjectLoaderSystem& CrewObjectLoader() = 0;
    virtual GUIService& UiService() = 0;
    // Inside the class this name now means the method, so a return type of the same name needs its
    // namespace.
    virtual brinehold::CameraService& CameraService() = 0;
    virtual brinehold::GridService& GridService() = 0;
    virtual SpriteAtlasService& AtlasService() = 0;
    virtual brinehold::CommandSystem& CommandSystem() = 0;
    virtual brinehold::ShopItemPanelSystem& ShopItemPanelSystem() = 0;
    virtual brinehold::SceneSystem& SceneSystem() = 0;
};

}  // namespace brinehold
