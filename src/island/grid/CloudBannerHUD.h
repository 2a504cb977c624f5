#pragma once

#include <string>

#include "island/grid/CloudLevelHUDs.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class GridCloudSystem;
class Image;
class ObjectSelectorHUDSystem;
class SceneSystem;

/// The marker on a group of clouds. It shows the pirate level that lifts them once that is near, and lifts them on a
/// tap once it is reached. Of the markers on the level, the group that lifts next glows, in green once it may be
/// lifted; the others that may be lifted stay blue, so that one stands out however many wait.
class CloudBannerHUD : public CloudLevelBannerHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void UpdateLockState() override;

    /// Whether no group that carries this marker lifts at a lower level than this one.
    bool LiftsNext() const;

    /// Too early, it shows the ship instead.
    void OnConfirmButton();

private:
    void Awake() override;
    void ShowWhetherNext();

    Child<Node> standsOut{this, "standsOut"};
    Child<Image> plate{this, "unlocked"};
    bool showsNext = false;

    Injected<ObjectSelectorHUDSystem> objectSelectorHudSystem;
    Injected<GridCloudSystem> cloudSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<CameraService> cameraService;
};

}  // namespace brinehold
