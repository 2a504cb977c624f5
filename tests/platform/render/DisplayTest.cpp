#include "platform/render/Display.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/device/Assets.h"
#include "platform/device/Device.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

constexpr std::uint32_t Black = 0xFF000000;
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;

// The first command of `list` as plain triangles, which the display keeps and draws as one whole picture.
DrawList AsPlainTriangles(const DrawList& list) {
    const DrawCommand& command = list.Commands().at(0);
    DrawList whole{{1280, 720}};
    whole.AddTriangles(command.sprite, command.scale,
                       std::span(list.Vertices()).subspan(command.firstVertex, command.vertexCount));
    return whole;
}

// How many colour channels of two pictures of one size differ; a channel that differs by more than one fails the test.
int ChannelsOffByRounding(const Bitmap& one, const Bitmap& other) {
    if (one.pixels.size() != other.pixels.size()) {
        ADD_FAILURE() << "the pictures differ in size";
        return 0;
    }
    int differing = 0;
    for (std::size_t pixel = 0; pixel < one.pixels.size(); ++pixel) {
        for (const int shift : {0, 8, 16, 24}) {
            const int gap = std::abs(static_cast<int>(one.pixels[pixel] >> shift & 0xFF) -
                                     static_cast<int>(other.pixels[pixel] >> shift & 0xFF));
            if (gap > 1) {
                ADD_FAILURE() << "channel " << shift / 8 << " of pixel " << pixel << " differs by " << gap;
                return differing;
            }
            differing += gap != 0 ? 1 : 0;
        }
    }
    return differing;
}

class DisplayTest : public ApplicationTest {
protected:
    DisplayTest() {
        Assets::Add("art/test.svg", R"(<svg>
            <symbol id="test_red" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></symbol>
            <symbol id="test_frame" viewBox="0 0 60 60" slice="20"><rect width="60" height="60" fill="#f00"/>
                <rect x="10" y="10" width="40" height="40" fill="#00f"/></symbol>
            <symbol id="test_red_over_blue" viewBox="0 0 20 20"><rect width="20" height="20" fill="#f00"/>
                <rect y="10" width="20" height="10" fill="#00f"/></symbol>
            <symbol id="test_mast" viewBox="0 0 40 1900"><rect width="40" height="1900" fill="#00f"/></symbol>
            <symbol id="test_sail" viewBox="0 0 1100 1100"><rect width="1100" height="1100" fill="#f00"/></symbol>
            <symbol id="test_half" viewBox="0 0 10 10"><rect width="10" height="5" fill="#00f"/></symbol></svg>)");
    }

    void Draw() { picture = display->Capture(list); }
    std::uint32_t PixelAt(int x, int y) const { return picture.At(x, picture.height - 1 - y); }

    std::unique_ptr<Display> display = Display::OpenOffscreen();
    DrawList list{{320, 180}};
    Bitmap picture;
};

TEST_F(DisplayTest, DrawsUprightAndClippedWithSlicesAndTiles) {
    list.PushClip({0, 0, 10, 180});
    list.AddSprite(Sprites::Get("test_red_over_blue"), Quad::FromRect({0, 0, 20, 20}));
    list.PopClip();
    list.AddSliced(Sprites::Get("test_frame"), Quad::FromRect({100, 0, 200, 100}), {200, 100});
    list.AddTiled(Sprites::Get("test_red_over_blue"), Quad::FromRect({40, 0, 20, 40}), {1, 2}, {0, 0.5f});
    Draw();

    EXPECT_EQ(PixelAt(5, 5), Blue);
    EXPECT_EQ(PixelAt(5, 15), Red);
    EXPECT_EQ(PixelAt(15, 15), Black);
    EXPECT_EQ(PixelAt(105, 50), Red);
    EXPECT_EQ(PixelAt(115, 50), Blue);
    EXPECT_EQ(PixelAt(50, 5), Red);
    EXPECT_EQ(PixelAt(50, 15), Blue);
    EXPECT_EQ(PixelAt(50, 25), Red);
}

