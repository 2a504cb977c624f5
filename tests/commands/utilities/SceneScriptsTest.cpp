/*
 * Builds small scenes from inline markup, each with a script attached by name, and watches what
 * the script does to its nodes. The rotator, follower and cloud tests let frames pass, while the
 * canvas test resizes the screen and sends events instead. Results are read back from the nodes
 * and their components.
 */
#include <gtest/gtest.h>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "entities/cameras/CameraService.h"
#include "platform/inject/Injected.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "support/GameTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

class SceneScriptsTest : public GameTest {
protected:
    // The screen size is global and one test changes it, so it is put back here, which also
    // happens when a test fails.
    ~SceneScriptsTest() override { Screen::Resize(1920, 1080); }
};

TEST_F(SceneScriptsTest, ARotatorTurnsItsOwnNodeOrTheOneItNames) {
    const Handle<Node> own = Templates::InstantiateText(R"(<node script="ObjectRotator" rotationSpeed="0 30 0"/>)");
    const Handle<Node> named = Templates::InstantiateText(
        R"(<node script="ObjectRotator" rotationSpeed="0 0 30"><node name="RotateTr"/></node>)");
    // One second of frames at 30 degrees a second makes 30 degrees, give or take one for the frame
    // steps. The second scene has a child called RotateTr, so that child turns and the scripted
    // node stays at 0.
    StepFrames(FramesPerSecond);
    EXPECT_NEAR(own->LocalEulerAngles().y, 30, 1);
    EXPECT_NEAR(named->Find("RotateTr")->LocalEulerAngles().z, 30, 1);
    EXPECT_NEAR(named->LocalEulerAngles().z, 0, 0.01);
}

TEST_F(SceneScriptsTest, AFollowerTakesTheSizeOfTheBoxItFollows) {
    const Handle<Node> boxes = Templates::InstantiateText(R"(
        <canvas script="RectSizeFollower">
          <box name="selectedSize" size="10 10"/>
          <box name="followSize" size="120 40"/>
        </canvas>)");
    StepFrames();
    EXPECT_EQ(boxes->Find("selectedSize")->GetScript<RectTransform>()->Size(), (Vector2{120, 40}));
}

TEST_F(SceneScriptsTest, AWideScreenMatchesTheHeightOnceTheGameHasStarted) {
    const Handle<Node> active =
        Templates::InstantiateText(R"(<canvas script="GameCanvasResolutionScaler" isActive="true"/>)");
    const Handle<Node> idle =
        Templates::InstantiateText(R"(<canvas script="GameCanvasResolutionScaler" isActive="false"/>)");
    // 1.6: matching the height scales by 1, the width by 0.9, and an unset canvas takes the smaller.
    Screen::Resize(1728, 1080);
    // The scaler picks its side when this event arrives, not when the screen is resized.
    EventDispatcherService<>::Dispatch(Constants::EVENT_START_GAME_COMPLETED);
    EXPECT_FLOAT_EQ(active->GetScript<Canvas>()->ScaleFactor(), 1);
    EXPECT_FLOAT_EQ(idle->GetScript<Canvas>()->ScaleFactor(), 0.9f);

    // This screen is 1.5 wide, so width should now count. Another event leaves the height in
    // charge, 1440 / 1080 = 1.33, and only the start event brings 2160 / 1920 = 1.125.
    Screen::Resize(2160, 1440);
    EventDispatcherService<>::Dispatch("another_event");
    EXPECT_FLOAT_EQ(active->GetScript<Canvas>()->ScaleFactor(), 1440.0f / 1080);
    EventDispatcherService<>::Dispatch(Constants::EVENT_START_GAME_COMPLETED);
    EXPECT_FLOAT_EQ(active->GetScript<Canvas>()->ScaleFactor(), 2160.0f / 1920);
}

TEST_F(SceneScriptsTest, ACloudFreezesHalfASecondAfterItComesIntoView) {
    const Handle<Node> cloud = Templates::InstantiateText(
        R"(<particles script="CloudsPauser" burst="9" maxParticles="9" lifetime="60" active="false"/>)");
    const Node& eye = Injected<CameraService>()->activeCamera()->GetNode();
    // The cloud is moved in front of the camera while still inactive, so it is in view from its
    // first frame. A third of a second is then too early for the pause and two thirds are late
    // enough.
    cloud->SetPosition(eye.Position() + eye.Forward() * 10);
    cloud->SetActive(true);
    StepFrames(FramesPerSecond / 3);
    EXPECT_FALSE(cloud->GetScript<ParticleSystem>()->IsPaused());
    StepFrames(FramesPerSecond / 3);
    EXPECT_TRUE(cloud->GetScript<ParticleSystem>()->IsPaused());
}

}  // namespace
}  // namespace brinehold
