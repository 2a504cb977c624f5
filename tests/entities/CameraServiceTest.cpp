/*
 * Drives the camera service on a test stage, steps time with Wait or StepFrames, then reads the
 * position and size of the active camera. Cases that start from the island view first let its
 * opening sweep run out, because until then the size is still changing and a check would catch a
 * passing value. Settings for zoom memory, shake and pinch go into the shared config before the
 * calls that rely on them. The last case leaves the service aside and measures the upgrade
 * backdrop against a resized screen.
 */
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "entities/cameras/PinchSystem.h"
#include "entities/cameras/UpgradeBackgroundViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "support/StageTest.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class CameraServiceTest : public StageTest {
protected:
    // Waits past the opening sweep, so that a size read afterwards is the resting one: 5, unless a
    // zoom was remembered.
    void SettleOnIsland() {
        cameras->SetIsometricCamera({2, 0, 3});
        Wait(3);
    }

    Vector3 Position() const { return cameras->activeCamera()->GetNode().Position(); }
    float Size() const { return cameras->activeCamera()->orthographicSize; }
};

TEST_F(CameraServiceTest, OneCameraIsOnAtATimeAndOpensFromItsStretchedZoom) {
    EXPECT_TRUE(Camera::All().empty());

    cameras->SetIsometricCamera({2, 0, 3});
    EXPECT_EQ(Camera::All(), std::vector{cameras->IsometricCamera});
    EXPECT_EQ(Position(), (Vector3{2, 0, 3}));
    EXPECT_EQ(Size(), 10);
    // A time scale of zero must not hold up the sweep: the size still goes from 10 to 5.
    Time::SetTimeScale(0);
    Wait(3);
    EXPECT_FLOAT_EQ(Size(), 5);

    cameras->SetCartesianCamera();
    EXPECT_EQ(Camera::All(), std::vector{cameras->CartesianCamera});
    EXPECT_EQ(Size(), 6);
    Wait(4);
    EXPECT_FLOAT_EQ(Size(), 9);
}

TEST_F(CameraServiceTest, TheIslandZoomIsRememberedFromTheConfiguredLevelOn) {
    config->islandCameraZoomPersistencePiratePower = 3;
    // Level 2 is below the threshold of 3 and opens at the default 5. Level 3 equals it and gets
    // the 7 back, so the threshold is inclusive.
    for (const auto& [level, expected] : {std::pair{2, 5.0f}, {3, 7.0f}}) {
        progression->pirateLevel = level;
        SettleOnIsland();
        cameras->SetZoom(7);
        cameras->SetCartesianCamera();
        Wait(1);

        SettleOnIsland();

        EXPECT_FLOAT_EQ(Size(), expected) << level;
    }
}

// The sweep in is no zoom of the player's: a game left while the island opens keeps the zoom that it remembered, and
// a zoom of the player's own during the sweep is remembered in its place.
TEST_F(CameraServiceTest, TheIslandsOpeningSweepLeavesTheRememberedZoomAlone) {
    config->islandCameraZoomPersistencePiratePower = 3;
    progression->pirateLevel = 3;
    const auto remembered = [this] { return database->Get<float>("isometric_camera_zoom_setting", 0); };
    SettleOnIsland();
    cameras->SetZoom(7);

    cameras->SetIsometricCamera({2, 0, 3});
    // Three frames in, the size is still above 7.5 on its way to 7, so storing the current size
    // here would spoil the remembered 7.
    StepFrames(3);
    EXPECT_GT(Size(), 7.5f);
    EXPECT_FLOAT_EQ(remembered(), 7);
    SettleOnIsland();
    EXPECT_FLOAT_EQ(Size(), 7);

    cameras->SetIsometricCamera({2, 0, 3});
    StepFrames(3);
    // SetZoom stores its value at once, even in mid-sweep: no frame passes before the 9 is read
    // back.
    cameras->SetZoom(9);
    EXPECT_FLOAT_EQ(remembered(), 9);
}

TEST_F(CameraServiceTest, MovesStayInsideTheBoundaryAndYieldToAnotherMover) {
    SettleOnIsland();
    // The target's z of 100 is outside the boundary, so the move ends at 20 instead.
    cameras->LerpPosition({0, 0, 100}, 0.5f);
    Wait(1);
    EXPECT_EQ(Position(), (Vector3{0, 0, 20}));

    cameras->ignoreBoundaries = true;
    cameras->SetPosition({100, 0, 0});
    // The flag claims the camera for another mover, so the direct and the gradual move to the
    // origin are both dropped and x stays at 100.
    cameras->isTweening = true;
    cameras->SetPosition({});
    cameras->LerpPosition({}, 0.5f);
    Wait(1);
    EXPECT_EQ(Position(), (Vector3{100, 0, 0}));
}

