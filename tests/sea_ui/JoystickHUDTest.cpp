/*
 * Drives the joystick widget with a drag's starting point and the finger's position, and checks
 * where its parts stand, how far they turn and which of them show. The fixture builds the widget
 * from its template and keeps the configuration, so a test can alter it after initialisation.
 */
#include "sea_ui/joystick/JoystickHUD.h"

#include "data/records/config/GameConfig.h"
#include "platform/scene/Node.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

class JoystickHUDTest : public WidgetTest {
protected:
    // The settings are filled in before InitialiseJoystick, which takes the sizes and the
    // visibility from them. The canvas holds the returned widget.
    JoystickHUD& Joystick(bool showJoystick) {
        Show(R"(<use template="huds/joystick_hud"/>)");
        config->showJoystick = showJoystick;
        config->joystickRadius = 300;
        config->joystickFingerRadius = 90;
        JoystickHUD& joystick = *canvas->GetScriptInChildren<JoystickHUD>();
        joystick.InitialiseJoystick(config);
        joystick.Enable();
        return joystick;
    }

    Ref<GameConfig> config = MakeRef<GameConfig>();
};

TEST_F(JoystickHUDTest, TheBaseSitsWhereTheDragBeganAndTheKnobAndArrowsTurnToTheFinger) {
    JoystickHUD& joystick = Joystick(true);
    EXPECT_EQ(joystick.joystickBase->Size(), (Vector2{300, 300}));
    EXPECT_EQ(joystick.joystickFinger->Size(), (Vector2{90, 90}));

    // The drag begins at (500, 400) and the finger is 100 straight above, an offset of (0, 100),
    // hence 90 degrees counted from the x axis.
    joystick.UpdatePos({500, 400, 0}, {500, 500, 0});
    EXPECT_NEAR(joystick.joystickBase->GetNode().Position().x, 500, 0.01f);
    EXPECT_NEAR(joystick.joystickFinger->GetNode().Position().y, 500, 0.01f);
    EXPECT_NEAR(joystick.shipForwardArrows->GetNode().LocalEulerAngles().z, 90, 0.01f);
    EXPECT_NEAR(joystick.joystickFinger->GetNode().LocalEulerAngles().z, 90, 0.01f);

    joystick.Disable();
    EXPECT_FALSE(joystick.content->ActiveSelf());
}

TEST_F(JoystickHUDTest, SwitchedOffOnlyTheArrowsShowAndTurn) {
    JoystickHUD& joystick = Joystick(false);
    const Vector3 knobAtRest = joystick.joystickFinger->GetNode().Position();
    joystick.UpdatePos({500, 400, 0}, {400, 400, 0});
    EXPECT_FALSE(joystick.joystickBase->GetNode().ActiveSelf());
    EXPECT_FALSE(joystick.joystickFinger->GetNode().ActiveSelf());
    EXPECT_EQ(joystick.joystickFinger->GetNode().Position(), knobAtRest);
    // The finger lies straight to the left, where 180 and -180 are the same heading, so the sign
    // is dropped.
    EXPECT_NEAR(std::abs(joystick.shipForwardArrows->GetNode().LocalEulerAngles().z), 180, 0.01f);
    // A configuration changed later waits for the next initialisation.
    config->showJoystick = true;
    joystick.UpdatePos({500, 400, 0}, {600, 400, 0});
    EXPECT_FALSE(joystick.joystickBase->GetNode().ActiveSelf());
}

TEST_F(JoystickHUDTest, AFingerOnTheCentrePointsAlongTheScreensAxis) {
    EXPECT_EQ(JoystickHUD::GetDirectionAngle({3, 4, 0}, {3, 4, 0}), 0);
    // The angle runs from the first point to the second and is signed: down and to the left gives
    // -135, not 225.
    EXPECT_NEAR(JoystickHUD::GetDirectionAngle({0, 0, 0}, {-1, -1, 0}), -135, 0.001f);
}

}  // namespace
}  // namespace brinehold
