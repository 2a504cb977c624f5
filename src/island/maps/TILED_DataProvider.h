#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "island/maps/TILED_TilesetItemProperty.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Vector2.h"

namespace brinehold {

/// Reads the level maps.
// TODO(island): every operation.
class TILED_DataProvider {
public:
    /// Object id to the tile and the cell of each of its placements.
    using LayerObjects = OrderedMap<std::string, std::vector<std::pair<TILED_TilesetItemProperty, Vector2>>>;

    virtual ~TILED_DataProvider() = default;

    IntVector2 GetMapSize(const std::string& /*levelId*/) { return {}; }
    void GetMap(const std::string& /*levelId*/) {}
    virtual LayerObjects GetLayerObjects(const std::string& /*levelId*/, const std::string& /*layer*/) { return {}; }
};

}  // namespace brinehold
