#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Node.h"
#include "platform/scene/Script.h"

namespace brinehold {

struct GameConfig;

/// The thumb joystick on the screen while the ship is steered.
// TODO(sea_ui): the base, the knob and the arrows; for now it only shows and hides its view.
class JoystickHUD : public Script {
public:
    void InitialiseJoystick(const Ref<GameConfig>& /*gameConfig*/) {}
    void Enable() { Show(true); }
    void Disable() { Show(false); }
    void UpdatePos(Vector3 /*joystickCenterPos*/, Vector3 /*joystickFingerPos*/) {}

private:
    /// The root stays active: a pooled view is free exactly when it is not.
    void Show(bool shown);
};

}  // namespace brinehold
