#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "island/grid/Footprint.h"
#include "island/grid/GridData.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class RuntimePlayerDataService;
class RuntimeShipDataService;
struct CommandCallback;
struct CommandData;
struct RuntimeShipEquipmentData;
struct TILED_TilesetItemProperty;

/// The grid of the loaded level: its cells, what stands on them, and where a dropped or spawned object lands.
///
/// A row is the map's x and a column its y. Lists come in cell order, and the earlier cell wins every tie. While no
/// level is loaded, every query finds nothing.
class GridService {
public:
    using Entities = std::vector<Ref<GameEntity>>;
    using CellTypes = std::vector<std::string>;
    using FootprintRows = std::vector<std::vector<int>>;

    virtual ~GridService() = default;

    /// The level whose map built the grid.
    std::string activeMap() const;
    IntVector2 size() const;

    // Layout.
    void Load(const Ref<GridData>& newGrid);
    /// Destroys the cells and whatever stands on them.
    void Unload();
    /// Throws when a shifted cell falls on one that exists.
    void AddGrid(const Ref<GridData>& added, GridAnchor anchor);
    IntVector2 GetCellOffsets(const Ref<GridData>& added, GridAnchor anchor) const;
    void DestroyCells(GridData::CellMap cells, bool destroyOccupant);
    void DestroyCells(const Entities& cells, bool destroyOccupant);
    /// An occupant keeps its place, or moves to the closest at which it still fits.
    void ReplaceCellInPosition(int row, int column, const Ref<GameEntity>& replacementCell);
    void PositionGridCellsView();
    void PositionGridCellView(const Ref<GameEntity>& cell);

    // Single cells.
    Ref<GameEntity> GetCell(int row, int column) const;
    Ref<GameEntity> GetCell(Vector3 worldPos) const;
    bool IsOccupied(const Ref<GameEntity>& cell) const;
    bool IsOccupied(int row, int column) const;

    // Occupancy. The cells and objects are taken by value, as callers often pass the very fields that change.
    /// Does nothing unless the object fits. It is in its own way, so detach it before a short move.
    void Attach(Ref<GameEntity> entity, Ref<GameEntity> cell);
    void DeAttach(Ref<GameEntity> entity);
    bool DoesFit(const Ref<GameEntity>& entity, const Ref<GameEntity>& pivot, bool ignoreOccupants = false) const;
    bool DoesFit(const Ref<GameEntity>& entity, int row, int column) const;
    Entities GetOccupants(const Ref<GameEntity>& pivot, const Footprint& footprint) const;
    /// A locked cell counts as missing.
    bool IsThereAnyNullCell(const Ref<GameEntity>& pivot, const Footprint& footprint) const;
    bool AreFootprontCellOfEntityPositionType(const Ref<GameEntity>& entity, const Ref<GameEntity>& pivot) const;
    bool AreFootprontCellOfEntityPositionType(const Ref<GameEntity>& pivot, const Footprint& footprint,
                                              const CellTypes& cellTypes) const;
    /// The cells that the footprint covers, where they exist.
    Entities GetCells(const Ref<GameEntity>& pivot, const Footprint& footprint) const;
    /// Those and the cells marked `footId`, with an empty entry for each that does not exist.
    Entities GetAllCells(const Ref<GameEntity>& pivot, const Footprint& footprint, int footId) const;

    // Placement.
    /// Drops a detached object: on the cell, in place of a lone occupant that gives way, or else as near as it fits.
    /// Throws `InvalidOperationError` when it fits nowhere.
    void SetEntityOn(Ref<GameEntity> entity, Ref<GameEntity> pivot, bool tweenToCell);
    void SetEntityOn(const Ref<GameEntity>& entity, int row, int column, bool tweenToCell);
    /// Never `from` itself. Without `from`, the cell nearest the world's origin stands in for it.
    Ref<GameEntity> GetClosestFitPivotCell(const Ref<GameEntity>& entity, Ref<GameEntity> from,
                                           const Entities& ignoreCells = {}, bool ignoreOccupant = false);
    Ref<GameEntity> GetClosestFitPivotCell(const Ref<GameEntity>& entity, int row, int column,
                                           const Entities& ignoreCells = {});
    Ref<GameEntity> GetFitPivotCell(const Ref<GameEntity>& entity, bool ignoreOccupants = false) const;
    /// `ignore` lists cells; an empty `typeId` allows any type.
    virtual Ref<GameEntity> GetClosestCell(Vector3 worldPos, bool empty = false, const Entities& ignore = {},
                                           const std::string& typeId = {});
    Ref<GameEntity> GetClosestCell(Vector3 worldPos, const std::string& typeId, bool empty,
                                   const Entities& ignore = {});
    /// Here `ignore` lists occupants.
    Ref<GameEntity> GetClosestCell(const Ref<GameEntity>& from, bool empty, const Entities& ignore = {}) const;
    Ref<GameEntity> GetClosestCell(int row, int column, bool empty, const Entities& ignore = {}) const;
    /// The free cell of one of `cellTypes` nearest `worldPos` that no occupied cell stands in front of, seen from
    /// `towardsViewer`, so that what lands there is not hidden behind a building or its badge. None when there is no
    /// such cell.
    Ref<GameEntity> GetClosestCellInSight(Vector3 worldPos, Vector3 towardsViewer, const CellTypes& cellTypes) const;
    /// An empty `footprintData` is one cell.
    Ref<GameEntity> GetFreeCell(const CellTypes& cellTypes, const FootprintRows& footprintData = {}) const;
    bool HasFreeSpace(const CellTypes& cellTypes, const FootprintRows& footprintData = {}) const;
    bool HasFreeSpace(const CellTypes& cellTypes, const Footprint& footprint) const;
    /// Locked cells count too.
    int GetFreeSpacesCount(const CellTypes& cellTypes) const;