TEST_F(CameraServiceTest, TheHighlightCameraTakesItsLayerFromTheIslandAndGivesItBack) {
    GiveTable<HighlightCameraSettingsDataRoot>(
        Constants::DB_KEY_HIGHLIGHT_CAMERA_SETTINGS_DATA_ROOT,
        R"([{"id": "close", "zoomTime": 0.5, "positionTime": 0.5, "backgroundFadeDelay": 60}])");
    const int layer = Layers::NameToLayer("HighlightLayer");
    SettleOnIsland();

    // Both cameras stay on: the island's moves along to {4, 0, 4} but stops drawing the layer
    // while the highlight camera is active.
    cameras->SetHighlightCamera({4, 0, 4}, cameras->OrthographicSizeForRect({0, 0, 1, 2}, 1.5f), "close");
    Wait(1);
    EXPECT_EQ(Camera::All(), (std::vector{cameras->IsometricCamera, cameras->HighlightCamera}));
    EXPECT_FLOAT_EQ(Size(), 1.5f);
    EXPECT_EQ(cameras->IsometricCamera->GetNode().Position(), (Vector3{4, 0, 4}));
    EXPECT_FALSE(cameras->IsometricCamera->cullingMask.Contains(layer));
    // The height is 2 in both calls, so the rise from 1.5 to 9 comes from the width of 16.
    EXPECT_FLOAT_EQ(cameras->OrthographicSizeForRect({0, 0, 16, 2}, 1), 9);

    SettleOnIsland();
    EXPECT_EQ(cameras->activeCamera(), cameras->IsometricCamera);
    EXPECT_TRUE(cameras->IsometricCamera->cullingMask.Contains(layer));
}

TEST_F(CameraServiceTest, AShakeWaitsForTheGameClockAndEndsWhereItBegan) {
    config->cameraShakeSettings = {{.type = CameraShakeType::Large, .magnitude = 1, .dampening = 1, .duration = 0.5f}};
    SettleOnIsland();
    const Vector3 rest = Position();

    cameras->ScreenShake(CameraShakeType::Large);
    // The first jolt lands inside ScreenShake itself, so stopping the clock here freezes the
    // camera off its rest position until Resume.
    GameTimeSystem::Stop();
    const Vector3 jolted = Position();
    Wait(1);
    EXPECT_NE(jolted, rest);
    EXPECT_EQ(Position(), jolted);
    GameTimeSystem::Resume();
    Wait(1);
    EXPECT_EQ(Position(), rest);

    cameras->ScreenShake(CameraShakeType::Large);
    cameras->SetPosition({9, 0, 9});
    // A level load during a shake must not bring back the position from before it; the camera
    // stays at the newly set {9, 0, 9}.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_AFTER_LOAD_LEVEL, "elsewhere");
    Wait(1);
    EXPECT_EQ(Position(), (Vector3{9, 0, 9}));
}

TEST_F(CameraServiceTest, APinchKeepsTheGroundBetweenTheFingersAndSpringsBack) {
    config->cameraZoomSpeed = 1;
    SettleOnIsland();
    PinchSystem& pinch = Run<PinchSystem>();
    const Vector3 ground = cameras->activeCamera()->ScreenToWorldPoint({400, 300, 0});

    pinch.HandlePinchStart({350, 300, 0}, {450, 300, 0});
    // The fingers spread from 100 to 600 pixels around the same midpoint. The size may overshoot
    // to 3 while they are down and springs back to 4 on release.
    pinch.HandlePinch({100, 300, 0}, {700, 300, 0});
    EXPECT_EQ(Size(), 3);
    EXPECT_LT(Vector3::Distance(cameras->activeCamera()->ScreenToWorldPoint({400, 300, 0}), ground), 0.001f);
    pinch.HandlePinchEnd();
    Wait(1);
    EXPECT_FLOAT_EQ(Size(), 4);

    Templates::InstantiateText(R"(<canvas><box anchor="fill" blocks="true"/></canvas>)");
    Slot<InputQueue>().Hover({400, 300});
    StepFrames();
    // Over a blocking widget the pinch still reports true, but the size stays at 4.
    EXPECT_TRUE(pinch.HandlePinchStart({100, 300, 0}, {700, 300, 0}));
    EXPECT_TRUE(pinch.HandlePinch({350, 300, 0}, {450, 300, 0}));
    EXPECT_FLOAT_EQ(Size(), 4);
}

using UpgradeBackdropTest = ApplicationTest;

TEST_F(UpgradeBackdropTest, TheBackdropRepeatsInWholeTimesUntilItCoversAllThatTheCameraSees) {
    Screen::Resize(1000, 500);
    const Handle<Node> backdrop = Templates::Instantiate("management_ui/template_upgrade_animation_background");
    const Handle<Node> renderer = backdrop->FindDescendant("renderer");
    auto picture = MakeRef<Sprite>();
    picture->size = {512, 512};
    picture->pixelsPerUnit = 100;
    renderer->GetScript<SpriteRenderer>()->sprite = picture;

    // The camera sees 10 by 20 units, and the picture is 5.12 units square.
    backdrop->GetScript<UpgradeBackgroundViewPresenter>()->Setup(5);
    // 20 / 5.12 is about 3.9 and 10 / 5.12 about 1.95; both round up, to 4 and 2 repeats.
    EXPECT_EQ(renderer->LocalScale(), (Vector3{4, 2, 1}));
}

}  // namespace

}  // namespace brinehold
