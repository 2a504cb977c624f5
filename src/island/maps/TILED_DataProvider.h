#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "island/maps/TILED_Map.h"
#include "island/maps/TiledLevelData.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ABTestSystem;
class DataProviderSystem;
class EntityFactory;
struct GridData;
struct GridSettings;

/// Reads the maps of all levels, and turns their layers into cells and placements. A position is (row, column), which
/// is the editor's (x, y).
///
/// A map that is missing or damaged is a `ContentError` or `JsonError` that names the file. A placed tile that stands
/// for nothing is reported and passed over. Maps are shared, so treat them as read-only.
class TILED_DataProvider {
public:
    /// Object id to the tile and the cell of each of its placements.
    using LayerObjects = OrderedMap<std::string, std::vector<std::pair<TILED_TilesetItemProperty, Vector2>>>;

    virtual ~TILED_DataProvider() = default;

    Ref<TILED_Map> GetMap(const std::string& levelId);
    IntVector2 GetMapSize(const std::string& levelId);
    /// The first of that name, or none.
    Ref<TILED_Layer> GetMapLayer(const std::string& levelId, const std::string& name);
    Ref<TILED_MapTileset> GetMapTilesetWithFirstgid(const std::string& levelId, int gid);
    Ref<TILED_TilesetItemProperty> GetMapTilesetProperties(const std::string& levelId, int gid);

    /// Creates a cell entity for each ground tile.
    Ref<GridData> TILED_ReadGrid(const std::string& levelId, const GridSettings& settings);
    /// None for a level without a map.
    Ref<TiledLevelData> GetGridObjects(const std::string& levelId);
    virtual LayerObjects GetLayerObjects(const std::string& levelId, const std::string& layer);
    OrderedMap<IntVector2, std::string> TILED_ReadCrew(const std::string& levelId);
    std::optional<IntVector2> TILED_GetObjectPositionInLayers(const std::string& levelId, const std::string& objectId,
                                                              const std::vector<std::string>& layers);
    /// The number of ground tiles.
    int AvailableTiles(const std::string& levelId);
    /// The id of every ground tile.
    std::vector<std::string> GetObjectIdsForLevel(const std::string& levelId);
    /// For each cell that holds the object, the cloud over it, if any.
    OrderedMap<IntVector2, std::vector<std::string>> GetCloudsByPosition(const std::string& levelId,
                                                                         const std::string& objectId);
    void ClearTileMapCache();

private:
    Ref<TILED_Tileset> GetTileset(const std::string& address);
    std::string TilesetAddress(const TILED_MapTileset& tileset);
    Ref<TILED_Layer> RequireLayer(const std::string& levelId, const std::string& name, const std::string& mapName);
    /// A missing layer is an empty one.
    TiledLevelData::Entries ReadLayer(const std::string& levelId, const Ref<TILED_Layer>& layer);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<EntityFactory> entityFactory;
    Injected<ABTestSystem> abTestSystem;

    std::unordered_map<std::string, Ref<TILED_Map>> mapCache;
    std::unordered_map<std::string, Ref<TILED_Tileset>> tilesetCache;
};

}  // namespace brinehold
