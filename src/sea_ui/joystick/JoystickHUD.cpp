/*
 * Draws a steering drag that is worked out elsewhere. InitialiseJoystick stores the switch and
 * sizes the base and knob; UpdatePos then moves them and turns the arrows, reading the stored
 * switch to decide how much to draw.
 */
#include "sea_ui/joystick/JoystickHUD.h"

#include <cmath>

#include "data/records/config/GameConfig.h"
#include "platform/core/Maths.h"

namespace brinehold {

REGISTER_SCRIPT(JoystickHUD);

void JoystickHUD::InitialiseJoystick(const Ref<GameConfig>& gameConfig) {
    showJoystick = gameConfig->showJoystick;
    joystickBase->GetNode().SetActive(showJoystick);
    joystickFinger->GetNode().SetActive(showJoystick);
    // While switched off, the sizes are not applied; switching on takes another call of this
    // method, which shows the elements and sizes them together.
    if (!showJoystick) {
        return;
    }
    SetJoystickSize(*joystickBase, gameConfig->joystickRadius);
    SetJoystickSize(*joystickFinger, gameConfig->joystickFingerRadius);
}

void JoystickHUD::SetJoystickSize(RectTransform& joystick, float backgroundRadius) {
    joystick.SetSize(Vector2{backgroundRadius, backgroundRadius});
}

void JoystickHUD::UpdatePos(Vector3 joystickCenterPos, Vector3 joystickFingerPos) {
    const float angle = GetDirectionAngle(joystickCenterPos, joystickFingerPos);
    // The arrows turn even when the base and knob are switched off: they alone show the heading then.
    shipForwardArrows->GetNode().SetLocalEulerAngles(Vector3{0, 0, angle});
    if (!showJoystick) {
        return;
    }
    joystickBase->GetNode().SetPosition(joystickCenterPos);
    joystickFinger->GetNode().SetPosition(joystickFingerPos);
    joystickFinger->GetNode().SetLocalEulerAngles(Vector3{0, 0, angle});
}

float JoystickHUD::GetDirectionAngle(Vector3 startPosition, Vector3 endPosition) {
    // A finger straight above the centre gives 90, one straight to the left 180. When both points
    // coincide atan2 gives 0, so the arrows turn to the right.
    return std::atan2(endPosition.y - startPosition.y, endPosition.x - startPosition.x) * Maths::Rad2Deg;
}

}  // namespace brinehold
