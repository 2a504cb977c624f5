/*
 * Queued finger, wheel and key events are turned into per-frame input state, and these tests check
 * how they are spread over frames. Each one fills the InputQueue, steps the FrameLoop and reads
 * the result through Input. The number of steps between expectations is itself part of what is
 * tested.
 */
#include "platform/render/Input.h"

#include "platform/async/FrameLoop.h"
#include "platform/render/InputQueue.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class InputTest : public ApplicationTest {
protected:
    static void Step() { Slot<FrameLoop>().Step(1.0 / 30); }
    static float Spread() { return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); }

    InputQueue& queue = Slot<InputQueue>();
};

TEST_F(InputTest, AFlickWithinOneFrameStillShowsEveryPhase) {
    queue.FingerDown(0, {10, 10});
    queue.FingerMove(0, {20, 10});
    queue.FingerMove(0, {40, 10});
    queue.FingerUp(0, {40, 10});

    Step();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 10}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both queued moves arrive as one: from 10 by way of 20 to 40 makes a delta of 30 in a single
    // frame.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 0}));
    Step();
    EXPECT_TRUE(Input::PointerWentUp());
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondFingerNeverBecomesThePointer) {
    queue.FingerDown(1, {10, 10});
    queue.FingerDown(2, {90, 90});
    queue.FingerUp(1, {10, 10});
    Step();
    Step();
    Step();

    // Finger 2 has moved up to index 0 once finger 1 is gone, but it does not inherit the pointer.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::PointerIsDown());
}

TEST_F(InputTest, TheWheelIsAPinchAroundTheMouseThatAClickEnds) {
    queue.Hover({300, 200});
    queue.TurnWheel(1);
    Step();
    const float startSpread = Spread();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) / 2, (Vector2{300, 200}));
    EXPECT_FALSE(Input::PointerIsDown());
    Step();
    EXPECT_GT(Spread(), startSpread);

    queue.FingerDown(0, {300, 200});
    Step();
    // The pinch's touches are seen to end first, so the click shows up one frame later, as the
    // sole touch.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::PointerWentDown());
}

TEST_F(InputTest, KeysAndTextKeepTheirOrder) {
    queue.Type("a");
    queue.PressKey(Key::Backspace);
    queue.Type("b");

    Step();
    // A key between two pieces of text splits them over three frames, so the backspace still
    // applies to the "a".
    EXPECT_EQ(Input::TypedText(), "a");
    EXPECT_TRUE(Input::Keys().empty());
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Backspace));
    Step();
    EXPECT_EQ(Input::TypedText(), "b");
}

}  // namespace
}  // namespace brinehold
