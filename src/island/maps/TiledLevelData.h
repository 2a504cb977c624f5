#pragma once

#include "app/base/values/IntVector2.h"
#include "island/maps/TILED_TilesetItemProperty.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

/// What an island's map puts on its cells, in map order. A cloud hides dead land, which hides an object.
struct TiledLevelData {
    using Entries = OrderedMap<IntVector2, TILED_TilesetItemProperty>;

    Entries objectDictionary;
    Entries deadLandDictionary;
    Entries cloudDictionary;
};

}  // namespace brinehold
