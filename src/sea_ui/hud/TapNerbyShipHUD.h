#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeShipDataService;
class SceneSystem;
class SpriteAtlasService;
struct GameConfig;

/// The balloon over something adrift that the ship can take on board by a tap once it is alongside, or that says the
/// hold is full.
class TapNerbyShipHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

    Child<Node> tapContainer{this, "tapContainer"};
    Child<Node> noSpaceContainer{this, "noSpaceContainer"};
    Child<Image> icon{this, "icon"};

    Ref<GameEntity> playerShip;

protected:
    void Awake() override;

private:
    Ref<GameConfig> gameConfig;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<SpriteAtlasService> atlasService;
};

}  // namespace brinehold
