/*
 * Defines the interface through which code reads rules, static records and maps without getting at
 * the methods that change the game. It offers a provider for each area of the rules, direct access
 * to the two underlying data sources, and shortcuts for common lookups. GameLogic implements it by
 * returning its own rule objects as providers and by forwarding the shortcuts to those sources.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "island/maps/TILED_TilesetItemProperty.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace brinehold {

// Forward declarations suffice because the methods return these types by reference or in a Ref.
// The tile property and Vector2 are included instead, since LayerObjects holds them by value.
class DataProviderSystem;
class ICrewDataProvider;
class IDepotDataProvider;
class IEquipmentDataProvider;
class IFortArenaDataProvider;
class IGridLevelDataProvider;
class IOrderDataProvider;
class IPirateLevelDataProvider;
class IZoneDataProvider;
class TILED_DataProvider;
struct CloudData;
struct GameConfig;
struct GridObjectData;
struct LevelDetailsData;
struct TiledLevelData;
struct ZoneMapData;

/// The read side of the game's rules, of its static data and of its maps.
/// Each provider is declared beside its rules, as `IDepotDataProvider` is in "depots/IDepotLogic.h".
class IGameDataProvider {
public:
    /// Object id to the tile and the cell of each of its placements.
    using LayerObjects = OrderedMap<std::string, std::vector<std::pair<TILED_TilesetItemProperty, Vector2>>>;

    // Virtual, so that an implementation can be destroyed properly through a pointer to this
    // interface.
    virtual ~IGameDataProvider() = default;

    virtual IPirateLevelDataProvider& PirateLevelDataProvider() = 0;
    virtual IZoneDataProvider& ZoneDataProvider() = 0;
    virtual IGridLevelDataProvider& GridLevelDataProvider() = 0;
    virtual IFortArenaDataProvider& FortArenaDataProvider() = 0;
    virtual IEquipmentDataProvider& EquipmentDataProvider() = 0;
    virtual IOrderDataProvider& OrderDataProvider() = 0;
    virtual IDepotDataProvider& DepotDataProvider() = 0;
    virtual ICrewDataProvider& CrewDataProvider() = 0;

    // The prefix keeps the type apart from the method of the same name; GameConfig below needs it
    // for the same reason.
    virtual brinehold::DataProviderSystem& DataProviderSystem() = 0;
    virtual Ref<brinehold::GameConfig> GameConfig() = 0;
    virtual TILED_DataProvider& TiledDataProvider() = 0;

    virtual Ref<GridObjectData> GetGridObjectData(const std::string& objectId) = 0;
    virtual Ref<ZoneMapData> GetZoneMapDataByZoneAndLayer(const std::string& zoneLevelId,
                                                          const std::string& layerId) = 0;
    virtual std::vector<Ref<ZoneMapData>> GetZoneMapDataByZone(const std::string& zoneLevelId) = 0;
    virtual Ref<LevelDetailsData> GetLevelDetailsFromZoneObjectId(const std::string& objectId) = 0;
    virtual Ref<LevelDetailsData> GetLevelDetails(const std::string& id) = 0;
    virtual Ref<CloudData> GetCloudData(const std::string& objectId) = 0;
    virtual Ref<TiledLevelData> GetTiledLevelData(const std::string& levelId) = 0;
    // Returns the whole map by value, so a caller that needs several objects of a layer does
    // better to keep the result than to ask again for each.
    virtual LayerObjects GetLayerObjects(const std::string& tiledId, const std::string& layer) = 0;
    virtual std::string GetObjectIdWithOrderValue(const std::string& typeId, int orderValue) = 0;
    virtual std::vector<std::string> GetObjectIdsWithOrderValue(const std::string& typeId, int orderValue) = 0;
};

}  // namespace brinehold
