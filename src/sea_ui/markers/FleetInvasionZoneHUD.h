#pragma once

#include <cstdint>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class FleetInvasionSystem;
class FleetService;
class GUIService;
class SceneSystem;
struct GameConfig;

/// The marker over the gate of the fleet's invasion: how long the invasion lasts, and the button that joins it while it
/// is on. Lingering beside the gate with it on the left joins too.
class FleetInvasionZoneHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void EnterFleetInvasion();

    Child<Text> timerText{this, "timerText"};
    Child<Image> autoEntranceBar{this, "autoEntranceBar"};
    Child<Button> enterButton{this, "enterButton"};

    bool entering = false;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;
    std::int64_t invasionResetTime = 0;

protected:
    void Awake() override;

private:
    bool InvasionOn() const;

    Ref<GameConfig> gameConfig;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<FleetService> fleetService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
};

}  // namespace brinehold
