/*
 * Loads level maps from JSON and turns their tile layers into cells, placements and lookups.
 * GetMap parses, validates and caches a map. ReadLayer walks one layer of it and resolves each gid
 * through the map's tileset reference and the tileset file, and nearly all the public readers are
 * built on that walk. Layers fetched through RequireLayer must exist, while those fetched through
 * GetMapLayer may be absent and then read as empty. Both caches last until ClearTileMapCache.
 */
#include "island/maps/TILED_DataProvider.h"

#include <filesystem>

#include "accounts/abtests/ABTestSystem.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/GameEntity.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridData.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/json/Json.h"

namespace brinehold {

namespace {

// Accepts an address with or without the extension, so that manifest paths and the stripped
// tileset addresses both lead to a file name.
std::string FileOf(const std::string& address) {
    return address.ends_with(Constants::JSON_FILE_EXTENSION) ? address : address + Constants::JSON_FILE_EXTENSION;
}

/// A layer of the wrong length would shift or drop cells, and with them whatever the player has put there.
void Validate(const TILED_Map& map, const std::string& file) {
    // ReadLayer divides by the width, so a zero must not get past this point.
    if (map.width <= 0 || map.height <= 0) {
        throw ContentError(Format("{0}: the map has no width or no height.", file));
    }
    // Both factors are widened before they are multiplied, so the product is not computed in int.
    const std::size_t positions = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    for (const Ref<TILED_Layer>& layer : map.layers) {
        // A layer with no data at all is allowed and places nothing. Otherwise a 4 x 3 map needs
        // exactly 12 entries, and 11 or 13 are refused.
        if (!layer->data.empty() && layer->data.size() != positions) {
            throw ContentError(Format("{0}: the layer {1} has {2} tiles, but the map is {3} x {4}.", file, layer->name,
                                      layer->data.size(), map.width, map.height));
        }
    }
}

}  // namespace

Ref<TILED_Map> TILED_DataProvider::GetMap(const std::string& levelId) {
    // The cache is keyed by this path and not by the level, so levels that share a path share one
    // map.
    const std::string path = dataProviderSystem->GetDataPath(levelId);
    if (path.empty()) {
        throw ContentError(Format("The data manifest names no map for the level {0}.", levelId));
    }
    // While a variant has to be applied to the level, a cached map is not good enough: the file is
    // read and parsed again on each call, and the result replaces the cached one.
    if (mapCache.contains(path) && !abTestSystem->NeedsToApplyMapVariant(levelId)) {
        return mapCache.at(path);
    }
    const std::string file = FileOf(path);
    // The variant is applied to the raw text before parsing, so a variant goes through the same
    // validation as the plain map.
    const auto map =
        MakeRef<TILED_Map>(FromJson<TILED_Map>(abTestSystem->ApplyTileMapVariant(levelId, Assets::Read(file)), file));
    // Validation comes before the map is stored, so a map that fails it never enters the cache and
    // the next call tries again.
    Validate(*map, file);
    mapCache[path] = map;
    return map;
}

IntVector2 TILED_DataProvider::GetMapSize(const std::string& levelId) {
    const Ref<TILED_Map> map = GetMap(levelId);
    return {map->width, map->height};
}

Ref<TILED_Layer> TILED_DataProvider::GetMapLayer(const std::string& levelId, const std::string& name) {
    // An empty name is answered without loading the map, so it cannot raise an error for a level
    // that has none.
    if (name.empty()) {
        return nullptr;
    }
    return Lists::FindFirst(GetMap(levelId)->layers,
                            [&](const Ref<TILED_Layer>& layer) { return layer->name == name; });
}

// For layers that a level cannot do without. `mapName` is used only in the error text, and callers
// pass either the level id or the data path.
Ref<TILED_Layer> TILED_DataProvider::RequireLayer(const std::string& levelId, const std::string& name,
                                                  const std::string& mapName) {
    const Ref<TILED_Layer> layer = GetMapLayer(levelId, name);
    if (!layer) {
        throw ContentError(Format(
            "Could not find layer in the map {0} with name {1}, please add a layer with that name.", mapName, name));
    }
    return layer;
}

Ref<TILED_MapTileset> TILED_DataProvider::GetMapTilesetWithFirstgid(const std::string& levelId, int gid) {
    if (gid == 0) {
        LogWrapper::Error("[{0}] the gid 0 is dedicated to void cells with no TILED_MapTileset, will return null",
                          "TILED_DataProvider");
        return nullptr;
    }
    Ref<TILED_MapTileset> holder;
    // Keeps the last tileset that starts at or below the gid, which is right only while the
    // tilesets are sorted by rising `firstgid`. With tilesets starting at 1 and 101, gid 105
    // passes both tests and ends with the second, while gid 100 stays with the first. A gid below
    // the first start finds none.
    for (const Ref<TILED_MapTileset>& tileset : GetMap(levelId)->tilesets) {
        if (gid >= tileset->firstgid) {
            holder = tileset;
        }
    }
    return holder;
}

std::string TILED_DataProvider::TilesetAddress(const TILED_MapTileset& tileset) {
    const std::filesystem::path folder = dataProviderSystem->GetDataPath(Constants::DB_KEY_TILED_MAP_DIR);
    // The extension is dropped here and put back by FileOf. Backslashes become slashes, so the
    // address has one spelling, both as a cache key and as an asset path.
    return Strings::Replace((folder / Strings::Replace(tileset.source, Constants::JSON_FILE_EXTENSION, "")).string(),
                            "\\", "/");
}

Ref<TILED_Tileset> TILED_DataProvider::GetTileset(const std::string& address) {
    if (!tilesetCache.contains(address)) {
        const std::string file = FileOf(address);
        // The file is parsed before anything is inserted, so a tileset that fails to parse leaves
        // no entry behind.
        tilesetCache.emplace(address, MakeRef<TILED_Tileset>(FromJson<TILED_Tileset>(Assets::Read(file), file)));
    }
    return tilesetCache.at(address);
}

Ref<TILED_TilesetItemProperty> TILED_DataProvider::GetMapTilesetProperties(const std::string& levelId, int gid) {
    // A gid that no tileset covers is an error in the map and throws. A gid whose tileset lists no
    // properties for it is only reported, and gives null.
    const Ref<TILED_MapTileset> reference = GetMapTilesetWithFirstgid(levelId, gid);
    if (!reference) {
        throw ContentError(
            Format("The map of {0} holds the tile {1}, which is in none of its tilesets.", levelId, gid));
    }
    const std::string address = TilesetAddress(*reference);
    const Ref<TILED_Tileset> tileset = GetTileset(address);
    // Tileset files number their tiles from 0, whereas gids run on across all tilesets of the map.
    // Gid 105 in a tileset that starts at 101 is local tile 4.
    const int localId = gid - reference->firstgid;
    if (const auto found = tileset->tileproperties.find(localId); found != tileset->tileproperties.end()) {
        return found->second;
    }
    ErrorReporting::RecordException("[TILED_DataProvider] Missing key",
                                    Format("GetMapTilesetProperties - missing key for tile set: {0} on Level: {1} "
                                           "(gid: {2} - first offset: {3} = {4})",
                                           address, levelId, gid, reference->firstgid, localId));
    return nullptr;
}

TiledLevelData::Entries TILED_DataProvider::ReadLayer(const std::string& levelId, const Ref<TILED_Layer>& layer) {
    TiledLevelData::Entries entries;
    if (!layer) {
        return entries;
    }
    const int width = GetMap(levelId)->width;
    // Each distinct gid is resolved once per call. A null result is remembered too, so a tile
    // without properties is reported once for the layer and not once for each cell.
    std::unordered_map<int, Ref<TILED_TilesetItemProperty>> tiles;
    for (int index = 0; index < std::ssize(layer->data); ++index) {
        const int gid = layer->data.at(index);
        if (gid == 0) {
            continue;
        }
        if (!tiles.contains(gid)) {
            tiles.emplace(gid, GetMapTilesetProperties(levelId, gid));
        }
        if (const Ref<TILED_TilesetItemProperty>& tile = tiles.at(gid)) {
            // The data runs line by line, so the remainder is x and the quotient is y. In a map 10
            // wide, index 23 becomes (3, 2).
            entries.Add({index % width, index / width}, *tile);
        }
    }
    return entries;
}

Ref<GridData> TILED_DataProvider::TILED_ReadGrid(const std::string& levelId, const GridSettings& settings) {
    const auto grid =
        MakeRef<GridData>(GridData{.levelId = levelId, .size = GetMapSize(levelId), .settings = settings});
    for (const auto& [cell, tile] :
         ReadLayer(levelId, RequireLayer(levelId, Constants::DB_KEY_LAYER_TILED_TILE, levelId))) {
        // Only positions with a resolved tile get a cell. The void ones are missing from `cells`,
        // although `size` still spans the whole map.
        grid->cells.Add(cell, entityFactory->CreateCell(cell.x, cell.y, tile.objectId, nullptr));
    }
    return grid;
}

Ref<TiledLevelData> TILED_DataProvider::GetGridObjects(const std::string& levelId) {
    const std::string path = dataProviderSystem->GetDataPath(levelId);
    // GetMap would throw for a level without a path, so this case is settled first.
    if (path.empty()) {
        return nullptr;
    }
    // The object layer is required, but a map may leave out dead land or clouds, whose
    // dictionaries are then empty.
    return MakeRef<TiledLevelData>(TiledLevelData{
        .objectDictionary = ReadLayer(levelId, RequireLayer(levelId, Constants::DB_KEY_LAYER_TILED_OBJECTS, path)),
        .deadLandDictionary = ReadLayer(levelId, GetMapLayer(levelId, Constants::DB_KEY_LAYER_TILED_DEAD_LAND)),
        .cloudDictionary = ReadLayer(levelId, GetMapLayer(levelId, Constants::DB_KEY_LAYER_TILED_CLOUDS)),
    });
}

TILED_DataProvider::LayerObjects TILED_DataProvider::GetLayerObjects(const std::string& levelId,
                                                                     const std::string& layer) {
    LayerObjects objects;
    for (const auto& [cell, tile] : ReadLayer(levelId, GetMapLayer(levelId, layer))) {
        objects[tile.objectId].emplace_back(tile, Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)));
    }
    return objects;
}

