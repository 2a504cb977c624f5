/*
 * Drives the controls as a player would, with fingers, keys and the wheel, and checks their
 * values, clicks and scroll positions. Each test shows a piece of XML, puts input into the
 * InputQueue and steps frames, as input takes effect only when a frame runs. Coordinates are
 * pixels of a 1920 by 1080 screen with y pointing up, so its middle is (960, 540). The fixture
 * counts clicks in one shared counter for all the buttons it is attached to.
 */
#include <limits>

#include "platform/audio/Sounds.h"
#include "platform/render/Graphics.h"
#include "platform/render/InputQueue.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollList.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public WidgetTest {
protected:
    // Listens to the button that exists now. A new Show makes a new button, which has to be
    // registered again.
    void CountClicks(std::string_view name) {
        Get<Button>(name).onClick.Add(this, [this] { ++clicks; });
    }

    void Type(const std::string& text) {
        Slot<InputQueue>().Type(text);
        StepFrames();
    }

    void Press(Key key) {
        Slot<InputQueue>().PressKey(key);
        StepFrames();
    }

    /// A window 300 high on rows that are 1,000 high in all.
    void ShowList(const std::string& attributes = "") {
        // The rows exceed the window by 700, so that is the end of the scroll range. A change to
        // the gap's height moves the end by as much.
        Show(R"(<scroll name="list" size="400 300" )" + attributes + R"(><column name="rows">
                  <button name="first" size="400 200"/><box name="gap" height="700"/><button name="last" size="400 100"/>
                </column></scroll>)");
    }

    // The rows move up as the list scrolls, so this is 0 at the top and grows towards the end.
    float Scrolled() { return Get("rows").AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOnItself) {
    Show(R"(<button name="button" style="go"/>)");
    CountClicks("button");
    const Vector2 middle = RectOf("button").Center();
    // With only the button on the screen, the first vertex belongs to it. Sinking makes it
    // smaller, which moves its left edge to the right.
    const auto leftEdge = [] { return Graphics::Compose().Vertices().front().position.x; };
    const float atRest = leftEdge();

    Slot<InputQueue>().FingerDown(0, middle);
    StepFrames();
    EXPECT_GT(leftEdge(), atRest);
    // Lifted away from the button, so no click may come. The second of frames lets it spring back
    // fully, as the edge is then compared exactly.
    Slot<InputQueue>().FingerUp(0, {10, 10});
    StepFrames(FramesPerSecond);
    EXPECT_EQ(leftEdge(), atRest);
    EXPECT_EQ(clicks, 0);

    // Mutes the sound only: the tap still counts, which makes two clicks in the end. The setting
    // belongs to no single button, so it has to be switched back.
    Control::SetClicksMuted(true);
    Tap("button");
    EXPECT_THAT(Sounds::Playing(), IsEmpty());
    Control::SetClicksMuted(false);
    Tap("button");
    EXPECT_THAT(Sounds::Playing(), ElementsAre("button"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ATapReachesAButtonOnlyWhenNothingIsInTheWay) {
    const std::string button = R"(<button name="button" size="100"/>)";
    // The button lies in the middle of the screen, and the number is how many clicks one tap
    // gives. The hole 0.4 0.4 0.2 0.2 spans x from 768 to 1152 and y from 432 to 648 and so leaves
    // the button free; the hole 0 0 0.2 0.2 ends at (384, 216) and does not. A canvas of higher
    // order lies above a dimmer that comes later in the text.
    const std::pair<std::string, int> cases[] = {
        {button + R"(<image sprite="icon_coin"/><text>Label</text><bar/>)", 1},
        {button + "<dimmer/>", 0},
        {button + R"(<group anchor="fill" touchable="false"><dimmer/></group>)", 1},
        {R"(<canvas order="1">)" + button + "</canvas><dimmer/>", 1},
        {button + R"(<mask anchor="fill" blocks="true" hole="0.4 0.4 0.2 0.2"/>)", 1},
        {button + R"(<mask anchor="fill" blocks="true" hole="0 0 0.2 0.2"/>)", 0},
        {R"(<group interactable="false">)" + button + "</group>", 0},
        {R"(<box size="50" clip="true"><button name="button" size="100" x="200"/></box>)", 0},
        {R"(<button name="button" size="100" interactable="false"/>)", 0},
        {R"(<button name="button"><card size="100"/></button>)", 1},
    };
    for (const auto& [elements, expected] : cases) {
        Show(elements);
        CountClicks("button");
        Tap("button");
        // Takes the count and sets it back to 0, so that no case inherits clicks from the one
        // before.
        EXPECT_EQ(std::exchange(clicks, 0), expected) << elements;
    }
    EXPECT_FALSE(Widgets::HitTest({10, 10}));
}

TEST_F(ControlsTest, AButtonMayDestroyItsOwnScreenOrVanishUnderTheFinger) {
    Show(R"(<button name="button" size="100"/>)");
    // The click destroys the canvas that holds the button while the button is still handling it.
    Get<Button>("button").onClick.Add(this, [this] { canvas->Destroy(); });
    Tap("button");
    EXPECT_FALSE(canvas);

    Show(R"(<button name="button" size="100"/>)");
    Slot<InputQueue>().FingerDown(0, {960, 540});
    StepFrames();
    // A new button of the same look takes the old one's place while the finger is down. The press
    // began on the old one, so letting go must not click the new.
    Show(R"(<button name="button" size="100"/>)");
    CountClicks("button");
    Slot<InputQueue>().FingerUp(0, {960, 540});
    StepFrames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ASwitchFlipsAndTabsExcludeEachOther) {
    Show(R"(<column><switch name="switch"/><tabs><tab name="a" on="true"/><tab name="b"/></tabs></column>)");
    std::vector<bool> changes;
    Get<Toggle>("switch").onValueChanged.Add(this, [&](bool on) { changes.push_back(on); });

    Tap("switch");
    // The switch is already on, so this reports no change; only the two taps are in the list.
    Get<Toggle>("switch").SetIsOn(true);
    Tap("switch");
    EXPECT_THAT(changes, ElementsAre(true, false));

    Tap("b");
    // A second tap on the chosen tab must not switch it off, or no tab would be on.
    Tap("b");
    EXPECT_FALSE(canvas->FindDescendant("a")->Find("whenOn")->ActiveSelf());
    EXPECT_TRUE(canvas->FindDescendant("b")->Find("whenOn")->ActiveSelf());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsBounds) {
    Show(R"(<slider name="slider" min="10" max="20" wholeNumbers="true"/>)");
    Slider& slider = Get<Slider>("slider");
    const Vector2 middle = RectOf("slider").Center();

    // Five pixels beside the middle still round to 15. The handle then stands exactly in the
    // middle, so it follows the rounded value and not the finger.
    TapAt(middle + Vector2{5, 0});
    EXPECT_EQ(slider.Value(), 15);
    EXPECT_EQ(slider.Fill()->FillAmount(), 0.5f);
    EXPECT_EQ(RectOf("handle").Center(), middle);

    // Ends far beyond the slider's right end and well below it; the value stops at the maximum and
    // the height does not matter.
    Drag(middle, {1900, 100});
    EXPECT_EQ(slider.Value(), 20);
    // NaN is neither below nor above a bound, so simple comparisons would let it through. It has
    // to become the minimum.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, AnInputEditsWholeCharactersUpToItsLimit) {
    Show(R"(<input name="input" limit="5"/>)");
    InputField& input = Get<InputField>("input");
    int validated = 0;
    input.onValidateInput = [&](const std::string&, int, char32_t typed) {
        ++validated;
        return typed == '!' ? 0 : typed;
    };
    std::string submitted;
    input.onSubmit.Add(this, [&](const std::string& text) { submitted = text; });

    // No input has the focus yet, so these letters go nowhere.
    Type("unheard");
    Tap("input");
    Type("a!é\U0001F99Cbc");
    // The validator drops the exclamation mark. The character beyond U+FFFF counts as two, as in
    // UTF-16, so a, é, that one and b make 5, and c no longer fits although it was validated.
    EXPECT_EQ(input.GetText(), "aé\U0001F99Cb");
    EXPECT_EQ(validated, 6);

    // The cursor steps before b, and Backspace removes the whole character in front of it, not
    // half. Home and Delete then take the a, which leaves éb and room for three more.
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    Type("<b>");
    Press(Key::Enter);
    EXPECT_EQ(submitted, "<b>éb");
    // Typed angle brackets are shown as they are and not read as markup.
    EXPECT_EQ(Get<Text>("typed").Words(), "<b>éb");
    EXPECT_FALSE(input.IsFocused());
}

TEST_F(ControlsTest, TheKeyboardGoesToOneInputAndLeavesOnATapElsewhere) {
    Show(R"(<column><input name="name"/><input name="secret" password="true"/></column>)");
    Tap("name");
    Tap("secret");
    Type("ab");
    TapAt({10, 10});
    Type("c");

    EXPECT_EQ(Get<InputField>("name").GetText(), "");
    EXPECT_EQ(Get<InputField>("secret").GetText(), "ab");
    // Both inputs have a child called typed, so the search starts at the secret one. Only the
    // display is masked; GetText above still gives the letters.
    EXPECT_EQ(Get("secret").GetNode().FindDescendant("typed")->GetScript<Text>()->GetText(), "••");
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClicking) {
    ShowList();
    CountClicks("first");
    const Vector2 start = RectOf("first").Center();

    // Starts on the button: once the finger drags, the press belongs to the list and no longer to
    // the button.
    Drag(start, start + Vector2{0, 50});
    EXPECT_NEAR(Scrolled(), 50, 0.1f);
    EXPECT_EQ(clicks, 0);

    Drag(start, start - Vector2{0, 400});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ControlsTest, AListIsMovedByAFlingTheWheelAndCodeButNeverPastItsEnd) {
    ShowList();
    Slot<InputQueue>().FingerDown(0, {960, 500});
    StepFrames();
    // The finger moves only 40 pixels before it lifts, so more than 100 can only come from the
    // list running on.
    Slot<InputQueue>().FingerUp(0, {960, 540});
    StepFrames(2 * FramesPerSecond);
    EXPECT_GT(Scrolled(), 100);

    Slot<InputQueue>().TurnWheel(-50);
    StepFrames();
    EXPECT_EQ(Scrolled(), 700);

    Get<ScrollList>("list").ScrollTo(Get("first"));
    EXPECT_EQ(Scrolled(), 0);

    // Even a position that code sets directly is brought back within the range, sideways as well,
    // once frames run.
    Get("rows").SetAnchoredPosition({30, 5000});
    StepFrames();
    EXPECT_EQ(Get("rows").AnchoredPosition(), (Vector2{0, 700}));
}

TEST_F(ControlsTest, AChatStaysAtItsEndUnlessThePlayerScrolledBack) {
    ShowList(R"(followsEnd="true")");
    Get("gap").SetHeight(800);
    StepFrames();
    // The rows are now 1,100 high, so the end lies at 800 and the list has moved along with it.
    EXPECT_EQ(Scrolled(), 800);

    Drag({960, 540}, {960, 440});
    Get("gap").SetHeight(900);
    StepFrames();
    // Dragging down by 100 left the end at 800 for 700. The new end is 900, but the list stays
    // where the player put it.
    EXPECT_NEAR(Scrolled(), 700, 0.1f);
}

TEST_F(ControlsTest, NestedListsEachTakeTheirOwnDirection) {
    Show(R"(<scroll size="400 300"><column name="rows">
              <scroll direction="horizontal" height="900"><row name="cards"><box width="2000"/></row></scroll>
            </column></scroll>)");
    // The first drag is mainly sideways and moves the cards by 100; the second is mainly upwards
    // and moves the rows by 60. The smaller part of each drag is dropped, or the results would be
    // -110 and 70.
    Drag({960, 540}, {860, 550});
    Drag({960, 540}, {950, 600});

    EXPECT_NEAR(Get("cards").AnchoredPosition().x, -100, 0.1f);
    EXPECT_NEAR(Scrolled(), 60, 0.1f);
}

TEST_F(ControlsTest, AListOfAutoHeightIsAsTallAsItsRowsUntilItsLimitAndThenScrolls) {
    Show(R"(<column name="board" anchor="top-left" width="600">
              <scroll name="list" width="fill" height="auto" maxHeight="300"><column name="rows" gap="10">
                <box name="row" size="500 80"/>
              </column></scroll>
              <box name="under" size="600 50"/>
            </column>)");
    EXPECT_EQ(Get("list").Size(), (Vector2{600, 80}));
    EXPECT_EQ(Get("board").Size(), (Vector2{600, 130}));

    for (int i = 0; i < 4; ++i) {
        Get("row").GetNode().Clone(&Get("rows").GetNode());
    }
    // Five rows of 80 with four gaps of 10 need 440, so the limit of 300 applies and leaves
    // something to scroll.
    StepFrames();
    EXPECT_EQ(Get("list").Size(), (Vector2{600, 300}));
    Drag({300, 900}, {300, 1000});
    EXPECT_GT(Scrolled(), 0);
}

}  // namespace
}  // namespace brinehold
