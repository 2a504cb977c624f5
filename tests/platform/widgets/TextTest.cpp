/*
 * Checks the text widget from its parsing up to its place in a laid-out screen. The lower tests
 * call StripMarkup and TextBlock directly, with a shape for measuring and a paint for drawing,
 * while the others build a small tree with Show, fetch widgets by name and read sizes, overflow or
 * links after SetText. Term tests feed language files through Assets first, because labels and
 * Translate take their words from those. Complaints about bad input are read back from reports by
 * a piece of their text.
 */
#include "platform/widgets/Text.h"

#include <string>
#include <vector>

#include "platform/device/Assets.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextBlock.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using TextTest = WidgetTest;

TEST_F(TextTest, OnlyKnownTagsAreMarkup) {
    // A tag that is unknown, unfinished or has an unusable value stays as typed, while a closing
    // tag of a known kind vanishes even without a partner. So "<color=mud>a</color><tag>" keeps
    // its opening tag, loses "</color>" and keeps "<tag>".
    const std::pair<const char*, const char*> cases[] = {
        {"<b>bold</b> <size=120%>big</size><br>next", "bold big\nnext"},
        {"1 < 2 > 0 <<i>x", "1 < 2 > 0 <x"},
        {"<color=mud>a</color><tag>", "<color=mud>a<tag>"},
        {"<sprite=icon_gem>5</b><color=red", "5<color=red"},
    };
    for (const auto& [markup, words] : cases) {
        EXPECT_EQ(StripMarkup(markup), words);
    }
}

// "Make up everything that is missing for 28 <gem>?" wrapped the gem and the question mark alone onto a line.
TEST_F(TextTest, APictureInTheTextKeepsToTheLineOfTheWordBeforeIt) {
    TextShape shape;
    shape.size = 40;
    shape.markup = true;
    const std::string text = "Make up all that is missing for 28 <sprite=icon_gem>?";
    // Without a width the block stays on one line, which gives the full length that the loop
    // narrows down from.
    const float whole = TextBlock(text, shape).Size().x;
    // Every width that breaks the line somewhere near its end.
    for (float width = whole - 4; width > whole * 0.6F; width -= 6) {
        const TextBlock block(text, shape, width);
        const std::vector<std::string> lines = block.Lines();
        ASSERT_GE(lines.size(), 2U) << width;
        // If the picture could break away from its word, the last line would hold the picture and
        // the question mark without "28".
        EXPECT_NE(lines.back().find("28"), std::string::npos) << width << ": " << lines.back();
    }
}

TEST_F(TextTest, LettersOutlineAndSpansAreDrawnInTheirOwnColours) {
    TextShape shape;
    shape.size = 60;
    TextPaint paint;
    paint.color = Color::Green;
    paint.outline = 4;
    paint.outlineColor = Color::Blue;

    const Bitmap bitmap = TextBlock("I<color=#FF0000>I</color>", shape).Rasterise(paint, 1).bitmap;
    for (const Color color : {Color::Green, Color::Blue, Color::Red}) {
        // The exact packed value has to occur, so a blended edge pixel is not enough: the strokes
        // and the outline must be thick enough to hold some pure colour.
        EXPECT_THAT(bitmap.pixels, Contains(Bitmap::Pack(color))) << color.ToHexRgb();
    }
}

