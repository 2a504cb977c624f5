#pragma once

#include <cstdint>

#include "app/base/events/IEventListener.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class FleetInvasionBattleService;
class FleetInvasionBattleSystem;
class FleetInvasionSystem;
class FleetService;
class FactoryGUI;
class GUIService;

/// The battle HUD of an invasion: time left, score, the wave and the enemies still afloat, the wave banners, and
/// the ways to surrender or to read the icons.
class FleetInvasionHudViewPresenter : public PanelPresenter, public IEventListener<> {
public:
    static constexpr float WAVE_START_SECONDS = 3;
    static constexpr float WAVE_COMPLETE_SECONDS = 6.2F;

    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override;
    void Receive(const std::string& eventId) override;

private:
    void Awake() override;
    void Update() override;
    void ShowFigures();
    void Surrender();

    Child<Text> timerText{this, "timerText"};
    Child<Text> waveCounterText{this, "waveCounterText"};
    Child<Node> waveStartObject{this, "waveStartObject"};
    Child<Text> waveStartText{this, "waveStartText"};
    Child<Node> waveCompleteObject{this, "waveCompleteObject"};
    Child<Text> waveCompleteText{this, "waveCompleteText"};
    Child<Node> lastWaveObject{this, "lastWaveObject"};
    Child<Text> scoreText{this, "scoreText"};
    Child<Text> enemyCounterText{this, "enemyCounterText"};
    Child<Button> surrenderButton{this, "surrenderButton"};
    Child<Button> iconLegendButton{this, "iconLegendButton"};
    Injected<FleetInvasionBattleService> battleService;
    Injected<FleetInvasionBattleSystem> battleSystem;
    Injected<GUIService> guiService;
    Lifetime shown;
    bool isShown = false;
};

/// The invasion's place on the zone map: its time left, and a way in while it lasts.
class FleetInvasionZoneMapIconViewPresenter : public Script {
private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool IsRunning() const;

    Child<Text> invasionText{this, "invasionText"};
    Child<Text> timerText{this, "timerText"};
    Child<Button> button{this, "button"};
    Injected<FleetService> fleetService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGUI;
    std::int64_t resetTime = 0;
};

}  // namespace brinehold
