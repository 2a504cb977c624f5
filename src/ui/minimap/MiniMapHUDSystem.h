#pragma once

#include <string>

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class GameEntity;
class Node;
class SceneSystem;

/// Keeps the radar at sea: an icon, called a navigator, for each thing of note near the player's ship.
class MiniMapHUDSystem : public AwakeStateSystem, public IExecuteSystem, public IGUIController {
public:
    MiniMapHUDSystem();

    void Initialize() override;
    void Execute() override;

    /// For a level that loads while the panel stays shown.
    void ReenableMinimap();

    void OnRefresh() override {}
    void OnAppear() override { updateMinimap = true; }
    void OnDisappear() override;
    void OnTearDown() override {}

private:
    void Awake() override;
    bool FindPlayerShip();
    void PlaceNavigator(const Ref<GameEntity>& entity, Vector3 offset);
    Handle<Node> NavigatorOf(const Ref<GameEntity>& entity);
    void CleanupNavigators(const Ref<GameEntity>& entity);

    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
    Injected<SceneSystem> sceneSystem;

    /// The asset of the icon for each type id.
    OrderedMap<std::string, std::string> navigatorConfigToDictionary;
    float showInMapSqrDistance = 0;
    OrderedMap<Ref<GameEntity>, Handle<Node>> mappedNavigators;
    Handle<Node> navigatorContainer;
    Ref<GameEntity> playerShip;
    bool updateMinimap = false;
};

}  // namespace brinehold
