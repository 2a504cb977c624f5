#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace brinehold {

/// A large picture that is mostly empty, such as a layer of the sea's foam, kept as only the cells of a grid that hold
/// something: the sea's four layers take about a fifth of their whole size on the graphics card. Quads drawn from it
/// are cut along the cells, and the pieces that fall on empty ones are left out, since they would draw nothing.
class SparsePicture {
public:
    /// The side of a cell, in pixels. Smaller cells leave out more, but cost more vertices.
    static constexpr int CellSide = 32;

    /// None when too little of the picture is empty for the cutting to be worth it: its cells must save a quarter.
    static std::optional<SparsePicture> From(const Bitmap& picture);

    /// The cells that hold something, side by side, each with a ring of the pixels round it in the picture (or its
    /// outermost ones repeated at its edges), so that smoothing reads what it would read in the whole picture.
    Bitmap Store(const Bitmap& picture) const;
    int StoredWidth() const;
    int StoredHeight() const;

    /// Cuts quads that are laid as the draw list lays them, with their corners' `uv` within the picture, along the
    /// cells. The pieces' `uv` are fractions of the stored cells, with y up.
    void Cut(std::span<const Vertex> quads, std::vector<Vertex>& pieces) const;

private:
    SparsePicture(int width, int height);

    /// Whether the cell or a pixel of its ring holds anything.
    bool HoldsAnything(const Bitmap& picture, int column, int row) const;
    /// The stored cell's upper left corner within its ring, in pixels of the stored cells.
    std::pair<int, int> StoredCorner(int slot) const;
    void CutQuad(std::span<const Vertex> quad, std::vector<Vertex>& pieces) const;

    int width;
    int height;
    int columns;
    int rows;
    int across = 0;
    int down = 0;
    /// For each cell, row by row from the top, its place among the stored ones, or -1 when it is empty.
    std::vector<int> slots;
};

}  // namespace brinehold
