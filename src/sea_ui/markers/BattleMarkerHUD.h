#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/markers/MarkerEntry.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GUIService;
class SceneSystem;
struct GameConfig;

/// What the markers over battles at sea share: a skirmish, a rival captain, the fleet's invasion gate. Each has an
/// enter button that works within the skirmish range, and looks switched off beyond it, and a gauge that fills while
/// the ship lingers beside the target with it on the left, up to the skirmish bound, and then enters by itself.
class BattleMarkerHUD : public HUD_Object {
public:
    /// Opens the target's screen, when the ship may enter.
    virtual void Enter() = 0;

    Child<Image> autoEntranceBar{this, "autoEntranceBar"};
    Child<Button> enterButton{this, "enterButton"};
    Child<Image> enterFill{this, "enterButton"};

    bool entering = false;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;

protected:
    void Awake() override;
    /// Empties the gauge; a `Setup` calls it.
    void ResetGauge();
    /// Runs the gauge for one frame; when it fills, reports `hudName` to analytics and enters.
    void Linger(const Ref<GameEntity>& ship, const std::string& hudName);
    /// The ship is within reach of the target and not under attack; a refusal says why at the button.
    bool MayEnter();

    ReachLook reach;
    Ref<GameConfig> gameConfig;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
};

}  // namespace brinehold
