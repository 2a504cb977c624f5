#pragma once

#include <string>

#include "island/grid/CloudLevelHUDs.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class GridCloudSystem;
class ObjectSelectorHUDSystem;
class SceneSystem;

/// The banner on a group of clouds. It shows the pirate level that lifts them once that is near, and lifts them on a
/// tap once it is reached.
class CloudBannerHUD : public CloudLevelBannerHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

    /// Too early, it shows the ship instead.
    void OnConfirmButton();

private:
    void Awake() override;

    Injected<ObjectSelectorHUDSystem> objectSelectorHudSystem;
    Injected<GridCloudSystem> cloudSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<CameraService> cameraService;
};

}  // namespace brinehold
