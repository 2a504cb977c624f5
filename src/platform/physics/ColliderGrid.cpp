/*
 * Sorts colliders into square cells of the x-z plane, so that a query walks a few cells instead of
 * the whole list. `Add` and `Moved` only queue a collider; `Near` calls `Settle` first, which
 * takes each queued one out of its old cells and places it by its present box. The cells it went
 * into are noted in its `place`, and `Unplace` relies on that note to find them again.
 */
#include "platform/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics/Collider.h"

namespace brinehold {

namespace {

/// The side of a cell, about the length of a ship.
constexpr float CellSize = 4;
/// A collider over more cells than this, such as an island, is looked at by every query instead.
constexpr long long WideCells = 256;
/// Beyond this, cell numbers would not fit.
constexpr float FarthestCell = 1e8f;

struct Range {
    int from;
    int to;
};

/// The cells that the stretch from `middle - half` to `middle + half` touches, widened a little so that rounding
/// never leaves out a collider that the exact test would let through.
std::optional<Range> CellsAlong(float middle, float half) {
    // Rounding errors grow with the numbers, and so does the margin: middle 100 and half 1 give
    // 0.0102.
    const float margin = 1e-4f * (1 + std::abs(middle) + half);
    const float from = std::floor((middle - half - margin) / CellSize);
    const float to = std::floor((middle + half + margin) / CellSize);
    // An infinite reach or a broken position ends here, before a conversion to int that would be
    // undefined.
    if (!std::isfinite(from) || !std::isfinite(to) || std::abs(from) > FarthestCell || std::abs(to) > FarthestCell) {
        return std::nullopt;
    }
    return Range{static_cast<int>(from), static_cast<int>(to)};
}

long long CellCount(Range x, Range z) {
    // Both ends count, so -1 to 1 is three cells. The product of two long ranges needs the 64
    // bits.
    return (static_cast<long long>(x.to) - x.from + 1) * (static_cast<long long>(z.to) - z.from + 1);
}

}  // namespace

std::uint64_t ColliderGrid::Key(int x, int z) {
    // Without the inner cast a negative z would fill the upper half with ones and wipe out x.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

void ColliderGrid::Add(Collider& collider) {
    collider.place = {.order = ++enablings};
    Moved(collider);
}

void ColliderGrid::Remove(Collider& collider) {
    GridPlace& place = collider.place;
    if (place.moved >= 0) {
        // A null hole instead of an erasure keeps the indices that other colliders hold in
        // `place.moved` right.
        moved.at(static_cast<std::size_t>(place.moved)) = nullptr;
        place.moved = -1;
    }
    Unplace(collider);
}

void ColliderGrid::Moved(Collider& collider) {
    if (collider.place.moved < 0) {
        collider.place.moved = static_cast<std::ptrdiff_t>(moved.size());
        moved.push_back(&collider);
    }
}

bool ColliderGrid::Near(Vector3 point, float reach, std::size_t colliderCount, std::vector<Collider*>& found) {
    found.clear();
    const auto x = CellsAlong(point.x, reach);
    const auto z = CellsAlong(point.z, reach);
    // With 5 colliders the limit is 16 cells: 4 by 4 goes ahead, 4 by 5 does not.
    if (!x || !z || CellCount(*x, *z) > static_cast<long long>(std::max<std::size_t>(colliderCount, 16))) {
        return false;
    }
    Settle();
    // A fresh number for each query saves clearing every `seen`; the first is 1, as 0 means not
    // yet found.
    const std::uint64_t query = ++queries;
    const auto take = [&](Collider* collider) {
        if (collider->place.seen != query) {
            collider->place.seen = query;
            found.push_back(collider);
        }
    };
    for (int cellX = x->from; cellX <= x->to; ++cellX) {
        for (int cellZ = z->from; cellZ <= z->to; ++cellZ) {
            if (const auto cell = cells.find(Key(cellX, cellZ)); cell != cells.end()) {
                std::for_each(cell->second.begin(), cell->second.end(), take);
            }
        }
    }
    std::for_each(wide.begin(), wide.end(), take);
    // Cells yield colliders by position, and the wide ones last, so the order of enabling has to
    // be restored.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->place.order < b->place.order; });
    return true;
}

void ColliderGrid::Settle() {
    for (Collider* collider : moved) {
        if (collider) {
            collider->place.moved = -1;
            Unplace(*collider);
            Place(*collider);
        }
    }
    moved.clear();
}

void ColliderGrid::Place(Collider& collider) {
    GridPlace& place = collider.place;
    const Vector3 center = collider.WorldSolid().center;
    const Vector3 extents = collider.WorldExtents();
    const auto x = CellsAlong(center.x, extents.x);
    const auto z = CellsAlong(center.z, extents.z);
    place.placed = true;
    place.wide = !x || !z || CellCount(*x, *z) > WideCells;
    if (place.wide) {
        wide.push_back(&collider);
        return;
    }
    place.x0 = x->from;
    place.x1 = x->to;
    place.z0 = z->from;
    place.z1 = z->to;
    for (int cellX = place.x0; cellX <= place.x1; ++cellX) {
        for (int cellZ = place.z0; cellZ <= place.z1; ++cellZ) {
            Cell(cellX, cellZ).push_back(&collider);
        }
    }
}

void ColliderGrid::Unplace(Collider& collider) {
    GridPlace& place = collider.place;
    if (!place.placed) {
        return;
    }
    place.placed = false;
    if (place.wide) {
        std::erase(wide, &collider);
        return;
    }
    for (int cellX = place.x0; cellX <= place.x1; ++cellX) {
        for (int cellZ = place.z0; cellZ <= place.z1; ++cellZ) {
            // The noted range is used because the box may have changed since; each of these cells
            // still exists, as it holds this collider.
            const auto cell = cells.find(Key(cellX, cellZ));
            std::erase(cell->second, &collider);
            if (cell->second.empty()) {
                cells.erase(cell);
            }
        }
    }
}

}  // namespace brinehold
