/*
 * A mostly empty picture is cut into square cells, and only the cells with something in them are
 * stored and drawn. From decides whether that is worth doing, Store packs the kept cells into a
 * smaller bitmap, and Cut turns a quad over the whole picture into one quad per kept cell. The
 * tests count those pieces and then follow one dot from the quad back to its stored pixel.
 */
#include "platform/render/SparsePicture.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

constexpr int Side = SparsePicture::CellSide;

Bitmap WithDots(int width, int height, std::initializer_list<std::pair<int, int>> dots) {
    Bitmap picture(width, height);
    for (const auto& [x, y] : dots) {
        picture.At(x, y) = 0xFFFFFFFF;
    }
    return picture;
}

// Two triangles with v growing upwards. The vertex order matters to the tests: index 0 is the
// lower left corner, 2 the upper right and 5 the upper left.
std::vector<Vertex> WholeQuad() {
    const Vertex bottomLeft{{0, 0}, {0, 0}};
    const Vertex bottomRight{{100, 0}, {1, 0}};
    const Vertex topRight{{100, 100}, {1, 1}};
    const Vertex topLeft{{0, 100}, {0, 1}};
    return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}

TEST(SparsePictureTest, KeepsTheCellsThatADotOrTheSmoothingRoundItReaches) {
    struct Case {
        const char* what;
        Bitmap picture;
        /// None when the picture is kept whole.
        std::optional<std::size_t> pieces;
    };
    // Pictures that are empty or full give no SparsePicture. A dot at (Side, Side) is the first
    // pixel of its cell, so smoothing also reaches the cells to the left, above and diagonally
    // between: four pieces.
    const Case cases[] = {
        {"nothing in it", Bitmap(10 * Side, 10 * Side), std::nullopt},
        {"full",
         [] {
             Bitmap full(4 * Side, 4 * Side);
             std::fill(full.pixels.begin(), full.pixels.end(), 0xFF102030);
             return full;
         }(),
         std::nullopt},
        {"a dot inside a cell", WithDots(10 * Side, 10 * Side, {{Side + 5, Side + 5}}), 1},
        {"a dot on a corner of four cells", WithDots(10 * Side, 10 * Side, {{Side, Side}}), 4},
        {"a dot in a cell cut short at the edge", WithDots(10 * Side + 7, 10 * Side + 3, {{10 * Side + 6, 2}}), 1},
    };
    for (const Case& test : cases) {
        const std::optional<SparsePicture> sparse = SparsePicture::From(test.picture);
        ASSERT_EQ(sparse.has_value(), test.pieces.has_value()) << test.what;
        if (sparse) {
            std::vector<Vertex> pieces;
            sparse->Cut(WholeQuad(), pieces);
            EXPECT_EQ(pieces.size(), *test.pieces * 6) << test.what;
            EXPECT_EQ(sparse->Store(test.picture).width, sparse->StoredWidth()) << test.what;
        }
    }

    Bitmap tinted(10 * Side, 10 * Side);
    tinted.At(3, 3) = 0x00FF0000;
    EXPECT_TRUE(SparsePicture::From(tinted).has_value()) << "a pixel with colour and no alpha is not empty";
}

TEST(SparsePictureTest, APieceCoversItsCellAndReadsTheSamePixelsFromTheStoredCells) {
    // A dot in the second cell across and the first down, drawn by a quad over the picture's right half only.
    const Bitmap picture = WithDots(4 * Side, 4 * Side, {{Side * 2 + 3, 4}});
    const std::optional<SparsePicture> sparse = SparsePicture::From(picture);
    ASSERT_TRUE(sparse);
    std::vector<Vertex> quad = WholeQuad();
    for (Vertex& corner : quad) {
        // Maps u from 0..1 to 0.5..1, so the quad shows only cell columns 2 and 3 of the four.
        corner.uv.x = 0.5f + corner.uv.x / 2;
    }
    std::vector<Vertex> pieces;
    sparse->Cut(quad, pieces);

    ASSERT_EQ(pieces.size(), 6u);
    // Two columns share the quad's 100 units, 50 each, and four rows get 25 each. The dot's cell
    // is column 2 in the top row, which gives x from 0 to 50 and y from 75 to 100.
    EXPECT_EQ(pieces[0].position, Vector2(0, 75));
    EXPECT_EQ(pieces[2].position, Vector2(50, 100));
    const Bitmap stored = sparse->Store(picture);
    // The dot lies 3 across and 4 down in its cell, which the piece's upper left corner maps to.
    const Vertex& upperLeft = pieces[5];
    const int x = static_cast<int>(upperLeft.uv.x * static_cast<float>(stored.width)) + 3;
    // Bitmap rows run downwards while v runs upwards, hence 1 - v.
    const int y = static_cast<int>((1 - upperLeft.uv.y) * static_cast<float>(stored.height)) + 4;
    EXPECT_EQ(stored.At(x, y), 0xFFFFFFFFu);
    EXPECT_EQ(stored.At(x - 1, y), 0u);
}

}  // namespace
}  // namespace brinehold
