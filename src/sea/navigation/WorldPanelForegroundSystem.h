#pragma once

#include <string>
#include <vector>

#include "app/base/loop/AwakeStateSystem.h"
#include "app/base/values/IntVector2.h"
#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class LevelPersistentSystem;
class RuntimeLevelDataService;
class SpriteAtlasService;
class Texture;
struct RuntimeLevelData;

NAMED_ENUM(TerritoryType, Claimed = 0, Unclaimed = 1, Enemy = 2);

/// How a kind of territory is painted on the world map.
struct TerritoryColor {
    TerritoryType type = TerritoryType::Unclaimed;
    Color foregroundColor;
    Color borderColor;
};

/// The territory of the world map: a picture over each zone that is painted, island by island, in the colours of who
/// holds the water around it, and is kept in the zone's record.
class WorldPanelForegroundSystem : public AwakeStateSystem {
public:
    /// Reads a zone's picture from its record, or starts a clear one.
    void LoadTexture(const std::string& zoneId, IntVector2 mapSize);
    /// Stamps the territory shape at a world position.
    void UpdateForegroundForPosition(Vector3 position, IntVector2 mapSize, TerritoryType territoryType);
    /// Keeps the picture in the zone's record as a PNG file.
    void SaveTexture();

    Ref<Texture> GetTexture() const { return texture; }
    bool IsLoaded() const { return static_cast<bool>(texture); }
    const std::string& CurrentZoneId() const { return currentZoneId; }
    const std::vector<TerritoryColor>& Territories() const { return territories; }

private:
    void Awake() override;
    const TerritoryColor& ColorsOf(TerritoryType type) const;

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<SpriteAtlasService> spriteAtlasService;

    std::vector<TerritoryColor> territories;
    Ref<Texture> shapeTexture;
    Ref<Texture> texture;
    std::string currentZoneId;
    Ref<RuntimeLevelData> runtimeLevelData;
    bool autoUpdate = false;
};

}  // namespace brinehold
