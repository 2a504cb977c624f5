/*
 * Checks where boxes end up on the screen: anchors and scaling in several windows, columns that
 * follow their children, moves between parents, and which changes cause new measuring. Most tests
 * show a piece of XML, change it or the window, and compare rectangles in screen pixels with y
 * pointing up.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/core/Errors.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Text.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using RectTransformTest = WidgetTest;

// Counts how often the layout asks for its size, which makes needless measuring visible.
class CountingGraphic : public Graphic {
public:
    Vector2 PreferredSize(const SizeRequest&) override {
        ++measured;
        return {10, 10};
    }
    void Draw(const Brush&) override {}

    int measured = 0;
};

TEST_F(RectTransformTest, AnchoredBoxesKeepToTheirCornersInAnyWindow) {
    Show(R"(<box name="corner" anchor="top-right" margin="20" size="200 100"/>
            <box name="strip" anchor="bottom" width="fill" height="40" margin="10 0"/>)");
    EXPECT_EQ(RectOf("corner"), (Rect{1700, 960, 200, 100}));

    Screen::Resize(960, 720);
    StepFrames();
    // The window is 0.5 of 1920 wide and 0.67 of 1080 high, and the smaller factor scales
    // everything. The corner box is 100 wide with a margin of 10, so it starts at 960 - 100 - 10 =
    // 850.
    EXPECT_EQ(RectOf("corner"), (Rect{850, 660, 100, 50}));
    EXPECT_EQ(RectOf("strip"), (Rect{5, 0, 950, 20}));

    Screen::Resize(2520, 1080);
    StepFrames();
    EXPECT_EQ(RectOf("corner"), (Rect{2300, 960, 200, 100}));

    // At 0 only the width decides the scale, so the canvas is 1920 units wide in any window.
    canvas->GetScript<Canvas>()->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(canvas->GetScript<RectTransform>()->Size().x, 1920);
}

TEST_F(RectTransformTest, AColumnFollowsItsChildrenAsTheyAreHiddenReorderedAndCloned) {
    Show(R"(<column name="list" anchor="top-left" gap="10">
              <box name="a" size="100 20"/><box name="b" size="100 30"/><box anchor="center" size="500"/>
            </column>)");
    // The heights 20 and 30 and one gap make 60. The box with an anchor of its own takes no part
    // in the column.
    EXPECT_EQ(Get("list").Size(), (Vector2{100, 60}));

    Get("b").GetNode().SetAsFirstSibling();
    EXPECT_EQ(RectOf("b").YMax(), 1080);

    const Handle<Node> copy = Get("a").GetNode().Clone(&Get("list").GetNode());
    Get("a").SetActive(false);
    // The copy joins at the end. Below b, from 1080 to 1050, and a gap of 10, it spans 1040 to
    // 1020; the hidden a takes no room.
    EXPECT_EQ(copy->GetScript<RectTransform>()->WorldRect(), (Rect{0, 1020, 100, 20}));
    EXPECT_EQ(Get("list").Size(), (Vector2{100, 60}));
}

TEST_F(RectTransformTest, AMarkerStaysWhereCodePutItWhileItsContentGrows) {
    Show("");
    const Handle<Node> marker =
        Templates::InstantiateText(R"(<box anchor="center" pivot="bottom"><text name="label">1</text></box>)");
    marker->SetParent(canvas, false);
    marker->SetPosition({300, 200, 0});
    StepFrames();
    Get<Text>("label").SetText("two\nlines");
    StepFrames();

    // The pivot is at the bottom, so a second line makes the box grow upwards only.
    EXPECT_EQ(RectOf("label").y, 200);
    EXPECT_EQ(RectOf("label").Center().x, 300);
}

TEST_F(RectTransformTest, APooledViewLinesUpInItsNewRowWhereverItWas) {
    Show(R"(<box name="view" size="50"/><row name="row" anchor="bottom-left"/>)");
    Node& view = Get("view").GetNode();
    // A place far away, which the row has to override once it takes the view in.
    view.SetPosition({700, 700, 0});
    view.SetParent(&Get("row").GetNode());

    EXPECT_EQ(RectOf("view"), (Rect{0, 0, 50, 50}));
}

TEST_F(RectTransformTest, ACanvasThatMovesIntoAnotherIsScaledOnlyOnce) {
    Screen::Resize(960, 540);
    Show("");
    Templates::InstantiateText(R"(<canvas><box name="box" anchor="bottom-left" size="100"/></canvas>)")
        ->SetParent(canvas, false);

    // The window is half the design size, so 100 becomes 50. Applying the inner canvas's scale as
    // well would give 25.
    EXPECT_EQ(RectOf("box"), (Rect{0, 0, 50, 50}));
}

TEST_F(RectTransformTest, SizeDeltaIsWhatLiesBeyondTheAnchorsEvenWhileHidden) {
    Show(R"(<box name="panel" anchor="fill" active="false"><box name="inner" anchor="fill"/></box>)");
    EXPECT_EQ(Get("inner").SizeDelta(), Vector2::Zero);

    // The anchors span 1920, so a delta of -180 leaves 1740, centred with 90 on each side. All of
    // it works although the panel is inactive.
    Get("panel").SetSizeDelta({-180, 0});
    EXPECT_EQ(RectOf("inner"), (Rect{90, 0, 1740, 1080}));
}

TEST_F(RectTransformTest, OnlyWhatChangedIsMeasuredAgain) {
    Show(R"(<column><box name="still"/><text name="clock">1</text></column>)");
    const Handle<CountingGraphic> still = Get("still").GetNode().AddScript<CountingGraphic>();
    Get<Text>("clock").SetText("22");
    StepFrames();
    // Forgets the measuring that adding the graphic and changing the clock had caused.
    still->measured = 0;

    StepFrames(3);
    // The text changes and changes back before a frame runs, so the layout finds the same size and
    // must leave its neighbour alone.
    Get<Text>("clock").SetText("2\n2");
    Get<Text>("clock").SetText("22");
    StepFrames();
    EXPECT_EQ(still->measured, 0);
}

TEST_F(RectTransformTest, BadLayoutAttributesAreRefused) {
    // All of these are well-formed XML, so the refusal comes from reading the elements. The margin
    // is refused here without an anchor, while the first test uses it beside one.
    for (const char* xml : {R"(<box width="wide"/>)", R"(<box width="fill:0"/>)", R"(<box anchor="north"/>)",
                            R"(<box padding="1 2 3"/>)", R"(<box margin="4"/>)", R"(<box layout="ring"/>)",
                            R"(<box size="1 2 3"/>)", R"(<text fontSize="0"/>)", "<scroll/>"}) {
        EXPECT_THROW(Templates::InstantiateText(xml), ContentError) << xml;
    }
}

}  // namespace
}  // namespace brinehold
