#pragma once

#include "island_hud/chests/LockedChestCard.h"

namespace brinehold {

class Button;
class GUIService;
class RuntimeCurrencyDataService;
struct GameConfig;

/// The card of a selected timed chest: what it holds, the button that starts its lock, and once that runs, the time
/// left and a gem button that halves it.
class TimedLockedChestExpandedHUD : public LockedChestCard {
public:
    static constexpr char ORIGIN_SCREEN[] = "timed_locked_chest_expanded_hud";

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void OnScreen() override;
    void UpdateHUD() override;
    void Unlock();
    void OnSpeedUp();

protected:
    void Awake() override;

private:
    Child<Button> unlockButton{this, "unlockButton"};
    Child<Node> timerStoppedContainer{this, "timerStoppedContainer"};
    Child<Node> timerStartedContainer{this, "timerStartedContainer"};
    Child<Text> remainingTime{this, "remainingTime"};
    Child<Node> speedUpContainer{this, "speedUpContainer"};
    Child<Text> speedUpCost{this, "speedUpCost"};
    Child<Button> speedUpButton{this, "speedUpButton"};
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<GUIService> guiService;

    Ref<GameConfig> gameConfig;
};

}  // namespace brinehold