TEST_F(DisplayTest, PaintsInOneBatchAndDropsWhatIsOffScreen) {
    const std::pair<Paint, std::uint32_t> cases[] = {
        {{.tint = Color::White.WithAlpha(0.2f)}, 0xFF3300CC},
        {{.flash = 1}, 0xFFFFFFFF},
        {{.grey = true}, 0xFF4C4C4C},
        {{.additive = true}, 0xFFFF00FF},
    };
    list.AddSolid(Quad::FromRect(list.Clip()), Color::Blue);
    for (int index = 0; index < std::ssize(cases); ++index) {
        list.AddSprite(Sprites::Get("test_red"), Quad::FromRect({10.0f * index, 0, 10, 10}), cases[index].first);
    }
    const std::size_t vertexCount = list.Vertices().size();
    list.AddSprite(Sprites::Get("test_red"), Quad::FromRect({-50, 0, 10, 10}));
    Draw();

    for (int index = 0; index < std::ssize(cases); ++index) {
        EXPECT_EQ(PixelAt(10 * index + 5, 5), cases[index].second) << index;
    }
    EXPECT_EQ(list.Vertices().size(), vertexCount);
    EXPECT_EQ(display->BatchCount(), 2);
}

// A shelf of a large sprite's height would hold a page for a sliver of pixels.
TEST_F(DisplayTest, LargeSpritesTakeTexturesOfTheirOwnSizeAndSmallOnesShareAPage) {
    DrawList large{{1920, 1080}};
    large.AddSprite(Sprites::Get("test_mast"), Quad::FromRect({0, 0, 40, 1900}));
    large.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({100, 0, 1100, 1100}));
    large.AddSprite(Sprites::Get("test_red"), Quad::FromRect({1500, 0, 10, 10}));
    picture = display->Capture(large);

    EXPECT_EQ(PixelAt(20, 500), Blue);
    EXPECT_EQ(PixelAt(600, 500), Red);
    EXPECT_EQ(PixelAt(1505, 5), Red);
    EXPECT_EQ(PixelAt(1520, 5), Black);
    // One page for the small sprite, and about 5 MB for the two large ones.
    constexpr std::size_t Page = 512 * 512 * 4;
    EXPECT_GT(display->TextureBytes(), Page + 5'000'000);
    EXPECT_LT(display->TextureBytes(), Page + 6'000'000);
}

// A mostly empty picture drawn in tiles keeps only its cells that hold something, and draws as the whole one would,
// smoothing and all, across the tiles' seams and the cells' edges.
TEST_F(DisplayTest, AMostlyEmptyTiledPictureKeepsOnlyItsFullCellsAndDrawsAsTheWholeOne) {
    Assets::Add("art/foam.svg", R"(<svg><symbol id="test_foam" viewBox="0 0 600 400">
        <circle cx="90" cy="70" r="23" fill="#fff"/><rect x="300" y="200" width="130" height="9" fill="#8cf"/>
        <path d="M500 20 L590 390" stroke="#fff" stroke-width="3"/></symbol></svg>)");
    DrawList tiled{{1280, 720}};
    tiled.AddTiled(Sprites::Get("test_foam"), Quad::FromRect({13.3f, 7.6f, 1250, 700}), {2.7f, 2.2f}, {0.31f, 0.77f},
                   {.tint = Color(1, 1, 1, 0.8f)});
    const Bitmap expected = display->Capture(AsPlainTriangles(tiled));
    const std::size_t wholeBytes = display->TextureBytes();
    const auto fresh = Display::OpenOffscreen();
    picture = fresh->Capture(tiled);

    EXPECT_LT(fresh->TextureBytes() * 4, wholeBytes);
    EXPECT_LT(ChannelsOffByRounding(picture, expected), static_cast<int>(picture.pixels.size() / 1000))
        << "only rounding tells them apart";
    EXPECT_NE(std::count(expected.pixels.begin(), expected.pixels.end(), Black), expected.pixels.size());
}

// Turning rays behind a prize are a large picture that is mostly empty, drawn as one quad: it keeps only its cells that
// hold something, unless the quad is bent, as one in perspective is, which its cells would bend otherwise.
TEST_F(DisplayTest, AMostlyEmptySpriteTurnedOrScaledKeepsOnlyItsFullCellsButOneInPerspectiveKeepsItsWhole) {
    Assets::Add("art/rays.svg", R"(<svg><symbol id="test_rays" viewBox="-200 -200 400 400">
        <path d="M-24-200H24L-24 200H24ZM-200-24V24L200-24V24Z" fill="#fff"/></symbol></svg>)");
    const Ref<Sprite> rays = Sprites::Get("test_rays");
    const Quad turned{{300, 80}, {900, 180}, {800, 780}, {200, 680}};
    const Quad bent{{300, 80}, {900, 180}, {820, 780}, {200, 680}};
    for (const auto& [quad, cut] : {std::pair(turned, true), std::pair(bent, false)}) {
        DrawList sprite{{1280, 720}};
        sprite.AddSprite(rays, quad, {.tint = Color(1, 1, 1, 0.6f)});
        const Bitmap expected = display->Capture(AsPlainTriangles(sprite));
        const std::size_t wholeBytes = display->TextureBytes();
        const auto fresh = Display::OpenOffscreen();
        picture = fresh->Capture(sprite);

        EXPECT_EQ(fresh->TextureBytes() < wholeBytes * 3 / 4, cut);
        ChannelsOffByRounding(picture, expected);
    }
}

