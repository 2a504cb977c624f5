/*
 * Checks how raw finger input becomes taps, holds, drags and pinches. Scripts of characters feed
 * the input queue one frame at a time, the service reads it, and a recorder lists the names of the
 * gestures it is told of. The thresholds come from a stored config, so the results depend on these
 * values and on how many frames a script lasts. Handlers are asked in the order of registration,
 * and one can keep a gesture from those after it.
 */
#include "app/base/gestures/GestureService.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/config/ApplicationConfig.h"
#include "platform/render/InputQueue.h"
#include "support/GestureRecorder.h"
#include "support/StageTest.h"

namespace brinehold {
namespace {

class GestureServiceTest : public StageTest {
protected:
    GestureServiceTest() {
        const auto thresholds = MakeRef<ApplicationConfig>();
        thresholds->doubleTapElapseTime = 0.6f;
        thresholds->holdMinElapseTime = 0.25f;
        thresholds->dragMinDistance = 0.1f;
        // The thresholds are stored before the service runs, so they are in place from its first
        // frame.
        Store(Constants::DB_KEY_APP_CONFIG, thresholds);
        gestures = &Run<GestureService>();
        recorder.ListenTo(*gestures);
    }

    /// Each character is a frame. The first finger goes down, moves and lifts with "v>^", and the second with "V)A";
    /// "~" is a tremble, "x" takes both away and "." waits.
    std::string Play(std::string_view script) {
        for (const char step : script) {
            const int finger = step == 'V' || step == ')' || step == 'A' ? 1 : 0;
            // Positions are kept from one script to the next, so the fingers drift to the right.
            // Gestures depend on the distance moved and not on the place.
            Vector2& position = positions.at(finger);
            if (step == 'v' || step == 'V') {
                input.FingerDown(finger, position);
            } else if (step == '^' || step == 'A') {
                input.FingerUp(finger, position);
            } else if (step == 'x') {
                input.CancelFingers();
            } else if (step != '.') {
                // A tremble of 1 stays below the drag threshold, while a step of 50 passes it.
                position.x += step == '~' ? 1 : 50;
                input.FingerMove(finger, position);
            }
            StepFrames();
        }
        return recorder.Take();
    }

    InputQueue& input = Slot<InputQueue>();
    std::array<Vector2, 2> positions{{{100, 300}, {100, 700}}};
    GestureService* gestures = nullptr;
    GestureRecorder recorder;
};

TEST_F(GestureServiceTest, RecognisesEachGestureAndLeavesTheNextTapIntact) {
    // A second finger turns a drag into a pinch, so the drag is cancelled and does not end. The
    // first finger to lift ends the pinch; the one left can still drag, but its lift alone gives
    // no "up". When the touches are taken away, a drag is cancelled, holds and pinches end, and a
    // plain touch stops silently.
    const std::pair<const char*, const char*> cases[] = {
        {"v~~^", "down up"},
        {"v^v^v^", "down up down double down up"},
        {"v.........^", "down holdStart hold holdEnd"},
        {"v.........>>^", "down holdStart hold holdEnd dragStart drag dragEnd"},
        {"v^v>^", "down up down dragStart dragEnd"},
        {"v>V))A^", "down dragStart dragCancel pinchStart pinch pinchEnd"},
        {"vV)A>^", "down pinchStart pinchEnd dragStart dragEnd"},
        // The lift comes soon enough after the tap to count as a double one.
        {"v^v.........^", "down up down holdStart hold holdEnd"},
        {"v^vV)^A", "down up down pinchStart pinchEnd"},
        // The second finger stays down long after the pinch has ended.
        {"vV)^............A", "down pinchStart pinchEnd"},
        {"vx", "down"},
        {"v>x", "down dragStart dragCancel"},
        {"v.........x", "down holdStart hold holdEnd"},
        {"vV)x", "down pinchStart pinchEnd"},
    };
    for (const auto& [script, expected] : cases) {
        EXPECT_EQ(Play(script), expected) << script;
        // One second is longer than the 0.6 seconds for a double tap, so the next touch counts as
        // a fresh one. The plain tap after it shows that the script left no gesture open.
        Wait(1);
        EXPECT_EQ(Play("v.^"), "down up") << "after " << script;
        Wait(1);
    }
}

TEST_F(GestureServiceTest, WithoutHoldsOnlyAPinchCanBeginUntilTheNextInitialisation) {
    // Switching holds off silences single-finger gestures altogether, even "down" and drags, but
    // not pinches.
    gestures->EnableHold(false);
    EXPECT_EQ(Play("v>>^"), "");
    EXPECT_EQ(Play("vV)^A"), "pinchStart pinchEnd");

    gestures->EnableTouch(false);
    EXPECT_EQ(Play("vV)^A"), "");

    // Initialising again turns both switches back on.
    gestures->Initialize();
    EXPECT_EQ(Play("v>^"), "down dragStart dragEnd");
}

TEST_F(GestureServiceTest, AHandlerKeepsWhatItConsumesFromLaterOnesUntilItIsRemoved) {
    GestureRecorder later;
    later.ListenTo(*gestures);
    int watched = 0;
    GestureEventDispatcher::Events().OnTouchDown.Add(this, [&](Vector3) { ++watched; });
    recorder.consumes = true;
    EXPECT_EQ(Play("v"), "down");

    gestures->RemoveTouchHandler(&recorder);

    EXPECT_EQ(Play("^v"), "");
    // `later` sees nothing of the first touch, which was consumed, and starts with its lift. The
    // event counts both touches, because it is raised whether or not a handler consumes them.
    EXPECT_EQ(later.Take(), "up down");
    EXPECT_EQ(watched, 2);
}

}  // namespace

}  // namespace brinehold
