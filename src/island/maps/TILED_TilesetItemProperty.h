#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What a tile of a level map stands for.
struct TILED_TilesetItemProperty {
    std::string objectId;
    /// For a spawn point, which of the battle's ships starts there, counted from 1.
    int position = 0;
    int level = 0;

    JSON_RECORD(TILED_TilesetItemProperty, objectId, position, level);
};

}  // namespace brinehold
