#pragma once

#include <string>

#include "app/base/values/IntVector2.h"
#include "data/records/config/GridSettings.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// The side of the loaded grid at which another is added.
enum class GridAnchor { Top, Bottom, Left, Right };

/// The cells of one level, as its map lays them out.
struct GridData {
    /// By row and column. Their order decides every tie on the grid.
    using CellMap = OrderedMap<IntVector2, Ref<GameEntity>>;

    std::string levelId;
    /// In rows and columns: at first the map's size, and after any change the number of each that hold a cell.
    IntVector2 size;
    GridSettings settings;
    CellMap cells;
};

}  // namespace brinehold
