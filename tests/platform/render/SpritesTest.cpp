/*
 * SVG sheets are read into atlases of named sprites, and these tests check the parsing, the
 * references between sheets and the game's own art. The first tests add small sheets through
 * Assets and look their symbols up through Sprites; the malformed ones go straight to ReadAtlases.
 * The last ones rasterize the real sprites and inspect their pixels, where the top byte of a pixel
 * is its alpha.
 */
#include "platform/render/Sprites.h"

#include <set>

#include "platform/core/Errors.h"
#include "platform/device/Assets.h"
#include "platform/render/art/AtlasReader.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using SpritesTest = ApplicationTest;

std::uint32_t MiddlePixel(std::string_view name) {
    const Bitmap bitmap = Sprites::Get(name)->Rasterize(1);
    return bitmap.At(bitmap.width / 2, bitmap.height / 2);
}

TEST_F(SpritesTest, ReadsSizePivotAndBorders) {
    Assets::Add("art/test.svg", R"(<svg>
        <symbol id="test_panel" viewBox="0 0 40 20" slice="8 4"/>
        <symbol id="test_palm" viewBox="-10 -30 40 40"/>
        <symbol id="test_flag" viewBox="0 0 10 10" pivot="0 10"/></svg>)");

    const Ref<Sprite> panel = Sprites::Get("test_panel");
    EXPECT_EQ(panel->size, (Vector2{40, 20}));
    // With its viewBox starting at 0 0 and no pivot given, the panel is centred on its pivot.
    EXPECT_EQ(panel->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(panel->border.right, 8);
    EXPECT_EQ(panel->border.bottom, 4);
    EXPECT_EQ(panel->Rasterize(2).width, 80);
    // The pivot is where the viewBox's origin falls, as a fraction from the lower left: 10 of 40
    // from the left, and 30 of 40 down from the top, which is 10 of 40 from the bottom.
    EXPECT_EQ(Sprites::Get("test_palm")->pivot, (Vector2{0.25f, 0.25f}));
    // A written pivot is in viewBox units with y downwards, so "0 10" in a box 10 high is the
    // lower left corner.
    EXPECT_EQ(Sprites::Get("test_flag")->pivot, Vector2::Zero);
}

TEST_F(SpritesTest, SheetsDrawOnThePaletteAndOnEachOther) {
    Assets::Add("art/test_a.svg", R"(<svg><defs><rect id="piece" width="10" height="10" fill="#00ff00"/></defs>
        <symbol id="test_green" viewBox="0 0 10 10"><use href="#piece"/></symbol></svg>)");
    Assets::Add("art/test_b.svg", R"(<svg><style>.blue { fill: #0000ff }</style>
        <defs><rect id="piece" width="10" height="10"/></defs>
        <symbol id="test_borrowed" viewBox="0 0 10 10"><use href="#piece"/><use href="#test_green"/></symbol>
        <symbol id="test_class" viewBox="0 0 10 10"><use href="#piece" class="blue"/></symbol>
        <symbol id="test_override" viewBox="0 0 10 10"><use href="#piece" class="blue" fill="ink"/></symbol>
        <symbol id="test_end" viewBox="0 0 10 10"><use href="#piece" fill="wood-dark"/></symbol></svg>)");

    // Both sheets have a "piece", and each symbol must draw the one of its own sheet. The green
    // square borrowed from the other sheet lies on top and stays green only if its inner reference
    // still leads to the green piece.
    EXPECT_EQ(MiddlePixel("test_borrowed"), 0xFF00FF00);
    EXPECT_EQ(MiddlePixel("test_class"), 0xFF0000FF);
    // The fill attribute wins over the class here, whereas in standard SVG a style sheet rule
    // beats a presentation attribute.
    EXPECT_EQ(MiddlePixel("test_override"), 0xFF3B2412);
    EXPECT_EQ(MiddlePixel("test_end"), 0xFF8A5429);
}

TEST_F(SpritesTest, OnlyGetReportsAMissingSprite) {
    EXPECT_FALSE(Sprites::Find("test_nothing"));
    EXPECT_FALSE(Sprites::Get(""));
    EXPECT_FALSE(Sprites::Get("test_nothing"));
    // Find and Get were both asked for this name, yet there is one report.
    EXPECT_EQ(reports.Take("test_nothing"), 1);
}

TEST_F(SpritesTest, MalformedSheetsNameTheFileAndLine) {
    // A slice of 5 fails on a width of 9 because the two borders need 10. Symbols and groups share
    // one set of ids, and an href is looked up as an id, not opened as a path.
    const std::pair<std::string, std::string> cases[] = {
        {"<symbol id='a' viewBox='0 0 1 1'><g></symbol>", "mismatch"},
        {"<symbol id='a'/>", "viewBox"},
        {"<symbol id='a' viewBox='0 0 9 9' slice='5'/>", "slice"},
        {"<symbol id='a' viewBox='0 0 1 1'/><g id='a'/>", "used twice"},
        {"<symbol id='a' viewBox='0 0 1 1'><use href='#b'/></symbol>", "nothing is called \"#b\""},
        {"<symbol id='a' viewBox='0 0 1 1'><use href='/etc/passwd'/></symbol>", "nothing is called"},
        {"<symbol id='a' viewBox='0 0 1 1'><g class='b'/></symbol>", "no class \"b\""},
        {"<symbol id='a' viewBox='0 0 1 1'><g fill='wod'/></symbol>", "no colour \"wod\""},
    };
    for (const auto& [body, problem] : cases) {
        const std::string text = "<svg>\n" + body + "</svg>";
        EXPECT_THAT(
            [&] {
                // Goes all the way to drawing, so a fault may surface while reading, finding or
                // rasterizing the sprite.
                ReadAtlases({{"bad.svg", text}}).front()->GetSprite("a")->Rasterize(1);
            },
            testing::ThrowsMessage<ContentError>(
                testing::AllOf(testing::StartsWith("bad.svg:2: "), testing::HasSubstr(problem))));
    }
}

TEST_F(SpritesTest, EverySpriteOfTheGameCanBeDrawnAndHasItsOwnName) {
    std::set<std::string> names;
    // The set of names is shared by all the atlases, so a name repeated in another sheet fails as
    // well.
    for (const Ref<SpriteAtlas>& atlas : Sprites::Atlases()) {
        for (const auto& entry : atlas->sprites) {
            EXPECT_TRUE(names.insert(entry.first).second) << atlas->name << " repeats the name " << entry.first;
            EXPECT_NO_THROW(entry.second->Rasterize(0.05f));
        }
    }
}

// A pile of logs drew the pair with a third log on top, and the two were taken for each other on the island.
TEST_F(SpritesTest, APileOfLogsCoversFarMoreThanThePair) {
    const auto covered = [](std::string_view name) {
        const Bitmap bitmap = Sprites::Get(name)->Rasterize(1);
        int opaque = 0;
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                opaque += (bitmap.At(column, row) >> 24) > 128 ? 1 : 0;
            }
        }
        return opaque;
    };
    // Multiplies before dividing, as these are whole numbers: for 101 covered pixels the bound is
    // 303 / 2 = 151, while 3 / 2 taken first would be 1.
    EXPECT_GT(covered("wood_2"), covered("wood_1") * 3 / 2);
}

TEST_F(SpritesTest, AnOpenedRewardChestFitsItsPictureLidAndAll) {
    for (const char* look : {"wooden", "silver", "gold", "epic", "legendary"}) {
        const Bitmap bitmap = Sprites::Get(std::string("chest_") + look + "_unlocked")->Rasterize(1);
        for (int column = 0; column < bitmap.width; ++column) {
            for (const int row : {0, bitmap.height - 1}) {
                // Requires an alpha of exactly 0, so even a faint smoothed edge on the border
                // counts as the chest being cut off.
                ASSERT_EQ(bitmap.At(column, row) >> 24, 0U) << look << " touches its edge at " << column << "," << row;
            }
        }
        for (int row = 0; row < bitmap.height; ++row) {
            for (const int column : {0, bitmap.width - 1}) {
                ASSERT_EQ(bitmap.At(column, row) >> 24, 0U) << look << " touches its edge at " << column << "," << row;
            }
        }
    }
}

}  // namespace
}  // namespace brinehold
