/*
 * Declares the countdown HUD, which gets its details from a factory at Setup and leaves the timer
 * and the purchase to an injected helper.
 */
#pragma once

#include <string>

#include "data/records/enums/SpeedUpType.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class SpeedUpTypeDetails;
class SpeedUpTypeDetailsFactory;
class SpeedUpTypeHelper;
class Text;

/// An object's countdown, with the button that ends it for gems.
class TimerHUD : public HUD_Object {
public:
    // Selects which details the factory creates for this HUD.
    static constexpr SpeedUpType SPEED_UP_TYPE = SpeedUpType::ForceComplete;
    // Passed to the helper with a speed-up to tell it where the request came from.
    static constexpr char ORIGIN_SCREEN[] = "timer_hud";

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    void OnSpeedUp();

private:
    void Awake() override;

    Child<Text> timerText{this, "timerText"};
    Child<Text> speedUpCost{this, "speedUpCost"};
    Child<Node> speedUpContainer{this, "speedUpContainer"};
    Child<Button> speedUpButton{this, "speedUpButton"};
    Injected<SpeedUpTypeDetailsFactory> speedUpTypeDetailsFactory;
    Injected<SpeedUpTypeHelper> speedUpTypeHelper;
    Injected<DataProviderSystem> dataProvider;

    // Null until the first Setup and replaced by each later one, so UpdateHUD and OnSpeedUp must
    // not run before it.
    Ref<SpeedUpTypeDetails> speedUpTypeDetails;
};

}  // namespace brinehold
