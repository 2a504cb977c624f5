/*
 * Shows single widgets and scripted nodes from short markup, drives them by calls or by stepping
 * frames, and compares the values that result. The timed tests count in FramesPerSecond, so their
 * expectations are in seconds and do not depend on the frame rate.
 */
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widgets.h"
#include "support/platform/WidgetTest.h"
#include "ui/widgets/HpBarView.h"
#include "ui/widgets/ProgressBarView.h"

namespace brinehold {
namespace {

class ViewWidgetsTest : public WidgetTest {};

TEST_F(ViewWidgetsTest, TheDamageBarTrailsFromTheHealthBeforeEachHit) {
    Show(R"(<hpBar name="hp"/>)");
    HpBarView& bar = Get<HpBarView>("hp");
    const Slider& damage = Get<Slider>("damageBar");
    bar.Init(1);
    bar.SetData(0.5f);
    const float afterHit = damage.Value();
    EXPECT_NEAR(afterHit, 1, 0.05f);
    // Repeating the same health is no new hit. It only moves the trail on, and no frame has to
    // pass for that.
    bar.SetData(0.5f);
    EXPECT_LT(damage.Value(), afterHit);

    // Health below zero shows as 0, while the trail sets out from the 0.5 that the bar held before
    // this hit.
    bar.SetData(-1);
    bar.SetData(-1);
    EXPECT_NEAR(damage.Value(), 0.5f, 0.1f);
    EXPECT_EQ(Get<Slider>("healthBar").Value(), 0);
}

TEST_F(ViewWidgetsTest, ACountingBarLosesItsLabelWhenFull) {
    Show(R"(<countBar name="bar"/>)");
    Get<ProgressBarView>("bar").Init(10);
    Get<ProgressBarView>("bar").SetData(3);
    EXPECT_EQ(Get<Text>("progressText").GetText(), "3/10");
    EXPECT_FLOAT_EQ(Get<Slider>("bar").Value(), 0.3f);

    // A count of 12 out of 10 fills the bar to 1 and no further.
    Get<ProgressBarView>("bar").SetData(12);
    EXPECT_FALSE(canvas->FindDescendant("progressText")->ActiveSelf());
    EXPECT_EQ(Get<Slider>("bar").Value(), 1);
}

TEST_F(ViewWidgetsTest, AnUnseenGraphicTakesTouches) {
    Show(R"(<box name="pad" size="200" script="NonDrawingGraphicView"/>)");
    EXPECT_TRUE(Widgets::HitTest({960, 540}));
    EXPECT_FALSE(Widgets::HitTest({100, 100}));
}

TEST_F(ViewWidgetsTest, LoopingRelativeStepsGoOnFromTheLastPass) {
    const Handle<Node> buoy = Templates::InstantiateText(R"(
        <node position="5 0 0" script="SimpleAnimationSequence" doMoveOnEnable="true" loopMoveAnimations="true">
          <moveStep moveType="MoveBy" moveValue="0 10 0" dur="1" startDelay="0.5"/>
          <moveStep moveType="MoveBy" moveValue="0 -4 0" dur="2"/>
          <scaleStep scaleValue="2" dur="1"/>
        </node>)");
    // One pass of the moves takes 0.5 + 1 + 2 = 3.5 seconds and adds 10 - 4 = 6 to y. At 3.75
    // seconds the second pass is still in its start delay, so y rests at 6; another 3.5 seconds
    // later it rests at 12.
    StepFrames(FramesPerSecond * 15 / 4);
    EXPECT_EQ(buoy->Position(), (Vector3{5, 6, 0}));
    StepFrames(FramesPerSecond * 7 / 2);
    EXPECT_EQ(buoy->Position(), (Vector3{5, 12, 0}));
    // Only the moves were told to start on enabling, so the scale step has not run.
    EXPECT_EQ(buoy->LocalScale(), Vector3::One);
}

TEST_F(ViewWidgetsTest, SpritesPulseInStepAndTheirTweensWaitForTheLoop) {
    const std::string star = R"(
        <sprite sprite="icon_star" script="ShaderAnimationUtil" animationCurve="0: 0; 2: 1">
          <Tween property="y" to="1" duration="1"/>
        </sprite>)";
    const Handle<Node> early = Templates::InstantiateText(star);
    StepFrames(FramesPerSecond / 2);
    const Handle<Node> late = Templates::InstantiateText(star);
    StepFrames(FramesPerSecond / 2);
    // Both flash at 0.5, the curve's value at second 1, though the second star is only half a
    // second old: the pulse follows a shared clock, not a sprite's age.
    EXPECT_NEAR(early->GetScript<SpriteRenderer>()->paint.flash, 0.5f, 0.02f);
    EXPECT_NEAR(late->GetScript<SpriteRenderer>()->paint.flash, 0.5f, 0.02f);
    EXPECT_EQ(late->Position().y, 0);

    StepFrames(FramesPerSecond * 3);
    EXPECT_EQ(late->Position().y, 1);
}

TEST_F(ViewWidgetsTest, AGradientSweepsBackAndForth) {
    Show(
        R"(<image name="lamp" script="GradientUIShader" graphics="@." gradientColors="#000000 #FF0000" alpha="0.5"/>)");
    StepFrames(FramesPerSecond);
    // One second leads to the far colour, with the alpha taken from its own attribute. The next
    // second leads back towards black instead of jumping there.
    EXPECT_EQ(Get<Image>("lamp").color, (Color{1, 0, 0, 0.5f}));
    StepFrames(FramesPerSecond);
    EXPECT_LT(Get<Image>("lamp").color.r, 0.2f);
}

}  // namespace

}  // namespace brinehold