TEST_F(TextTest, ALongTextWrapsAndItsColumnGrows) {
    Show(R"(<column name="column" width="300"><text name="text">Ahoy</text></column>)");
    const float oneLine = Get("column").Size().y;

    // The column has no height of its own, so it must follow the text: two lines at width 300 make
    // it twice as high, give or take one unit for rounding.
    Get<Text>("text").SetText("The tide waits for no pirate");
    EXPECT_NEAR(Get("column").Size().y, 2 * oneLine, 1);
    EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(TextTest, OverflowIsNoticedUnlessTheTextCanShrinkOrEndInAnEllipsis) {
    // The first text may shrink from 60 to 20 and the second is cut short, so neither counts. A
    // single word wider than 60, a fixed height of 40 and a column of 30 do count, whereas content
    // inside a scroll may be larger than its frame.
    Show(R"(<text size="160 50" fontSize="60" minFontSize="20">Shrinks</text>
            <text width="160" style="player">Ends in an ellipsis</text>
            <text width="60">Unbreakable</text>
            <text size="160 40">Too many words for one line</text>
            <column height="30"><row><text>Spills</text></row></column>
            <scroll size="200 30"><column><text>Scrolls</text></column></scroll>)");

    EXPECT_THAT(Overflowing(), ElementsAre("Unbreakable", "Too many words for one line", "Spills"));
}

TEST_F(TextTest, LinksAreFoundUnderThePointer) {
    Show(R"(<text name="text" width="400" align="right"/>)");
    Text& text = Get<Text>("text");
    text.SetText(R"(Read the <link="terms">terms of service</link> and the <link="privacy">privacy policy</link>.)");

    for (const char* id : {"terms", "privacy"}) {
        EXPECT_EQ(text.LinkAt(text.LinkPosition(id).value()), id);
    }
    // The second link falls on a later line, and y grows upwards, so its y is the smaller one.
    EXPECT_LT(text.LinkPosition("privacy")->y, text.LinkPosition("terms")->y);
    // Sixty units to the left of the first link lie the plain words before it, and a point without
    // a link gives an empty id.
    EXPECT_EQ(text.LinkAt(*text.LinkPosition("terms") - Vector2{60, 0}), "");
    EXPECT_EQ(text.LinkAt({0, 0}), "");
}

TEST_F(TextTest, WhatAPlayerWroteIsShownAsTyped) {
    Show(R"(<text name="text" plain="true"/>)");
    Text& text = Get<Text>("text");
    // The byte at the end is not valid UTF-8, so plain text has to survive broken input as well as
    // things that look like tags.
    text.SetText("<size=900><sprite=nothing>\xFF");

    EXPECT_EQ(text.Words(), text.GetText());
    // A size tag of 900 that took effect would make the label far higher than 60.
    EXPECT_LT(Get("text").Size().y, 60);

    text.SetPlain(false);
    text.SetText("<sprite=nothing>");
    EXPECT_EQ(reports.Take("nothing"), 1);
}

TEST_F(TextTest, EqualLabelsShareOnePictureFromFrameToFrame) {
    Show("<column><text>Same</text><text>Same</text></column>");
    const DrawList first = Graphics::Compose();
    StepFrames();
    const DrawList second = Graphics::Compose();

    // Two missing textures would compare equal too, so the first must exist before the comparison
    // means anything.
    ASSERT_TRUE(first.Commands().front().texture);
    // Taking the front of one frame and the back of the next checks sharing between labels and
    // reuse across frames at once.
    EXPECT_EQ(first.Commands().front().texture, second.Commands().back().texture);
}

TEST_F(TextTest, TermsFollowTheLanguageAndFallBackOnEnglish) {
    // The file mixes line endings, a comment and a blank line. A line splits at its first equals
    // sign, so the sum keeps its own, and a written backslash with n becomes a line break.
    Assets::Add("text/en/test.txt", "# Greetings\r\nTest/Hello = Ahoy\r\n\nTest & Co/Sum = 1 + 1 = 2\\nArr");
    Assets::Add("text/de/test.txt", "Test/Hello = Moin");
    Show(R"(<text name="hello" term="Test/Hello"/><text name="set" term="Test/Hello"/>)");
    EXPECT_EQ(Get<Text>("hello").GetText(), "Ahoy");
    // Setting words by hand cuts the label loose from its term, so the change of language below
    // must leave it alone.
    Get<Text>("set").SetText("Mine");

    Localization::SetLanguage("de");
    EXPECT_EQ(Get<Text>("hello").GetText(), "Moin");
    EXPECT_EQ(Get<Text>("set").GetText(), "Mine");
    EXPECT_EQ(Localization::Translate("Test & Co/Sum"), "1 + 1 = 2\nArr");
}

TEST_F(TextTest, MissingTermsAndBadLinesAreReported) {
    Assets::Add("text/en/test.txt", "Test/A = a\nno equals sign\nTest/A = other\nTest/B = b");

    EXPECT_EQ(Localization::Translate("Test/Absent"), "Test/Absent");
    EXPECT_EQ(Localization::Translate("Test/Absent"), "Test/Absent");
    // The two bad lines before this term must not stop the rest of the file from being read.
    EXPECT_EQ(Localization::Translate("Test/B"), "b");
    // Two lookups of the same absent term give one report, and both return the key itself.
    EXPECT_EQ(reports.Take("Test/Absent"), 1);
    EXPECT_EQ(reports.Take("test.txt:2"), 1);
    EXPECT_EQ(reports.Take("test.txt:3"), 1);
}

}  // namespace
}  // namespace brinehold
