#pragma once

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea/battles/FleetInvasionState.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class FleetInvasionAttackLeaderboardViewPresenter;
class FleetInvasionRewardViewPresenter;
class FleetInvasionSystem;
class FleetService;
class GUIService;
class GridService;
class MailBoxSystem;
class RuntimePlayerDataService;
struct FleetData;
class SceneSystem;

/// The fleet panel's invasion tab: the time until the invasion changes, the way into the battle, the reward bar, the
/// leaderboard, and once the invasion is over, the chest to collect.
class FleetInvasionViewPresenter : public Script, public IEventListener<FleetInvasionState> {
public:
    void Setup();
    void Receive(const std::string& eventId, const FleetInvasionState& state) override;
    /// Hands out the chest that the fleet earned: onto the island when there is room, else into the mailbox.
    void HandOutReward();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateState();
    void ShowWhetherHeWaits(const Ref<FleetData>& fleet);
    void RefreshViews();
    void Collect();

    Child<Node> activeTimerObject{this, "activeTimerObject"};
    Child<Text> activeTimerText{this, "activeTimerText"};
    Child<Node> cooldownTimerObject{this, "cooldownTimerObject"};
    Child<Text> cooldownTimerText{this, "cooldownTimerText"};
    Child<Button> battleButton{this, "battleButton"};
    /// A member who joined during the invasion reads, in place of its description, that he fights in the next one.
    Child<Node> invasionDescriptionText{this, "invasionDescriptionText"};
    Child<Text> waitForTheNextText{this, "waitForTheNextText"};
    Child<Node> inactiveButtonObject{this, "inactiveButtonObject"};
    Child<Node> collectButtonContainer{this, "collectButtonContainer"};
    Child<Button> collectButton{this, "collectButton"};
    Child<FleetInvasionRewardViewPresenter> rewardView{this, "rewardView"};
    Child<FleetInvasionAttackLeaderboardViewPresenter> leaderboardView{this, "leaderboardView"};
    Injected<FleetService> fleetService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<GridService> gridService;
    Injected<CommandSystem> commandSystem;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
