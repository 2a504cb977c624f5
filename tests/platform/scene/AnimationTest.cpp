/*
 * Tweens, sequences, template animations and the Animator are driven by simulated time and checked
 * at chosen moments. Pass steps the FrameLoop in slices of 0.05 seconds, which moves the animated
 * node and raises the callbacks. Most tests read the node's x through X() and the number of
 * completions or events from the shared counter. Times add up across the Pass calls of a test, so
 * changing one shifts what the later expectations see.
 */
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "platform/scene/Templates.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/animation/TweenAnimation.h"
#include "platform/scene/animation/Tweens.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class AnimationTest : public ApplicationTest {
protected:
    static void Pass(double seconds) {
        // Stops at 0.01 and not at 0, so that a tiny remainder left by repeated subtraction does
        // not cost an extra frame.
        for (; seconds > 0.01; seconds -= 0.05) {
            Slot<FrameLoop>().Step(0.05);
        }
    }

    // Rounded to hundredths so that tests can compare with EXPECT_EQ despite the error gathered
    // over many frames.
    float X() const { return std::round(node->LocalPosition().x * 100) / 100; }

    Handle<Node> node = Node::Create("crate");
    int calls = 0;
    Action<> count = [this] { ++calls; };
};

TEST(EaseTest, CurvesAreContinuousAndHaveTheirKnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is left out because it jumps. For the other curves, neighbouring samples a
        // thousandth apart may differ by 0.05 at most.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease);
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    // Overshoots 1 on the way, so callers cannot expect eased values to stay within 0 to 1.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-3f);
}

