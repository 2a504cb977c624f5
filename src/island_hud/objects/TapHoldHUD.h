#pragma once

#include "entities/hud/HUD_Object.h"

namespace brinehold {

class Image;

/// The ring that fills while the player presses an object.
class TapHoldHUD : public HUD_Object {
public:
    void SetFillPercentage(float percentage);

private:
    Child<Image> fillImage{this, "fillImage"};
};

}  // namespace brinehold
