#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector3.h"

namespace brinehold {

class Collider;

/// Where the grid keeps one collider.
struct GridPlace {
    /// Rises with every enabling, so that it sorts colliders in the order of their enabling.
    std::uint64_t order = 0;
    /// Its index in the list of colliders to place again, or -1.
    std::ptrdiff_t moved = -1;
    bool placed = false;
    /// Too big for cells: every query looks at it.
    bool wide = false;
    int x0 = 0;
    int z0 = 0;
    int x1 = 0;
    int z1 = 0;
    /// The last query that found it, so that one on many cells is listed once.
    std::uint64_t seen = 0;
};

/// The enabled colliders in square cells of the ground plane, by their upright boxes, so that a query near a point
/// looks only at the colliders around it. A collider that moves, turns or changes size is placed again before the
/// next query, so that queries see every collider where it stands then.
class ColliderGrid {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// It may stand elsewhere now, or have another size.
    void Moved(Collider& collider);

    /// Fills `found` with the colliders whose boxes may come within `reach` of `point` across the ground plane, in
    /// the order of their enabling, and a few more. Says false, leaving it empty, for an area too wide to be worth
    /// it: then the caller looks at every collider.
    bool Near(Vector3 point, float reach, std::size_t colliderCount, std::vector<Collider*>& found);

private:
    void Settle();
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    std::vector<Collider*>& Cell(int x, int z) { return cells[Key(x, z)]; }
    static std::uint64_t Key(int x, int z);

    std::unordered_map<std::uint64_t, std::vector<Collider*>> cells;
    std::vector<Collider*> wide;
    /// Colliders to place again; holes are null.
    std::vector<Collider*> moved;
    std::uint64_t enablings = 0;
    std::uint64_t queries = 0;
};

}  // namespace brinehold