TEST_F(AnimationTest, ATweenWaitsStartsFromWhatItFindsAndCompletesOnce) {
    const Tween tween = Tweens::MoveLocal(node, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(this, count);
    Pass(0.4);
    node->SetLocalPosition({2, 0, 0});
    Pass(0.6);
    // One second in, the delay has used 0.5 and the tween is halfway. It starts from the 2 set
    // during the delay, so it stands at 2 + 8 / 2 = 6.
    EXPECT_EQ(X(), 6);
    EXPECT_TRUE(Tweens::IsTweening(node));
    Pass(1);
    EXPECT_EQ(node->LocalPosition().x, 10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(AnimationTest, CancellingCompletesOnlyOnRequestAndDestructionNever) {
    Tweens::MoveLocal(node, {10, 0, 0}, 1).OnComplete(this, count);
    Pass(0.5);
    Tweens::CancelAll(node);
    Pass(1);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(calls, 0);

    // Cancel(true) jumps to the end value and raises the completion, the one call counted by the
    // end of the test.
    Tweens::MoveLocal(node, {20, 0, 0}, 1).OnComplete(this, count).Cancel(true);
    EXPECT_EQ(X(), 20);

    Tweens::Scale(node, {}, 1).OnComplete(this, count);
    node->Destroy();
    Pass(2);
    EXPECT_EQ(calls, 1);
}

// A node's tweens are the ones that animate it and those of any kind that it owns, cancelled in the order they began,
// however often they finished and were restarted; another node's tweens are left alone.
TEST_F(AnimationTest, CancellingANodeFindsEveryTweenItOwnsAndNoOther) {
    const Handle<Node> other = Node::Create("barrel");
    std::string completed;
    const auto note = [&](char mark) { return [&completed, mark] { completed += mark; }; };
    Tween move = Tweens::MoveLocal(node, {10, 0, 0}, 0.2f).OnComplete(this, note('m'));
    Tweens::Value(node.GetOwner(), 0, 1, 1, [](float) {}).OnComplete(this, note('v'));
    Tweens::Scale(node, {2, 2, 2}, 1).OnComplete(this, note('s'));
    Tweens::Wait(this, 1).OnComplete(this, note('w'));
    const Tween away = Tweens::MoveLocal(other, {5, 0, 0}, 1).OnComplete(this, note('o'));
    Pass(0.3);
    EXPECT_EQ(completed, "m");
    // The finished move starts anew and so goes behind the value and scale tweens, which is why
    // its second mark comes last in "mvsm".
    move.Restart();
    Tweens::CancelAll(node, /*complete=*/true);
    EXPECT_EQ(completed, "mvsm");
    EXPECT_FALSE(Tweens::IsTweening(node));
    EXPECT_TRUE(Tweens::IsTweening(other));
    Pass(1);
    // The wait belongs to the fixture and the other move to another node, so both outlive the
    // cancelling and finish in the order they began.
    EXPECT_EQ(completed, "mvsmwo");
    EXPECT_FALSE(Tweens::IsTweening(other));
}

TEST_F(AnimationTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    Tweens::Scale(node, {}, 1);
    Tweens::Property(node, "x", 4.0f, 1).SetLoops(Tween::Forever, LoopType::Yoyo).SetUnscaled();
    Pass(1.25);
    // The yoyo is 0.25 into its way back from 4, which gives 3. The scale tween follows scaled
    // time and has not moved.
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(node->LocalScale(), Vector3::One);
}

TEST_F(AnimationTest, ASequenceChainsItsPartsAndLoops) {
    Tweens::Sequence(this)
        .Append(Tweens::Property(node, "x", 10.0f, 1))
        .Join(Tweens::Punch(node, "scale", 0.5f, 1))
        .AppendInterval(1)
        .Append(Tweens::Property(node, "x", 10.0f, 1).SetRelative())
        .AppendCallback(this, count)
        .SetLoops(2);
    // One round lasts 3 seconds: x goes to 10, rests for a second, then goes 10 further. At 2.5 it
    // is halfway through the last part, at 15.
    Pass(2.5);
    EXPECT_EQ(X(), 15);
    EXPECT_EQ(node->LocalScale(), Vector3::One);
    Pass(1);
    // Half a second into the second round x is 5, so the round began from 0 again and not from the
    // 20 where the first one ended.
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(calls, 1);
    Pass(5);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimationTest, TemplateTweensPlayWhenShownOrAskedAndUndoThemselves) {
    node = Templates::InstantiateText(R"(
        <node position="3 0 0">
          <Tween property="scale" from="0 0" duration="1" ease="linear"/>
          <Tween id="leave" property="x" to="10" relative="true" duration="1" ease="linear" autoPlay="false"/>
        </node>)");
    // Applied on showing, before any frame has passed. The two numbers of "from" set x and y and
    // leave z at 1.
    EXPECT_EQ(node->LocalScale(), (Vector3{0, 0, 1}));
    Pass(1);
    EXPECT_EQ(node->LocalScale(), Vector3::One);

    TweenAnimation::RestartById(*node, "leave");
    Pass(2);
    // Relative to the node's 3, so the end is 3 + 10 = 13.
    EXPECT_EQ(X(), 13);
    TweenAnimation::RewindById(*node, "leave");
    Pass(1);
    EXPECT_EQ(X(), 3);
    TweenAnimation::PlayById(*node, "leave");
    Pass(0.5);
    EXPECT_EQ(X(), 8);

    node->SetActive(false);
    node->SetActive(true);
    Pass(0.5);
    // Hiding and showing the node puts x back to 3 and plays the scale tween again, while "leave"
    // stays put because of its autoPlay of false.
    EXPECT_EQ(X(), 3);
    EXPECT_NEAR(node->LocalScale().x, 0.5f, 1e-3f);
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndFlagsAndRaisesEvents) {
    node = Templates::InstantiateText(R"(
        <node>
          <Animator>
            <state name="idle" on="!dive"/>
            <state name="reveal" next="idle">
              <track property="x" keys="0: 0; 1: 10 linear"/>
              <track target="@glow" property="active" keys="0: false; 0.4: true"/>
              <event time="0.2" name="half"/>
              <event time="1" name="done"/>
            </state>
            <state name="under" on="dive" from="idle" loop="true" length="1"><event time="0.5" name="done"/></state>
          </Animator>
          <node name="glow" active="false"/>
        </node>)");
    const auto animator = node->GetScript<Animator>();
    animator->OnEvent("done", this, count);
    animator->SetTrigger("unknown");
    animator->SetTrigger("reveal");
    // Set while "reveal" plays, but "under" can be entered only from "idle", so it has to wait
    // until "reveal" has run out.
    animator->SetBool("dive", true);
    Pass(0.5);
    EXPECT_EQ(X(), 5);
    EXPECT_TRUE(node->Find("glow")->ActiveSelf());

    Pass(2.5);
    EXPECT_EQ(animator->CurrentState(), "under");
    // Leaving "reveal" restores what its tracks had changed, both x and the glow.
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(node->Find("glow")->ActiveSelf());
    // One "done" comes at the end of "reveal" at 1 second, and two come from the loop of "under",
    // at about 1.5 and 2.5.
    EXPECT_EQ(calls, 3);
    animator->SetBool("dive", false);
    Pass(0.05);
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->OnEvent("half", this, [] { FAIL() << "a skipped event was raised"; });
    animator->OnEvent("done", this, [&] { node->Destroy(); });
    // Starts at the end of the state, past "half" at 0.2 but still in time for "done" at 1. The
    // second listener then destroys the node while its animator is raising the event, which it
    // must survive.
    animator->Play("reveal", 1);
    Pass(0.1);
    EXPECT_EQ(calls, 4);
}

TEST_F(AnimationTest, FaultyAnimationsAreRefusedAtLoad) {
    // In turn: an unknown property, a tween with neither "from" nor "to", an unknown ease, a
    // "next" that names no state, and a key without its colon.
    for (const std::string body : {
             "<Tween property='shine' to='1'/>",
             "<Tween property='x'/>",
             "<Tween property='x' to='1' ease='wobbly'/>",
             "<Animator><state name='a' next='b'/></Animator>",
             "<Animator><state name='a'><track property='x' keys='0 1'/></state></Animator>",
         }) {
        EXPECT_THROW(Templates::InstantiateText("<node>" + body + "</node>"), ContentError) << body;
    }
}

}  // namespace
}  // namespace brinehold
