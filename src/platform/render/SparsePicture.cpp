#include "platform/render/SparsePicture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace brinehold {

namespace {

/// A stored cell with its ring.
constexpr int SlotSide = SparsePicture::CellSide + 2;
constexpr std::size_t QuadVertices = 6;

/// Where a quad's edges and the cells' edges cross along one axis of the picture, as fractions of the quad's side.
struct Cuts {
    int first = 0;
    std::vector<float> pixels;
    std::vector<float> fractions;
};

/// `from` and `to` are the quad's edges in pixels of the picture, in either order. The first and last fractions are
/// exactly 0 or 1 at the quad's own edges, so that neighbouring quads still meet without a seam. A quad that covers
/// no width of the picture gets no cuts, and so no pieces.
Cuts CutAlong(float from, float to, int cells) {
    Cuts cuts;
    if (from == to) {
        return cuts;
    }
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    cuts.first = std::clamp(static_cast<int>(std::floor(low / SparsePicture::CellSide)), 0, cells - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(high / SparsePicture::CellSide)) - 1, cuts.first, cells - 1);
    for (int cell = cuts.first; cell <= last + 1; ++cell) {
        const float edge = cell == cuts.first ? low
                           : cell == last + 1 ? high
                                              : static_cast<float>(cell * SparsePicture::CellSide);
        cuts.pixels.push_back(edge);
        cuts.fractions.push_back((edge - from) / (to - from));
    }
    return cuts;
}

}  // namespace

SparsePicture::SparsePicture(int width, int height)
    : width(width),
      height(height),
      columns((width + CellSide - 1) / CellSide),
      rows((height + CellSide - 1) / CellSide) {}

std::optional<SparsePicture> SparsePicture::From(const Bitmap& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return std::nullopt;
    }
    SparsePicture sparse(picture.width, picture.height);
    int stored = 0;
    for (int row = 0; row < sparse.rows; ++row) {
        for (int column = 0; column < sparse.columns; ++column) {
            sparse.slots.push_back(sparse.HoldsAnything(picture, column, row) ? stored++ : -1);
        }
    }
    if (stored == 0) {
        return std::nullopt;
    }
    sparse.across = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(stored))));
    sparse.down = (stored + sparse.across - 1) / sparse.across;
    const auto pixels = [](int across, int down) { return static_cast<std::size_t>(across) * down; };
    if (pixels(sparse.StoredWidth(), sparse.StoredHeight()) * 4 > pixels(picture.width + 2, picture.height + 2) * 3) {
        return std::nullopt;
    }
    return sparse;
}

bool SparsePicture::HoldsAnything(const Bitmap& picture, int column, int row) const {
    const int left = std::max(0, column * CellSide - 1);
    const int right = std::min(width, (column + 1) * CellSide + 1);
    const int top = std::max(0, row * CellSide - 1);
    const int bottom = std::min(height, (row + 1) * CellSide + 1);
    for (int y = top; y < bottom; ++y) {
        const auto line = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        // A pixel with no alpha still adds its colour under premultiplied blending, so only a zero is empty.
        if (std::any_of(line + left, line + right, [](std::uint32_t pixel) { return pixel != 0; })) {
            return true;
        }
    }
    return false;
}

int SparsePicture::StoredWidth() const {
    return across * SlotSide;
}

int SparsePicture::StoredHeight() const {
    return down * SlotSide;
}

std::pair<int, int> SparsePicture::StoredCorner(int slot) const {
    return {slot % across * SlotSide + 1, slot / across * SlotSide + 1};
}

Bitmap SparsePicture::Store(const Bitmap& picture) const {
    if (picture.width != width || picture.height != height) {
        throw ArgumentError("The picture is not the one whose cells were chosen.");
    }
    Bitmap stored(StoredWidth(), StoredHeight());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int slot = slots.at(static_cast<std::size_t>(row * columns + column));
            if (slot < 0) {
                continue;
            }
            const auto [left, top] = StoredCorner(slot);
            const int cellWidth = std::min(CellSide, width - column * CellSide);
            const int cellHeight = std::min(CellSide, height - row * CellSide);
            for (int y = -1; y <= cellHeight; ++y) {
                const int fromY = std::clamp(row * CellSide + y, 0, height - 1);
                for (int x = -1; x <= cellWidth; ++x) {
                    const int fromX = std::clamp(column * CellSide + x, 0, width - 1);
                    stored.At(left + x, top + y) = picture.At(fromX, fromY);
                }
            }
        }
    }
    return stored;
}

void SparsePicture::Cut(std::span<const Vertex> quads, std::vector<Vertex>& pieces) const {
    if (quads.size() % QuadVertices != 0) {
        throw ArgumentError("A sparse picture is drawn by quads only.");
    }
    for (std::size_t first = 0; first < quads.size(); first += QuadVertices) {
        CutQuad(quads.subspan(first, QuadVertices), pieces);
    }
}

void SparsePicture::CutQuad(std::span<const Vertex> quad, std::vector<Vertex>& pieces) const {
    // As the draw list lays a quad: lower left, lower right, upper right, lower left, upper right, upper left.
    const Quad corners{quad[0].position, quad[1].position, quad[2].position, quad[5].position};
    const Vector2 lower = quad[0].uv;
    const Vector2 upper = quad[2].uv;
    const auto toPixelX = [this](float u) { return u * static_cast<float>(width); };
    const auto toPixelY = [this](float v) { return (1 - v) * static_cast<float>(height); };
    const Cuts across = CutAlong(toPixelX(lower.x), toPixelX(upper.x), columns);
    const Cuts up = CutAlong(toPixelY(lower.y), toPixelY(upper.y), rows);
    const float storedWidth = static_cast<float>(StoredWidth());
    const float storedHeight = static_cast<float>(StoredHeight());
    for (std::size_t row = 0; row + 1 < up.pixels.size(); ++row) {
        const int cellRow = up.first + static_cast<int>(row);
        for (std::size_t column = 0; column + 1 < across.pixels.size(); ++column) {
            const int cellColumn = across.first + static_cast<int>(column);
            const int slot = slots.at(static_cast<std::size_t>(cellRow * columns + cellColumn));
            if (slot < 0) {
                continue;
            }
            const auto [left, top] = StoredCorner(slot);
            const auto corner = [&](std::size_t x, std::size_t y) {
                const float storedX = static_cast<float>(left) + across.pixels[x] - cellColumn * CellSide;
                const float storedY = static_cast<float>(top) + up.pixels[y] - cellRow * CellSide;
                return Vertex{corners.At(across.fractions[x], up.fractions[y]),
                              {storedX / storedWidth, 1 - storedY / storedHeight},
                              quad[0].color};
            };
            // Rows run down the picture, so a cell's lower edge is the second of its pair.
            const Vertex lowerLeft = corner(column, row + 1);
            const Vertex upperRight = corner(column + 1, row);
            pieces.insert(pieces.end(), {lowerLeft, corner(column + 1, row + 1), upperRight, lowerLeft, upperRight,
                                         corner(column, row)});
        }
    }
}

}  // namespace brinehold
