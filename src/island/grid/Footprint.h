#pragma once

#include <vector>

#include "app/base/values/IntVector2.h"

namespace brinehold {

/// The shape of a grid object. An entry other than the three named here is not occupied: it marks a cell of the
/// object's surroundings, by the footprint id of the tile that belongs there.
struct Footprint {
    static constexpr int Pivot = -1;
    static constexpr int Outside = 0;
    static constexpr int Occupied = 1;

    /// Columns of rows.
    std::vector<std::vector<int>> data = {{Pivot}};

    /// The outer and the inner index of the first pivot; (0, 0) when there is none.
    IntVector2 GetPivotPositionInFootprint() const;
};

}  // namespace brinehold
