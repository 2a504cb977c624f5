/*
 * Checks the size that an image takes from its sprite, and what is really drawn when fills, clips,
 * masks and groups are involved. The second test composes the screen, captures it through an
 * offscreen display and compares single pixels.
 */
#include "platform/widgets/Image.h"

#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using ImageTest = WidgetTest;

TEST_F(ImageTest, AnImageTakesItsSpritesSizeOrShape) {
    Show(R"(<image name="native" sprite="kit_switch_on"/><image name="high" sprite="kit_switch_on" height="120"/>)");
    EXPECT_EQ(Get("native").Size(), (Vector2{124, 60}));
    // Only the height is given, so the width follows the sprite's shape: 124 * 120 / 60 = 248.
    EXPECT_EQ(Get("high").Size(), (Vector2{248, 120}));

    Get<Image>("native").SetSpriteNamed("icon_coin");
    EXPECT_EQ(Get("native").Size(), (Vector2{96, 96}));
}

TEST_F(ImageTest, FillsClipsGroupsAndMasksDecideWhichPixelsAreCovered) {
    // The offset is counted from the middle of the screen with y pointing up; white is the
    // expected brightness from 0 to 1.
    struct Case {
        const char* elements;
        Vector2 fromMiddle;
        float white;
    };
    // A quarter of 200 covers the offsets from -100 to -50, so -60 is filled and -40 is not.
    const char* bar = R"(<image sprite="kit_box" size="200" fillAmount="0.25"/>)";
    // The dial starts at the top, and 0.3 of a turn is 108 degrees. The point (40, 40) lies at 45
    // degrees and is covered; those at 135 and 315 are not.
    const char* dial = R"(<image sprite="kit_disc" size="200" fillMethod="clockwise" fillAmount="0.3"/>)";
    const char* clipped = R"(<box size="100" clip="true"><image color="white" size="200"/></box>)";
    const char* mask = R"(<mask anchor="fill" hole="0.4 0.4 0.2 0.2"/>)";
    const Case cases[] = {
        {bar, {-60, 0}, 1},
        {bar, {-40, 0}, 0},
        {dial, {40, 40}, 1},
        {dial, {40, -40}, 0},
        {dial, {-40, 40}, 0},
        {clipped, {40, 0}, 1},
        {clipped, {60, 0}, 0},
        {R"(<sprite sprite="kit_disc" scale="100"/>)", {30, 0}, 1},
        {mask, {180, 0}, 0},
        {mask, {-950, 530}, 1},
        {R"(<group alpha="0.5"><group alpha="0.5"><image color="white" size="50"/></group></group>)", {}, 0.25f},
    };
    const auto display = Display::OpenOffscreen();
    for (const auto& [elements, fromMiddle, white] : cases) {
        // The black image behind everything makes an uncovered pixel read as 0.
        Show(std::string(R"(<image anchor="fill" color="black"/>)") + elements);
        const Bitmap picture = display->Capture(Graphics::Compose());
        // Rows of the bitmap count from the top, so y is subtracted.
        const auto pixel = picture.At(960 + static_cast<int>(fromMiddle.x), 540 - static_cast<int>(fromMiddle.y));
        EXPECT_NEAR(Bitmap::Unpack(pixel).g, white, 0.02f) << elements << " at " << fromMiddle.x << "," << fromMiddle.y;
    }
}

}  // namespace
}  // namespace brinehold