OrderedMap<IntVector2, std::string> TILED_DataProvider::TILED_ReadCrew(const std::string& levelId) {
    OrderedMap<IntVector2, std::string> crew;
    for (const auto& [cell, tile] : ReadLayer(levelId, GetMapLayer(levelId, Constants::DB_KEY_LAYER_TILED_CREW))) {
        crew.Add(cell, tile.objectId);
    }
    return crew;
}

std::optional<IntVector2> TILED_DataProvider::TILED_GetObjectPositionInLayers(const std::string& levelId,
                                                                              const std::string& objectId,
                                                                              const std::vector<std::string>& layers) {
    // The order of `layers` decides: a match in an earlier layer wins over any in a later one.
    // Layers that the map lacks are passed over.
    for (const std::string& layer : layers) {
        for (const auto& [cell, tile] : ReadLayer(levelId, GetMapLayer(levelId, layer))) {
            if (tile.objectId == objectId) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

int TILED_DataProvider::AvailableTiles(const std::string& levelId) {
    // Counts raw gids without resolving them, so a tile without properties counts here although
    // ReadLayer leaves it out.
    return Lists::Count(RequireLayer(levelId, Constants::DB_KEY_LAYER_TILED_TILE, levelId)->data,
                        [](int gid) { return gid != 0; });
}

std::vector<std::string> TILED_DataProvider::GetObjectIdsForLevel(const std::string& levelId) {
    // Gives one id for each tile in map order, so an id that covers several cells is repeated.
    return Lists::Select(ReadLayer(levelId, RequireLayer(levelId, Constants::DB_KEY_LAYER_TILED_TILE, levelId)),
                         [](const auto& entry) { return entry.second.objectId; });
}

OrderedMap<IntVector2, std::vector<std::string>> TILED_DataProvider::GetCloudsByPosition(const std::string& levelId,
                                                                                         const std::string& objectId) {
    const Ref<TiledLevelData> map = GetGridObjects(levelId);
    OrderedMap<IntVector2, std::vector<std::string>> clouds;
    for (const auto& [cell, object] : map->objectDictionary) {
        if (object.objectId != objectId) {
            continue;
        }
        // Indexing creates the entry even when no cloud follows, so a cell that holds the object
        // in the open appears with an empty list.
        std::vector<std::string>& above = clouds[cell];
        if (const TILED_TilesetItemProperty* cloud = map->cloudDictionary.TryGet(cell)) {
            above.push_back(cloud->objectId);
        }
    }
    return clouds;
}

void TILED_DataProvider::ClearTileMapCache() {
    // Tilesets go together with the maps, so the next request reads both kinds of file afresh.
    mapCache.clear();
    tilesetCache.clear();
}

}  // namespace brinehold
