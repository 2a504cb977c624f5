/*
 * Makes taps, holds, drags, pinches and wheel turns on open water and compares the order in which
 * the island's gesture service calls its handlers with a written sequence. A recorder listens on a
 * service that is put into the container before the game starts, and the camera's size shows that
 * pinch and wheel also take effect.
 */
#include <gtest/gtest.h>

#include "app/base/gestures/LevelGestureService.h"
#include "entities/cameras/CameraService.h"
#include "platform/core/Application.h"
#include "platform/inject/Container.h"
#include "platform/render/world/Camera.h"
#include "support/GestureRecorder.h"
#include "support/Player.h"

namespace brinehold {
namespace {

TEST(ShellJourney, GesturesOnTheIslandReachTheirHandlers) {
    GestureRecorder recorder;
    // Has to run as the prepare step, since the game must find this service in the container
    // instead of one without the recorder.
    const auto listenFirst = [&recorder] {
        const auto gestures = MakeRef<LevelGestureService>();
        recorder.ListenTo(*gestures);
        Slot<Container>().Override<LevelGestureService>(gestures);
    };
    Player player({.prepare = listenFirst});
    const Vector2 openWater{300, 600};
    const auto zoom = [&player] { return player.Get<CameraService>().activeCamera()->orthographicSize; };

    player.Tap(openWater);
    EXPECT_EQ(recorder.Take(), "down up");
    player.DoubleTap(openWater);
    EXPECT_EQ(recorder.Take(), "down up down double");
    player.Hold(openWater);
    EXPECT_EQ(recorder.Take(), "down holdStart hold holdEnd");
    player.Drag(openWater, openWater + Vector2{0, 200});
    EXPECT_EQ(recorder.Take(), "down dragStart drag dragEnd");

    const float beforePinch = zoom();
    player.Pinch(openWater, 150);
    EXPECT_EQ(recorder.Take(), "down pinchStart pinch pinchEnd");
    const float afterPinch = zoom();
    // A smaller orthographic size shows less of the world, so spreading the fingers zooms in.
    EXPECT_LT(afterPinch, beforePinch);

    // The wheel speaks through the pinch handlers but has no "down", as no finger touches the
    // screen.
    player.Wheel(openWater, -2);
    player.Wait(1);
    EXPECT_EQ(recorder.Take(), "pinchStart pinch pinchEnd");
    EXPECT_GT(zoom(), afterPinch);

    player.TouchDown(openWater);
    player.MoveTo(openWater + Vector2{0, 200});
    // Leaving in the middle of a drag cancels it, and letting go afterwards adds no dragEnd.
    player.Away(TimeSpan::FromSeconds(5));
    player.Release();
    EXPECT_EQ(recorder.Take(), "down dragStart drag dragCancel");
}

}  // namespace

}  // namespace brinehold