// Each picture of a zoom's new step lands beside the same pictures at the old step, unless the pages start again.
TEST_F(DisplayTest, AZoomsNewStepStartsThePagesAgainButAScreenOfOtherPicturesDoesNot) {
    std::string sheet = "<svg>";
    for (int tile = 0; tile < 12; ++tile) {
        sheet += fmt::format(R"(<symbol id="test_tile_{}" viewBox="0 0 200 200"><rect width="200" height="200"
            fill="#f00"/></symbol>)",
                             tile);
    }
    Assets::Add("art/tiles.svg", sheet + "</svg>");
    // Four tiles fill a page at their own size, and nine at the next step down.
    const auto tiles = [](int first, float side) {
        DrawList tiled{{1920, 1080}};
        for (int tile = 0; tile < 6; ++tile) {
            tiled.AddSprite(Sprites::Get(fmt::format("test_tile_{}", first + tile)),
                            Quad::FromRect({210.0f * static_cast<float>(tile), 0, side, side}));
        }
        return tiled;
    };
    constexpr std::size_t Page = 512 * 512 * 4;

    display->Present(tiles(0, 200));
    EXPECT_EQ(display->TextureBytes(), 2 * Page);
    display->Present(tiles(6, 200));
    EXPECT_EQ(display->TextureBytes(), 3 * Page) << "what another screen hides stays for when it comes back";
    display->Present(tiles(0, 150));
    EXPECT_EQ(display->TextureBytes(), Page) << "the tiles at their first step are on no page any more";

    picture = display->Capture(tiles(0, 150));
    for (int tile = 0; tile < 6; ++tile) {
        EXPECT_EQ(PixelAt(210 * tile + 75, 75), Red) << tile;
        EXPECT_EQ(PixelAt(210 * tile + 180, 75), Black) << tile;
    }
}

TEST_F(DisplayTest, ATextureShowsItsNewPixelsAfterApplyAndSurvivesPng) {
    const auto texture = MakeRef<Texture>(1, 1);
    list.AddTexture(texture, Quad::FromRect({0, 0, 10, 10}));
    Draw();
    texture->SetPixel(0, 0, Color::Red);
    texture->Apply();
    Draw();

    EXPECT_EQ(PixelAt(5, 5), Red);
    EXPECT_EQ(Bitmap::FromPng(picture.ToPng()).pixels, picture.pixels);
    EXPECT_THROW(Bitmap::FromPng("not a picture"), FormatError);
}

// The level that loads beneath the loading screen costs nothing on the card until the screen goes.
TEST_F(DisplayTest, WhatAnOpaquePictureOverTheWholeScreenHidesIsNeitherDrawnNorRasterised) {
    struct Case {
        const char* cover;
        bool hides;
    };
    const Case cases[] = {{"opaque sprite", true},
                          {"solid colour", true},
                          {"see-through tint", false},
                          {"a pixel short", false},
                          {"sprite with a hole", false}};
    for (const auto& [cover, hides] : cases) {
        const std::string name = cover;
        DrawList covered{{320, 180}};
        DrawList alone{{320, 180}};
        covered.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({0, 0, 300, 300}));
        for (DrawList* list : {&covered, &alone}) {
            const Rect screen = list->Clip();
            if (name == "solid colour") {
                list->AddSolid(Quad::FromRect(screen), Color::Blue);
            } else if (name == "sprite with a hole") {
                list->AddSprite(Sprites::Get("test_half"), Quad::FromRect(screen));
            } else {
                list->AddSprite(Sprites::Get("test_red"),
                                Quad::FromRect(name == "a pixel short" ? Rect{1, 0, 319, 180} : screen),
                                {.tint = Color::White.WithAlpha(name == "see-through tint" ? 0.5f : 1)});
            }
        }
        const auto fresh = Display::OpenOffscreen();
        fresh->Capture(alone);
        const std::size_t coverBytes = fresh->TextureBytes();
        const auto second = Display::OpenOffscreen();
        picture = second->Capture(covered);

        EXPECT_EQ(second->TextureBytes() == coverBytes, hides) << cover;
        // The hole is the lower half, where the sail shows through.
        EXPECT_EQ(PixelAt(150, 45), name == "solid colour" ? Blue : Red) << cover;
    }
}

