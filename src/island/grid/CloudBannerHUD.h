#pragma once

#include <string>

#include "app/base/events/EventDispatcherService.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class GridCloudSystem;
class IGameServices;
class ObjectSelectorHUDSystem;
class RuntimeProgressionDataService;
class SceneSystem;
class Text;
struct ToggleCloudBannerHudTutorialEvent;

/// The banner on a group of clouds. It shows the pirate level that lifts them once that is near, and lifts them on a
/// tap once it is reached.
class CloudBannerHUD : public HUD_Object, public IEventListener<int> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& eventId, const int& value) override;

    void UpdateLockState();
    /// Too early, it shows the ship instead.
    void OnConfirmButton();
    void OnToggleCloudBannerHudTutorialEvent(const ToggleCloudBannerHudTutorialEvent& e);

private:
    void Awake() override;
    bool IsOnCloud() const;
    int LevelsToGo() const;

    Child<Node> locked{this, "locked"};
    Child<Node> unlocked{this, "unlocked"};
    Child<Text> requiredLevel{this, "requiredLevel"};
    Child<Button> confirmButton{this, "confirmButton"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHudSystem;
    Injected<GridCloudSystem> cloudSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<IGameServices> services;
};

}  // namespace brinehold
