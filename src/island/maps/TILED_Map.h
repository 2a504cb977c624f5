#pragma once

#include <map>
#include <string>
#include <vector>

#include "island/maps/TILED_TilesetItemProperty.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One tile layer of a map.
struct TILED_Layer {
    std::string name;
    /// The gid of the tile at each position, line by line; 0 where there is none.
    std::vector<int> data;

    JSON_RECORD(TILED_Layer, name, data);
};

/// A map's reference to a tileset file.
struct TILED_MapTileset {
    int firstgid = 0;
    std::string source;

    JSON_RECORD(TILED_MapTileset, firstgid, source);
};

/// A level's map, as the Tiled editor writes it.
struct TILED_Map {
    int width = 0;
    int height = 0;
    std::vector<Ref<TILED_Layer>> layers;
    /// By rising `firstgid`.
    std::vector<Ref<TILED_MapTileset>> tilesets;

    JSON_RECORD(TILED_Map, width, height, layers, tilesets);
};

/// A tileset file, in the editor's older form that keeps the properties of all tiles in one object.
struct TILED_Tileset {
    std::string name;
    int tilecount = 0;
    std::map<int, Ref<TILED_TilesetItemProperty>> tileproperties;

    JSON_RECORD(TILED_Tileset, name, tilecount, tileproperties);
};

}  // namespace brinehold