// The loading screen's backdrop and its lines of text hold no memory once the first level shows.
TEST_F(DisplayTest, PicturesThatAreNoLongerDrawnLeaveTheCardAndComeBackWhenDrawnAgain) {
    int draws = 0;
    Bitmap red(4, 4);
    std::fill(red.pixels.begin(), red.pixels.end(), Red);
    const auto text = MakeRef<Texture>(red, [&] {
        ++draws;
        return red;
    });
    const auto plain = MakeRef<Texture>(1, 1);
    plain->SetPixel(0, 0, Color::Blue);
    DrawList shown{{1920, 1080}};
    shown.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({0, 0, 1100, 1100}));
    shown.AddTexture(text, Quad::FromRect({1200, 0, 10, 10}));
    shown.AddTexture(plain, Quad::FromRect({1300, 0, 10, 10}));
    const DrawList empty{{1920, 1080}};

    display->Present(shown);
    const std::size_t whileShown = display->TextureBytes();
    for (int frame = 0; frame < 100; ++frame) {
        display->Present(empty);
    }
    EXPECT_LT(display->TextureBytes(), whileShown - 4'000'000);
    EXPECT_EQ(plain->GetPixel(0, 0), Color::Blue) << "a texture that cannot draw itself keeps its pixels";

    picture = display->Capture(shown);
    EXPECT_EQ(PixelAt(500, 500), Red);
    EXPECT_EQ(PixelAt(1205, 5), Red);
    EXPECT_EQ(PixelAt(1305, 5), Blue);
    EXPECT_EQ(draws, 1) << "drawn again for the card, and only then";
    EXPECT_EQ(text->Pixels().pixels, red.pixels);
    EXPECT_EQ(draws, 2) << "let go of again once uploaded";
}

// A label between two sprites once split their batch in three, and a line spelled out letter by letter left a picture
// of each of its steps on the card.
TEST_F(DisplayTest, LinesOfTextShareThePagesAndThoseThatFramesNoLongerDrawLeave) {
    Bitmap red(30, 8);
    std::fill(red.pixels.begin(), red.pixels.end(), Red);
    const auto label = MakeRef<Texture>(red, [red] { return red; });
    list.AddSprite(Sprites::Get("test_red_over_blue"), Quad::FromRect({0, 0, 20, 20}));
    list.AddTexture(label, Quad::FromRect({30, 0, 30, 8}));
    list.AddSprite(Sprites::Get("test_frame"), Quad::FromRect({70, 0, 60, 60}));
    Draw();
    EXPECT_EQ(display->BatchCount(), 1);
    EXPECT_EQ(PixelAt(45, 4), Red);
    EXPECT_EQ(PixelAt(45, 12), Black);

    std::vector<Ref<Texture>> steps;
    for (int letters = 1; letters <= 60; ++letters) {
        Bitmap line(40 + 4 * letters, 20);
        std::fill(line.pixels.begin(), line.pixels.end(), Blue);
        steps.push_back(MakeRef<Texture>(line, [line] { return line; }));
        DrawList frame{{320, 180}};
        frame.AddSprite(Sprites::Get("test_red"), Quad::FromRect({0, 100, 10, 10}));
        frame.AddTexture(steps.back(), Quad::FromRect({0, 0, static_cast<float>(line.width), 20}));
        display->Present(frame);
    }
    constexpr std::size_t Page = 512 * 512 * 4;
    EXPECT_EQ(display->TextureBytes(), Page) << "the steps that have gone gave their room back";
    picture = display->Capture(list);
    EXPECT_EQ(PixelAt(45, 4), Red) << "a label that comes back is put up again";
}

// The software driver kept the textures that the last frame drew, deleted or not, until a draw bound others: the
// loading screen's pictures stayed beside all that the first frame of the level rasterised.
TEST_F(DisplayTest, APictureThatAFrameLetsGoOfLeavesTheDriverBeforeTheFramePutsItsOwnUp) {
    const auto inUse = [] { return Device::Heap().used; };
    DrawList withSail{{1920, 1080}};
    withSail.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({0, 0, 1100, 1100}));
    display->Present(withSail);
    const std::size_t withSailInUse = inUse();
    std::size_t whilePuttingUp = 0;
    Bitmap red(4, 4);
    const auto text = MakeRef<Texture>(red, [&] {
        whilePuttingUp = inUse();
        return red;
    });
    text->ReleasePixels();
    DrawList next{{1920, 1080}};
    next.AddTexture(text, Quad::FromRect({0, 0, 4, 4}));
    display->Present(next);

    ASSERT_GT(whilePuttingUp, 0U);
    EXPECT_LT(whilePuttingUp + 4'000'000, withSailInUse);
}

