#pragma once

#include "entities/hud/HUD_Object.h"

namespace brinehold {

class Text;

/// The small badge over a timed chest: a lock while it waits to be started, then the time left.
class TimedLockedChestHUD : public HUD_Object {
public:
    void UpdateHUD() override;

private:
    Child<Node> timerStoppedContainer{this, "timerStoppedContainer"};
    Child<Node> timerStartedContainer{this, "timerStartedContainer"};
    Child<Text> remainingTime{this, "remainingTime"};
};

}  // namespace brinehold