    // Lists of cells. An empty id matches none.
    Entities GetAllCells() const;
    Entities GetAllCells(const std::function<bool(const Ref<GameEntity>&)>& predicate) const;
    Entities GetCells(const Ref<GameEntity>& occupant) const;
    Entities GetAllEmptyCells() const;
    Entities GetAllOccupiedCells() const;
    Entities GetAllCellsWithTypeId(const std::string& typeId) const;
    Entities GetAllCellsWithTypeId(const CellTypes& typeIds) const;
    Entities GetAllCellsWithObjectId(const std::string& objectId) const;
    Entities GetAllCellsWith(const std::string& typeId, const std::string& objectId) const;

    // What is mounted on the ship.
    Entities GetAllEquippedEquipment() const;
    Entities GetEquippedFigurehead() const;

    // Neighbours.
    /// Whether any of the eight cells around it is clear of cloud and dead land.
    bool IsBorderCell(const Ref<GameEntity>& cell) const;
    /// Appends, depth first, the cells joined to `cell` by objects of the dragged one's kind.
    Entities& GetNeighboursOfMatchingObjectId(Ref<GameEntity> cell, const Ref<GameEntity>& draggedObject,
                                              Entities& existingCells) const;

    // Objects that a map brings into the game.
    void SpawnOnGrid(const TILED_TilesetItemProperty& tiledItemProperty, IntVector2 position,
                     IntVector2 positionOffset = {});
    void SpawnOnGrid(const Ref<CommandData>& command, IntVector2 position, IntVector2 positionOffset = {});
    /// Books a new object: reports a chest, enters equipment in the ship's record, and starts a container's timer.
    void UpdateComponents(const CommandCallback& callback);
    void TryTrackChest(const Ref<GameEntity>& spawned);
    void TryAddNewRuntimeEquipmentData(const Ref<GameEntity>& spawned, const std::string& levelId);
    void TryAddNewRuntimeFigureheadData(const Ref<GameEntity>& spawned, const std::string& levelId);
    static void UpdateObjectContainersTimedCommand(const Ref<GameEntity>& spawned);
    static Ref<RuntimeShipEquipmentData> CreateEquipmentData(const Ref<GameEntity>& spawned, int level,
                                                             const std::string& levelId);
    /// The level that a placed object is saved with: the ship's when it stands on deck, else the current one.
    std::string LevelIdOf(const Ref<GameEntity>& placed);

    /// Empty while no level is loaded.
    Ref<GridData> grid;

private:
    const GridData::CellMap& Cells() const;
    void RecomputeSize();
    /// All eight, with an empty entry for each that does not exist.
    Entities CellsAround(const GameEntity& cell) const;
    /// Whether the test holds for each cell under the footprint; it is given an empty one where none exists.
    template <class Test>
    bool AllCovered(const GameEntity& pivot, const Footprint& footprint, Test test) const;
    bool HasRoom(const GameEntity& pivot, const Footprint& footprint, const CellTypes& cellTypes,
                 bool ignoreOccupants) const;
    /// Stands the entity on the cells of its footprint round the pivot, with no check that they are free.
    void Occupy(const Ref<GameEntity>& entity, const Ref<GameEntity>& pivot);
    /// Attaches a detached object at `target`. Where it does not fit, or there is none, the object goes back onto the
    /// cells around its former pivot even though it no longer fits there, and that is reported: an object that stood on
    /// no cell would drop out of the next save.
    void AttachOrPutBack(const Ref<GameEntity>& entity, const Ref<GameEntity>& target,
                         const Ref<GameEntity>& formerPivot);
    /// The occupant stays where it is unless both it and the dropped object find room.
    void MoveAside(const Ref<GameEntity>& occupant, const Ref<GameEntity>& dropped, const Ref<GameEntity>& dropCell);
    Ref<GameEntity> FallbackPivot(const Ref<GameEntity>& entity, const Ref<GameEntity>& dropCell);
    Entities OccupantsOn(const std::string& cellType, bool (GameEntity::*hasComponent)() const) const;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
};

}  // namespace brinehold
