#pragma once

#include <string>

#include "platform/async/Routine.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;
class LevelLoaderSystem;
class NumberCounter;
class PvpService;
class RuntimePlayerDataService;
class SceneSystem;
struct FleetData;

/// The tally after an attempt at a fleet invasion: the points won, the player's best, the fleet's total, which counts
/// up to include the new points when they beat the player's best, and the fleet's best attacker.
class FleetInvasionResultsViewPresenter : public Script {
public:
    static constexpr float COUNT_UP_DELAY_SECONDS = 5;

    void Setup(int latestScore, Ref<FleetData> fleetData, int previousScore);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnConfirm();
    Routine CountUpLater(int total);

    Child<Button> confirmButton{this, "confirmButton"};
    Child<Text> ownScoreText{this, "ownScoreText"};
    Child<Text> ownTotalText{this, "ownTotalText"};
    Child<Text> fleetTotalText{this, "fleetTotalText"};
    Child<NumberCounter> fleetTotalCounter{this, "fleetTotalText"};
    Child<Text> bestAttackerText{this, "bestAttackerText"};
    Child<Node> highScoreObject{this, "highScoreObject"};
    Child<Node> noHighScoreObject{this, "noHighScoreObject"};
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<SceneSystem> sceneSystem;
    RoutineHandle countUp;
    /// Each set-up's own requests; an answer for an earlier one is dropped.
    Lifetime requests;
};

}  // namespace brinehold
