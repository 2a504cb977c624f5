#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

/// Shows how far a patch of dead land has been healed.
class DeadLandHUD : public HUD_Object {
public:
    void UpdateHUD() override;

private:
    Child<Slider> healthImage{this, "healthImage"};
    Child<Text> amountText{this, "amountText"};
};

}  // namespace brinehold
