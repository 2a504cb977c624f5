#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Node.h"
#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

struct GameConfig;

/// The thumb joystick on the screen while the ship is steered: the base where the drag began, the knob under the
/// finger and the arrows that point the way the ship is being turned. The ship's steering decides every position; this
/// view only draws them.
class JoystickHUD : public Script {
public:
    /// Takes the configuration's switch and sizes. A later change of the configuration waits for the next call.
    void InitialiseJoystick(const Ref<GameConfig>& gameConfig);
    /// The configured size is the element's whole width and height.
    static void SetJoystickSize(RectTransform& joystick, float backgroundRadius);
    void Enable() { content->SetActive(true); }
    void Disable() { content->SetActive(false); }
    /// Both are screen positions: the drag's centre and the finger after the steering's clamp.
    void UpdatePos(Vector3 joystickCenterPos, Vector3 joystickFingerPos);
    /// Degrees counter-clockwise from the screen's x axis, from -180 to 180.
    static float GetDirectionAngle(Vector3 startPosition, Vector3 endPosition);

    Child<Node> content{this, "content"};
    Child<RectTransform> shipForwardArrows{this, "shipForwardArrows"};
    Child<RectTransform> joystickBase{this, "joystickBase"};
    Child<RectTransform> joystickFinger{this, "joystickFinger"};
    bool showJoystick = false;
};

}  // namespace brinehold
