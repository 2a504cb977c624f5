/*
 * Checks helpers for placing things on the screen, scrolling to an item, drawing ellipses as lines
 * and painting into textures. The screen and list tests use a widget stage, while the texture
 * tests work on small pixel maps without one. Expected values are worked out by hand from screen
 * sizes, item sizes and colour shares.
 */
#include "app/base/utils/ScreenUtils.h"

#include "app/base/utils/TextureUtils.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/world/DebugLines.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/ScrollList.h"
#include "support/platform/Frames.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using ScreenUtilsTest = WidgetTest;
using TextureUtilsTest = ApplicationTest;

TEST_F(ScreenUtilsTest, PlacesAnchoredRectanglesOnScreensOfAnyShape) {
    Services::Rect rect;
    rect.x = 10;
    rect.y = 20;
    rect.width = 100;
    rect.height = 50;
    // The entries follow the numbers of the anchors, and y grows upwards. The centre at the top
    // gives 960 + 10 - 50 = 920 and 1080 - 20 - 50 = 1010; the right edge gives 1920 - 10 - 100 =
    // 1810. The number after the last anchor gives zero.
    const std::vector<Vector2> corners = {{920, 1010},  {920, 20},  {920, 535}, {1810, 535}, {10, 535},
                                          {1810, 1010}, {10, 1010}, {1810, 20}, {10, 20},    {0, 0}};
    for (std::size_t anchor = 0; anchor < corners.size(); ++anchor) {
        EXPECT_EQ(Utils::GetScreenPos(rect, static_cast<UIAnchor>(anchor)), corners.at(anchor)) << anchor;
    }

    // At half height a 1920 by 1080 picture is 960 wide, which is 0.8 of 1200. Centred, it leaves
    // (1200 - 960) / 2 = 120 on the left.
    Screen::Resize(1200, 540);
    EXPECT_FLOAT_EQ(Utils::GetUIScaleFactor(), 0.8f);
    EXPECT_EQ(Utils::TransformScreenPos({0, 1080}, {1920, 1080}), (Vector2{120, 540}));
}

TEST_F(ScreenUtilsTest, ScrollsAnItemToTheStartOfItsList) {
    Show(R"(<scroll name="list" direction="both" size="200 200"><grid columns="2">
              <box size="300 300"/><box size="300 300"/><box size="300 300"/><box name="last" size="300 300"/>
            </grid></scroll>)");
    ScrollList& list = Get<ScrollList>("list");

    // The last item starts 300 in and 300 down in a content of 600 by 600. The list shows 200, so
    // it can scroll up to 400 and the item can reach the corner.
    Utils::ScrollToTargetXY(list, Get("last"));
    StepFrames();
    EXPECT_EQ(RectOf("last").x, RectOf("list").x);
    EXPECT_EQ(RectOf("last").YMax(), RectOf("list").YMax());

    // Scrolling along one axis puts the other back to 0, although the call before had moved both.
    // The content moves at once, without a frame in between.
    Utils::ScrollToTargetX(list, Get("last"));
    EXPECT_EQ(list.Content().AnchoredPosition(), (Vector2{-300, 0}));
    Utils::ScrollToTargetY(list, Get("last"));
    EXPECT_EQ(list.Content().AnchoredPosition(), (Vector2{0, 300}));
}

TEST_F(ScreenUtilsTest, AnEllipseHasALineForEachSegment) {
    // Zero segments must draw nothing, so the count of 12 comes from the second call alone.
    Utils::DrawEllipse({}, Vector3::Up, Vector3::Forward, 2, 1, 0, Color::Red, 1);
    Utils::DrawEllipse({}, Vector3::Up, Vector3::Forward, 2, 1, 12, Color::Red, 1);
    EXPECT_EQ(DebugLines::Count(), 12);
}

TEST_F(TextureUtilsTest, ABrushPaintsItsCoreAlwaysAndItsBorderOnlyOutsideWhatIsPainted) {
    const Color land = Color::FromBytes(200, 100, 50);
    const Color border = Color::FromBytes(100, 50, 20);
    // Green is the share of land and blue that of border: 204 and 51 of 255 are 0.8 and 0.2, so
    // red becomes 0.8 * 200 + 0.2 * 100 = 180.
    const Color mostlyLand = Color::FromBytes(0, 204, 51);
    const Color blend = Color::FromBytes(180, 90, 44);
    const struct {
        Color brush, under, expected;
    } cases[] = {
        {Color::Green, border, land},
        {Color::Blue, Color::Clear, border},
        {Color::Blue, land, land},
        {Color::Blue, Color::Red, Color::Red},
        {land, border, border},
        {Color::Clear, border, border},
        {mostlyLand, Color::Clear, blend},
        {mostlyLand, border, blend},
        {mostlyLand, land, land},
    };
    // Land is painted over border, but a mixed brush must not dim land already there. A pure
    // border brush fills clear pixels and leaves painted ones alone.
    for (const auto& [brush, under, expected] : cases) {
        Texture shape(1, 1);
        shape.SetPixel(0, 0, brush);
        Texture map(4, 4);
        map.SetPixel(1, 1, under);

        Utils::ClearTexture(map, land, border, 1, 1, shape, 1);

        EXPECT_EQ(map.GetPixel(1, 1).ToHexRgba(), expected.ToHexRgba())
            << brush.ToHexRgba() << " on " << under.ToHexRgba();
        // A brush of one pixel must not spread to its neighbours.
        EXPECT_EQ(map.GetPixel(2, 2), Color::Clear);
    }
}

TEST_F(TextureUtilsTest, AFilledEllipseIsWiderThanItIsHigh) {
    Texture map(20, 20);
    // The centre is a corner of the map, so most of the ellipse lies outside and those pixels have
    // to be skipped. The radius of 10 is the height; the width goes beyond it.
    Utils::ClearTexture(map, Color::Red, 0, 0, 10);
    EXPECT_EQ(map.GetPixel(11, 0), Color::Red);
    EXPECT_EQ(map.GetPixel(0, 10), Color::Red);
    EXPECT_EQ(map.GetPixel(0, 11), Color::Clear);
}

}  // namespace

}  // namespace brinehold
