#pragma once

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class CameraService;

/// How far the marked target lies, shown at the end of the path drawn on the water while the target is off screen.
class MarkerPathDistanceHUD : public HUD_Object {
public:
    void UpdateHUD() override;
    /// The sea's scale: a hull a couple of world units long is a small ship of some twenty metres.
    static constexpr float MetresPerWorldUnit = 10;
    /// A distance in world units as the player reads it, whatever the player's language: "130 m", "1.2 km".
    static std::string FormatDistance(float distance);

    Child<Text> distanceText{this, "distanceText"};

protected:
    void Awake() override;

private:
    Injected<CameraService> cameraService;
};

}  // namespace brinehold