TEST_F(DisplayTest, ALargePictureThatAFrameDoesNotDrawLeavesTheCardBeforeItDrawsButASmallOneStays) {
    DrawList shown{{1920, 1080}};
    shown.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({0, 0, 1100, 1100}));
    shown.AddSprite(Sprites::Get("test_mast"), Quad::FromRect({1200, 0, 40, 1900}));
    DrawList mastOnly{{1920, 1080}};
    mastOnly.AddSprite(Sprites::Get("test_mast"), Quad::FromRect({0, 0, 40, 1900}));
    DrawList sailOnly{{1920, 1080}};
    sailOnly.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({0, 0, 1100, 1100}));
    const DrawList empty{{1920, 1080}};
    // The textures, with their aprons.
    constexpr std::size_t Mast = 42 * 1902 * 4;
    constexpr std::size_t Sail = 1102 * 1102 * 4;

    display->Present(shown);
    EXPECT_EQ(display->TextureBytes(), Mast + Sail);
    display->Present(empty);
    EXPECT_EQ(display->TextureBytes(), Mast) << "only the sail leaves, at the first frame that does not draw it";

    display->Present(sailOnly);
    display->Present(mastOnly);
    EXPECT_EQ(display->TextureBytes(), Mast) << "the sail left before the frame that followed it drew anything";
    display->Present(sailOnly);
    EXPECT_EQ(display->TextureBytes(), Mast + Sail) << "the small mast stays while the sail comes back";

    picture = display->Capture(shown);
    EXPECT_EQ(PixelAt(500, 500), Red);
    EXPECT_EQ(PixelAt(1220, 500), Blue);
}

TEST_F(DisplayTest, ATextureThatDrawsItselfAgainMustKeepItsSizeAndBecomesItsOwnOnceWritten) {
    int side = 2;
    const Texture texture(Bitmap(2, 2), [&] { return Bitmap(side, side); });
    texture.ReleasePixels();
    side = 3;
    EXPECT_THROW(texture.Pixels(), InvalidOperationError);

    side = 2;
    Texture written(Bitmap(2, 2), [&] { return Bitmap(side, side); });
    written.SetPixel(1, 1, Color::Red);
    written.ReleasePixels();
    side = 3;
    EXPECT_EQ(written.GetPixel(1, 1), Color::Red);
}

// The software driver keeps each queued frame's textures until it queues another in the same place, and takes a new
// place whenever the last is still drawing. Frames that come back to back, then slowly, as the loading screen's and
// then a level's, once left a place in which the first screen's pictures stayed until the window closed.
TEST_F(DisplayTest, ALargePictureLeavesTheDriverSoonAfterTheLastFrameThatDrewIt) {
    const auto frame = [](bool withSail) {
        DrawList frame{{1920, 1080}};
        if (withSail) {
            frame.AddSprite(Sprites::Get("test_sail"), Quad::FromRect({0, 0, 1100, 1100}));
        }
        frame.AddSprite(Sprites::Get("test_red"), Quad::FromRect({1200, 0, 10, 10}));
        return frame;
    };
    const auto inUse = [] { return Device::Heap().used; };
    const auto present = [&](bool withSail, int frames, std::chrono::milliseconds pause) {
        for (int number = 0; number < frames; ++number) {
            std::this_thread::sleep_for(pause);
            display->Present(frame(withSail));
        }
    };
    present(false, 4, {});
    const std::size_t before = inUse();
    present(true, 6, {});
    ASSERT_GT(inUse(), before + 4'000'000);
    present(false, 8, std::chrono::milliseconds(10));
    EXPECT_LT(inUse(), before + 1'000'000);
}

// Each presented frame is waited for before the one after it, and the display closes with the last still on its way.
TEST_F(DisplayTest, PresentsFrameAfterFrameWhileItsTexturesChange) {
    const auto texture = MakeRef<Texture>(1, 1);
    list.AddTexture(texture, Quad::FromRect({0, 0, 10, 10}));
    for (int frame = 0; frame < 20; ++frame) {
        texture->SetPixel(0, 0, frame % 2 == 0 ? Color::Red : Color::Blue);
        texture->Apply();
        display->Present(list);
    }
    Draw();

    EXPECT_EQ(PixelAt(5, 5), Blue);
    display.reset();
}

}  // namespace
}  // namespace brinehold
