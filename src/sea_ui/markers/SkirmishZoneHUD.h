#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GUIService;
class SceneSystem;
class SpriteAtlasService;
struct GameConfig;
struct SkirmishData;

/// The marker over a battle waiting at sea, with its sign and the button that offers it. Lingering beside it with it
/// on the left offers it too.
class SkirmishZoneHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void EnterSkirmish();

    Child<Image> hudIcon{this, "hudIcon"};
    Child<Image> autoEntranceBar{this, "autoEntranceBar"};
    Child<Button> enterButton{this, "enterButton"};

    Ref<SkirmishData> skirmishData;
    bool entering = false;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;

protected:
    void Awake() override;

private:
    Ref<GameConfig> gameConfig;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
