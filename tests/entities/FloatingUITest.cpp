/*
 * Shows a small set of widgets and steps frames to check flights to a target, a number that counts
 * up or down, and a node that hides itself. Flights report their end through a shared arrival
 * counter, which shows that a callback runs once and not again.
 */
#include "entities/floating/NumberCounter.h"
#include "entities/floating/XpFloatingUI.h"
#include "platform/async/Time.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/platform/Frames.h"
#include "support/platform/WidgetTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class FloatingUITest : public WidgetTest {
protected:
    FloatingUITest() {
        Show(R"(<box name="purse" anchor="top-right" size="40 40"/>
                <box name="coin" script="FloatingUI" anchor="center" size="100 100"/>
                <box name="xp" script="ShipXpFloatingUI" idleTime="0.5" anchor="center"><text name="text"/></box>
                <text name="counter" script="NumberCounter"/>)");
    }

    Action<> CountArrival() {
        return [this] { ++arrivals; };
    }

    int arrivals = 0;
};

TEST_F(FloatingUITest, AFlightCurvesToItsTargetOnRealTimeAndEndsHiddenAtItsOwnSize) {
    Time::SetTimeScale(0);
    // The coin shrinks towards the purse's size as it flies: halfway from 100 to 40 is 70.
    Get<FloatingUI>("coin").Move({100, 60, 0}, &Get("purse"), 1, CountArrival());

    StepFrames(FramesPerSecond / 2);
    EXPECT_LT(Vector2::Distance(RectOf("coin").Center(), {1000, 310}), 1);
    EXPECT_NEAR(RectOf("coin").width, 70, 1);

    StepFrames(FramesPerSecond);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(Get("coin").GetNode().ActiveSelf());
    // Arrival hides the coin and restores its size, so it can be shown again at 100 by 100.
    Get("coin").SetActive(true);
    EXPECT_EQ(Get("coin").Size(), (Vector2{100, 100}));
}

TEST_F(FloatingUITest, AFlightThatIsReplacedCompletesOnce) {
    Get<FloatingUI>("coin").Move({}, &Get("purse"), 1, CountArrival());
    StepFrames(10);

    // Starting a new flight finishes the old one on the spot: its callback runs and the size is
    // reset before any frame passes.
    Get<FloatingUI>("coin").Move({}, Vector3{500, 500, 0}, 0.2f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Get("coin").Size(), (Vector2{100, 100}));
    StepFrames(FramesPerSecond);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(FloatingUITest, ShipExperienceRestsFirstAndCompletesEvenWithoutATarget) {
    GUIService gui(GUIService::Settings{});
    // Neither name leads to a target, yet the callback must still run. Ten frames fall short of
    // the idle time of 0.5 and twenty exceed it.
    Get<ShipXpFloatingUI>("xp").Move({300, 300, 0}, gui, "no_panel", "no_view", 2, CountArrival());
    StepFrames(10);
    EXPECT_EQ(arrivals, 0);

    StepFrames(10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(Get("xp").GetNode().ActiveSelf());
}

TEST_F(FloatingUITest, ACounterStepsToExactlyItsValue) {
    NumberCounter& counter = Get<NumberCounter>("counter");
    const Text& label = Get<Text>("counter");
    counter.SetValue(100);
    // SetValue takes the first step itself. Both first steps fit a thirtieth of the distance,
    // rounded up: 100 / 30 gives 4, and 1334 / 30 gives 45, so 100 drops to 55.
    EXPECT_EQ(label.GetText(), "4");
    counter.SetValue(100);
    StepFrames(2 * FramesPerSecond);
    EXPECT_EQ(label.GetText(), "100");

    counter.SetValue(-1234);
    EXPECT_EQ(label.GetText(), "55");
    StepFrames(2 * FramesPerSecond);
    EXPECT_EQ(label.GetText(), "-1,234");
}

TEST_F(FloatingUITest, ANodeThatDisablesItselfShowsOnlyOnce) {
    Show(R"(<box name="hint" script="AutoDisable" duration="0.5"/>)");
    Node& hint = Get("hint").GetNode();
    StepFrames(10);
    EXPECT_TRUE(hint.ActiveSelf());
    StepFrames(10);
    EXPECT_FALSE(hint.ActiveSelf());
    // Once its time has run out, the node switches itself off again as soon as it is activated.
    hint.SetActive(true);
    EXPECT_FALSE(hint.ActiveSelf());
}

}  // namespace

}  // namespace brinehold
