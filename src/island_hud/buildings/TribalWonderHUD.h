#pragma once

#include <string>
#include <vector>

#include "island_hud/orders/OrderListExpandHUD.h"

namespace brinehold {

class QuestRewardViewPresenter;
class RewardService;
class RuntimePlayerDataService;
class TimedCommandSystem;

/// The card of a selected tribal wonder: while it is being built, its order; once built, what it gives, the time
/// until its next gift, and the button that brings the gift out as a crate.
class TribalWonderHUD : public OrderListExpandHUD {
public:
    void UpdateHUD() override;
    void UpdateOrderComponents() override;
    void OnCollect();

protected:
    void Awake() override;
    void DisableAllComponents(bool disableHints) override;

private:
    void ShowRewards();
    void RemoveRewards();
    void OnCrateSpawned(const Ref<GameEntity>& wonder, const Ref<GameEntity>& crate);

    Child<Text> levelText{this, "levelText"};
    Child<Node> maxLevelSceneObject{this, "maxLevelSceneObject"};
    Child<Node> rewardsSceneObject{this, "rewardsSceneObject"};
    Child<Node> progressStateSceneObject{this, "progressStateSceneObject"};
    Child<Text> timerText{this, "timerText"};
    Child<Node> collectStateSceneObject{this, "collectStateSceneObject"};
    Child<Button> collectButton{this, "collectButton"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TimedCommandSystem> timedCommandSystem;
    Injected<RewardService> rewardService;

    std::vector<Handle<QuestRewardViewPresenter>> questRewardViewPresenters;
};

}  // namespace brinehold
