#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class FactoryGUI;
class GUIService;
class PvpService;
class SceneSystem;
struct GameConfig;
struct RuntimeProfileData;

/// The marker over a rival captain's ship at sea: the rival's name, level and trophies, and the button that offers the
/// fight. Lingering beside the ship offers it too.
class OpponentZoneHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void EnterPVPBattle();

    OptionalChild<Image> leagueIcon{this, "leagueIcon"};
    Child<Image> autoEntranceBar{this, "autoEntranceBar"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> opponentName{this, "opponentName"};
    Child<Text> trophyCountText{this, "trophyCountText"};
    Child<Button> enterButton{this, "enterButton"};

    bool entering = false;
    float autoEntranceTime = 0;
    float autoEntranceSqrDistance = 0;
    /// Nothing sets it; the rival's profile is read from the ship itself.
    Ref<RuntimeProfileData> runtimeProfileData;

protected:
    void Awake() override;

private:
    Ref<GameConfig> gameConfig;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<PvpService> pvpService;
};

}  // namespace brinehold
