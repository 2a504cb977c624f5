#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class GridLevelObjectsLoaderSystem;
class GridService;
class LevelPersistentSystem;
class RuntimeLevelDataService;
class TimeService;
struct RuntimeGridObjectData;
struct RuntimeLevelData;
struct RuntimeShipEquipmentData;

/// How guns, armour and figureheads move between their slot on the ship, the deck and the islands. Each is an object
/// of the grid; one that lies on an island that is not loaded exists only in that island's record, from which it is
/// rebuilt when it is mounted and into which the piece it replaces goes.
class PieceMoves {
public:
    using Footprint = std::vector<std::vector<int>>;
    /// The pieces of one kind that the loaded levels hold.
    using Entities = std::vector<Ref<GameEntity>>;
    /// A piece as it lies in the record of a level that is not loaded.
    struct Saved {
        Ref<RuntimeLevelData> level;
        std::size_t index = 0;
    };

    /// The cells on which a piece taken out of its slot may be put down.
    static std::vector<std::string> GetTypeCellsForUnequip();
    /// The index of the first grid object of the level's record that is this piece.
    static std::optional<std::size_t> IndexIn(const RuntimeLevelData& level, const RuntimeShipEquipmentData& record);

    /// The piece in the record of its level; none when that level has no record or the record lacks the piece.
    std::optional<Saved> FindSaved(const RuntimeShipEquipmentData& record) const;
    Footprint FootprintOf(const std::string& id) const;
    /// The first free place of the deck that fits the piece, else the first free place where a piece may be put
    /// down; none when it fits nowhere.
    Ref<GameEntity> PutDownCell(const Footprint& footprint) const;
    /// Each glides to where the other stood.
    void SwapOnGrid(const Ref<GameEntity>& one, const Ref<GameEntity>& other) const;
    /// The two pieces glide to each other's places; nothing moves unless both stand on a loaded level.
    void SwapOnGrid(const Entities& pieces, const RuntimeShipEquipmentData& one,
                    const RuntimeShipEquipmentData& other) const;
    /// Glides the piece onto the first free cell of those types that fits it. False, and nothing moved, when there is
    /// no such cell or the piece stands on no loaded level.
    bool MoveOntoFreeCell(const Entities& pieces, const RuntimeShipEquipmentData& record,
                          const std::vector<std::string>& cellTypes) const;
    /// The mounted piece takes the place of the record's grid object at `index`, which is rebuilt where the mounted
    /// piece stood.
    void SwapWithSaved(const Ref<GameEntity>& mounted, RuntimeLevelData& level, std::size_t index) const;
    /// The same for a mounted piece of `pieces`; nothing moves when it stands on no loaded level.
    void SwapWithSaved(const Entities& pieces, const RuntimeShipEquipmentData& mounted, const Saved& saved) const;
    /// Rebuilds the saved piece on that cell and takes it out of its level's record, which is not stored yet.
    void TakeOut(const Saved& saved, const Ref<GameEntity>& cell) const;
    /// Stores the other island's record once the ship's level record holds the piece, so that a kill between the two
    /// writes loses nothing and doubles nothing.
    void StoreOtherLevel(const std::string& levelId, const Ref<RuntimeLevelData>& level) const;

private:
    /// Rebuilds a grid object of the level's record on that cell, aged by the time since the level was saved.
    void SpawnOnto(const Ref<RuntimeGridObjectData>& object, const RuntimeLevelData& level,
                   const Ref<GameEntity>& cell) const;

    Injected<GridLevelObjectsLoaderSystem> gridLevelObjectsLoaderSystem;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GridService> gridService;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
