#pragma once

#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "island/grid/Footprint.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct CloudData;

/// One cell of a level's grid.
struct CellComponent {
    int row = 0;
    int column = 0;
    Ref<GameEntity> occupant;
    bool isDirty = false;
    int TILED_row = 0;
    int TILED_column = 0;
    IntVector2 levelOffset;
    bool lockCell = false;
};

/// Where an object stands on the grid, and where it may.
struct GridComponent {
    /// The cell under the footprint's pivot; none while the object is off the grid.
    Ref<GameEntity> pivot;
    /// The cells that it covers, in footprint order.
    std::vector<Ref<GameEntity>> cells;
    Footprint footprint;
    /// Whether a drop may push it aside.
    bool canSwap = false;
    std::vector<std::string> positionOnTypeCells;
};

/// A cloud that covers island cells.
struct CloudComponent {
    Ref<CloudData> data;
};

/// A tile of dead land and the grid object that shows through it.
struct DeadLandComponent {
    std::string containedGridObjectId;
};

/// A resource generator.
struct SeedGeneratorComponent {
    /// The object's type id.
    std::string Type;
};

/// A figurehead that stands on the grid.
struct FigureheadComponent {
    std::string id;
    EquipmentSpecialtyType type = EquipmentSpecialtyType::Pierce;
    int level = 0;
    float bonusDamage = 0;
    float bonusResistance = 0;
    std::string shipSprite;
};

/// A weapon or a piece of armour that stands on the grid.
struct GridEquipment {
    std::string EquipmentId;
    int Level = 0;
    /// True once it has reached its highest level.
    bool IsEvolving = false;
};

/// What a grid object adds to the ship's statistics.
struct ShipExtensionComponent {
    float shipHpExtension = 0;
    float shipSpeedExtension = 0;
    float shipAccelerationExtension = 0;
};

/// A grid object that repairs the ship.
struct HpRegenerationComponent {
    float hpPerSecond = 0;
};

}  // namespace brinehold
