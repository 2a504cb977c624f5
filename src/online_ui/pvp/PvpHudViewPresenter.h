#pragma once

#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class GUIService;
class PvpBattleSystem;
class PvpService;
class RuntimePlayerDataService;

/// The HUD of a live PvP battle: both captains' names, the time left, the white flag and the legend of the icons.
class PvpHudViewPresenter : public PanelPresenter {
public:
    void OnRefresh() override;
    void OnAppear() override;
    void OnTearDown() override;

private:
    void Awake() override;
    void Update() override;
    void Surrender();

    Child<Text> timerText{this, "timerText"};
    Child<Text> playerNameText{this, "playerNameText"};
    Child<Text> opponentNameText{this, "opponentNameText"};
    Child<Button> surrenderButton{this, "surrenderButton"};
    Child<Button> iconLegendButton{this, "iconLegendButton"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<PvpBattleSystem> pvpBattleSystem;
    Injected<PvpService> pvpService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
