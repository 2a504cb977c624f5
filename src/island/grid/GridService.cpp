/*
 * Keeps a two-way record of placement: each covered cell names its occupant, and each placed
 * object names its pivot cell and the cells it covers. `Occupy` and `DeAttach` change both sides
 * together, while `DoesFit` decides beforehand whether a footprint may stand somewhere. A drop
 * goes through `SetEntityOn`, which may first move a lone occupant aside, then attaches the object
 * at the cell or at the nearest pivot that fits, and finally shows it there. Loading, joining and
 * replacing cells change the shared `grid`, whose size and cell positions are derived again from
 * the cell map.
 */
#include "island/grid/GridService.h"

#include <limits>
#include <set>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/GridLayout.h"
#include "island/grid/GroundTile.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

using Entities = GridService::Entities;

// Passing the value of an ordinary occupied entry as the id makes the third test in
// `WalkFootprint` match nothing that the first does not already match.
constexpr int NoFootprintId = Footprint::Occupied;

/// Calls `visit` with the grid position of each entry that is occupied or equals `footId`, until it returns false.
template <class Visit>
bool WalkFootprint(const GameEntity& pivot, const Footprint& footprint, int footId, Visit visit) {
    // The footprint's x counts its outer lists, which are columns, while a grid position's x is a
    // row, so the axes cross here. With the pivot at row 5, column 7 and a footprint position of
    // (1, 0), the walk starts at row 5, column 6.
    const IntVector2 origin = footprint.GetPivotPositionInFootprint();
    int column = pivot.column() - origin.x;
    for (const std::vector<int>& entries : footprint.data) {
        int row = pivot.row() - origin.y;
        for (const int entry : entries) {
            const bool counts = entry == Footprint::Occupied || entry == Footprint::Pivot || entry == footId;
            if (counts && !visit(IntVector2(row, column))) {
                return false;
            }
            // Advances for skipped entries too, since an entry's place in the list is what fixes
            // its row.
            ++row;
        }
        ++column;
    }
    return true;
}

bool IsCell(const Ref<GameEntity>& entity) {
    return entity && entity->hasCell();
}

const std::string& TypeOf(const Ref<GameEntity>& entity) {
    return entity->objectData().typeId;
}

// Left squared because distances are only compared with each other, which needs no root. From row
// 1, column 1 to row 4, column 5 it is 9 + 16 = 25.
float SquaredGridDistance(const GameEntity& from, const GameEntity& to) {
    const auto rows = static_cast<float>(from.row() - to.row());
    const auto columns = static_cast<float>(from.column() - to.column());
    return rows * rows + columns * columns;
}

/// The first of the nearest cells that qualify. Only a cell that would win is tested.
template <class Distance, class Qualifies>
Ref<GameEntity> Closest(const GridData::CellMap& cells, Distance distanceTo, Qualifies qualifies) {
    Ref<GameEntity> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [position, cell] : cells) {
        const float distance = distanceTo(*cell);
        // The strict comparison keeps the earlier of two equally near cells, and standing first it
        // spares the costlier test. With distances 4, 1 and 1, where all qualify, the second cell
        // wins and the third is never tested. When none qualifies, the result stays empty.
        if (distance < bestDistance && qualifies(cell)) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

// Gives null both for an absent cell and for one without a `GroundTile`, so a neighbour lookup can
// be passed in unchecked.
GroundTile* GroundOf(const Ref<GameEntity>& cell) {
    return cell ? cell->viewObject()->FindScript<GroundTile>() : nullptr;
}

// The lock is read from the cell the occupant pivots on, not from the others it covers. The
// occupant must be attached, as its pivot is followed without a check.
bool GivesWay(const GameEntity& occupant) {
    return occupant.hasGrid() && occupant.grid().canSwap && !occupant.grid().pivot->cell().lockCell;
}

void ShowOnCell(GameEntity& entity, bool tween) {
    if (tween) {
        entity.TweenToCell();
    } else {
        entity.PositionOnCell();
    }
}

}  // namespace

std::string GridService::activeMap() const {
    return grid ? grid->levelId : "";
}

IntVector2 GridService::size() const {
    return grid ? grid->size : IntVector2();
}

// Hands out a shared empty map while no grid is loaded, so loops and searches built on it need no
// check of their own. It returns a reference in both cases, so code that erases cells while
// looping must work on a copy.
const GridData::CellMap& GridService::Cells() const {
    static const GridData::CellMap NoCells;
    return grid ? grid->cells : NoCells;
}

void GridService::Load(const Ref<GridData>& newGrid) {
    // The old cells have to go while `grid` still points at them, because their destruction erases
    // them from that grid and recomputes its size.
    Unload();
    grid = newGrid;
    PositionGridCellsView();
}

void GridService::Unload() {
    if (!grid) {
        return;
    }
    DestroyCells(grid->cells, /*destroyOccupant=*/true);
    // Cleared last, since `DestroyCells` and `RecomputeSize` both follow this pointer without a
    // check.
    grid = nullptr;
}

void GridService::AddGrid(const Ref<GridData>& added, GridAnchor anchor) {
    // Taken before any cell is added, as the offset depends on the size the grid had until now.
    // Joining at the bottom of a grid of 10 rows by 8 columns gives (0, 8), so an added cell at
    // row 2, column 0 lands at row 2, column 8.
    const IntVector2 shift = GetCellOffsets(added, anchor);
    for (const auto& [position, entity] : added->cells) {
        CellComponent& cell = entity->cell();
        // The cell's own coordinates must change along with its map key, because footprints and
        // neighbours are worked out from the coordinates and then looked up by key.
        cell.row += shift.x;
        cell.column += shift.y;
        cell.levelOffset = shift;
        grid->cells.Add({cell.row, cell.column}, entity);
    }
    RecomputeSize();
    PositionGridCellsView();
}

IntVector2 GridService::GetCellOffsets(const Ref<GridData>& added, GridAnchor anchor) const {
    switch (anchor) {
        case GridAnchor::Top:
            // Top and left move the added map back by its own size, which leads to negative
            // coordinates: a map 3 columns deep, counted from 0, takes columns -3 to -1. Bottom
            // and right move it forward by the size of the present grid instead.
            return {0, -added->size.y};
        case GridAnchor::Bottom:
            return {0, size().y};
        case GridAnchor::Left:
            return {-added->size.x, 0};
        case GridAnchor::Right:
            return {size().x, 0};
    }
    return {};
}

// Takes the map by value because the loop erases from `grid->cells`, which may be the very map the
// caller passed. The copy also keeps each cell referenced until its own `Destroy` call.
void GridService::DestroyCells(GridData::CellMap cells, bool destroyOccupant) {
    for (const auto& [position, cell] : cells) {
        const Ref<GameEntity> occupant = IsCell(cell) ? cell->cell().occupant : nullptr;
        if (occupant && occupant->hasGrid()) {
            // Detaching clears every cell the object covers, so the later cells of a wide object
            // find no occupant and it is destroyed only once. The local reference is needed
            // because this call empties the cell's field. With `destroyOccupant` false the object
            // lives on, standing nowhere.
            DeAttach(occupant);
            if (destroyOccupant) {
                occupant->Destroy();
            }
        }
        // Whoever hears of the next destruction may ask the grid, which must not offer a dead cell.
        grid->cells.erase(position);
        cell->Destroy();
    }
    RecomputeSize();
}

void GridService::DestroyCells(const Entities& cells, bool destroyOccupant) {
    GridData::CellMap byPosition;
    for (const Ref<GameEntity>& cell : cells) {
        // A cell listed twice yields the same key and is kept once, so it is not destroyed twice.
        // Entries must not be null.
        byPosition.emplace({cell->row(), cell->column()}, cell);
    }
    DestroyCells(std::move(byPosition), destroyOccupant);
}

// Counts the distinct rows and columns in use rather than the span between the outermost ones:
// cells in rows 0, 1 and 5 give a size of 3 rows.
void GridService::RecomputeSize() {
    std::set<int> rows;
    std::set<int> columns;
    for (const auto& [position, cell] : grid->cells) {
        rows.insert(position.x);
        columns.insert(position.y);
    }
    grid->size = {static_cast<int>(rows.size()), static_cast<int>(columns.size())};
}

void GridService::ReplaceCellInPosition(int row, int column, const Ref<GameEntity>& replacementCell) {
    // Held in a local reference because the next step overwrites the map entry, and the old cell's
    // data is still needed further down.
    const Ref<GameEntity> replaced = GetCell(row, column);
    grid->cells.insert_or_assign({row, column}, replacementCell);
    // Places the new cell by its own row and column, not by the arguments, so the caller must have
    // set them to match.
    PositionGridCellView(replacementCell);
    if (!replaced) {
        return;
    }
    CellComponent& cell = replacementCell->cell();
    // The save finds an object's own map through these, and the clouds what lies beneath them.
    cell.levelOffset = replaced->cell().levelOffset;
    cell.TILED_row = replaced->cell().TILED_row;
    cell.TILED_column = replaced->cell().TILED_column;
    // The occupant is taken away from the old cell, so that cell no longer refers to it when it is
    // destroyed at the end.
    cell.occupant = std::exchange(replaced->cell().occupant, nullptr);
    if (const Ref<GameEntity> occupant = cell.occupant; occupant && occupant->hasGrid()) {
        // Looked up again by position because the occupant may have pivoted on the replaced cell,
        // in which case this yields the replacement. It must come before `DeAttach`, which clears
        // the pivot it reads.
        const Ref<GameEntity> pivot = GetCell(occupant->grid().pivot->row(), occupant->grid().pivot->column());
        // The object would otherwise block its own cells in the `DoesFit` call that follows.
        DeAttach(occupant);
        AttachOrPutBack(occupant, DoesFit(occupant, pivot) ? pivot : GetClosestFitPivotCell(occupant, pivot), pivot);
        // An object that kept its pivot position needs no repositioning; only one that had to move
        // is placed anew.
        if (occupant->grid().pivot && occupant->grid().pivot != pivot) {
            occupant->PositionOnCell();
        }
    }
    replaced->Destroy();
}

void GridService::PositionGridCellsView() {
    for (const auto& [position, cell] : Cells()) {
        PositionGridCellView(cell);
    }
}

void GridService::PositionGridCellView(const Ref<GameEntity>& cell) {
    Vector2 place(static_cast<float>(cell->row()), static_cast<float>(cell->column()));
    if (cell->objectData().objectId == Constants::TILE_FIGUREHEAD_LARGE_ID) {
        const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
        const CellOffsetData* shift = Lists::TryFind(config->tileTypeCellOffsetList, [](const CellOffsetData& data) {
            return data.cellType == Constants::TILE_FIGUREHEAD_LARGE_ID;
        });
        if (!shift) {
            // The offset is required content: without an entry for the large figurehead, placing
            // such a cell fails instead of falling back to the plain position.
            throw ContentError("tileTypeCellOffsetList has no offset for " + cell->objectId() + ".");
        }
        // The offset is in cells, with its y running against the columns. Row 4, column 6 with an
        // offset of (0.5, 0.25) becomes (4.5, 5.75).
        place += Vector2(shift->offset.x, -shift->offset.y);
    }
    const Vector3 ground = GridLayout::WorldPosition(grid->settings, grid->settings.type, place);
    // Only x and z come from the layout; the cell keeps the height it already has.
    cell->SetPosition({ground.x, cell->yPosition(), ground.z});
    if (GroundTile* tile = GroundOf(cell)) {
        // All eight neighbours must carry land, and a missing one yields no ground tile, so a cell
        // on the edge of the grid is never inland. The answer depends on the neighbours already
        // being in the map, which is why positioning follows the adding of cells.
        const bool isInland = Lists::All(CellsAround(*cell), [](const Ref<GameEntity>& neighbour) {
            const GroundTile* other = GroundOf(neighbour);
            return other && other->IsLand();
        });
        // Neighbours along a row or column get alternating values, as on a chessboard. Comparing
        // with 0 rather than 1 matters for negative coordinates, where the remainder of an odd sum
        // is -1.
        tile->Dress((cell->row() + cell->column()) % 2 != 0, isInland);
    }
}

Entities GridService::CellsAround(const GameEntity& cell) const {
    constexpr IntVector2 Steps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    return Lists::Select(Steps, [&](IntVector2 step) { return GetCell(cell.row() + step.x, cell.column() + step.y); });
}

Ref<GameEntity> GridService::GetCell(int row, int column) const {
    return Cells().GetOr({row, column});
}

// Finds the first cell whose centre lies within the cell radius of the point, ignoring height. The
// radius and the distance are both squared. A point outside every such circle gives null.
Ref<GameEntity> GridService::GetCell(Vector3 worldPos) const {
    if (!grid) {
        return nullptr;
    }
    const float reach = GridLayout::SquaredCellRadius(grid->settings);
    for (const auto& [position, cell] : grid->cells) {
        const Vector3 away = cell->position() - worldPos;
        if (away.x * away.x + away.z * away.z < reach) {
            return cell;
        }
    }
    return nullptr;
}

bool GridService::IsOccupied(const Ref<GameEntity>& cell) const {
    return IsCell(cell) && cell->cell().occupant;
}

bool GridService::IsOccupied(int row, int column) const {
    return IsOccupied(GetCell(row, column));
}

// The fit is checked before the object leaves its old place, so a refused move changes nothing.
void GridService::Attach(Ref<GameEntity> entity, Ref<GameEntity> cell) {
    if (!DoesFit(entity, cell)) {
        return;
    }
    DeAttach(entity);
    Occupy(entity, cell);
}

// Overwrites whatever occupant the cells name, so callers either check the fit first or accept the
// overlap. Positions without a cell are skipped, which lets `AttachOrPutBack` use it where the
// footprint no longer has all its cells. Marking the cells dirty asks for their sprites to be
// sorted again.
void GridService::Occupy(const Ref<GameEntity>& entity, const Ref<GameEntity>& pivot) {
    GridComponent& place = entity->grid();
    place.pivot = pivot;
    place.cells = GetCells(pivot, place.footprint);
    for (const Ref<GameEntity>& covered : place.cells) {
        covered->cell().occupant = entity;
        covered->cell().isDirty = true;
    }
}

void GridService::DeAttach(Ref<GameEntity> entity) {
    if (!entity->hasGrid() || !entity->grid().pivot || entity->grid().cells.empty()) {
        return;
    }
    GridComponent& place = entity->grid();
    // The cells are found again by position rather than read from `place.cells`. During a
    // replacement that list still names the old cell, and the new one would keep its occupant. It
    // also means the footprint must not change while the object is attached.
    for (const Ref<GameEntity>& covered : GetCells(place.pivot, place.footprint)) {
        covered->cell().occupant = nullptr;
    }
    place.pivot = nullptr;
    place.cells.clear();
}

template <class Test>
bool GridService::AllCovered(const GameEntity& pivot, const Footprint& footprint, Test test) const {
    // The walk stops at the first position that fails the test, and its result is false exactly
    // then.
    return WalkFootprint(pivot, footprint, NoFootprintId,
                         [&](IntVector2 position) { return test(GetCell(position.x, position.y)); });
}

bool GridService::HasRoom(const GameEntity& pivot, const Footprint& footprint, const CellTypes& cellTypes,
                          bool ignoreOccupants) const {
    return AllCovered(pivot, footprint, [&](const Ref<GameEntity>& cell) {
        // The null test has to lead, as the rest follow the cell. Ignoring occupants does not lift
        // the other conditions: a locked cell or one of the wrong type still rules the place out.
        return cell && (ignoreOccupants || !cell->cell().occupant) && !cell->cell().lockCell &&
               Lists::Contains(cellTypes, TypeOf(cell));
    });
}

// A null pivot simply does not fit, so the results of lookups and searches can be passed straight
// in. An attached object counts as an occupant of its own cells unless occupants are ignored.
bool GridService::DoesFit(const Ref<GameEntity>& entity, const Ref<GameEntity>& pivot, bool ignoreOccupants) const {
    return IsCell(pivot) && entity->hasGrid() &&
           HasRoom(*pivot, entity->grid().footprint, entity->grid().positionOnTypeCells, ignoreOccupants);
}

bool GridService::DoesFit(const Ref<GameEntity>& entity, int row, int column) const {
    return DoesFit(entity, GetCell(row, column));
}

Entities GridService::GetOccupants(const Ref<GameEntity>& pivot, const Footprint& footprint) const {
    Entities occupants;
    for (const Ref<GameEntity>& cell : GetCells(pivot, footprint)) {
        if (IsOccupied(cell)) {
            occupants.push_back(cell->cell().occupant);
        }
    }
    // An object under several of the cells is listed once, which `SetEntityOn` relies on when it
    // asks for exactly one occupant.
    return Lists::Distinct(occupants);
}

bool GridService::IsThereAnyNullCell(const Ref<GameEntity>& pivot, const Footprint& footprint) const {
    return !AllCovered(*pivot, footprint, [](const Ref<GameEntity>& cell) { return cell && !cell->cell().lockCell; });
}

bool GridService::AreFootprontCellOfEntityPositionType(const Ref<GameEntity>& entity,
                                                       const Ref<GameEntity>& pivot) const {
    return AreFootprontCellOfEntityPositionType(pivot, entity->grid().footprint, entity->grid().positionOnTypeCells);
}

// Looks at cell types alone, so occupied and locked cells pass. Unlike `DoesFit`, it needs a pivot
// that is not null.
bool GridService::AreFootprontCellOfEntityPositionType(const Ref<GameEntity>& pivot, const Footprint& footprint,
                                                       const CellTypes& cellTypes) const {
    return AllCovered(*pivot, footprint,
                      [&](const Ref<GameEntity>& cell) { return cell && Lists::Contains(cellTypes, TypeOf(cell)); });
}

Entities GridService::GetCells(const Ref<GameEntity>& pivot, const Footprint& footprint) const {
    if (!IsCell(pivot)) {
        return {};
    }
    Entities cells = GetAllCells(pivot, footprint, NoFootprintId);
    // Drops the empty entries that `GetAllCells` keeps for positions off the grid, so callers can
    // follow each result without a check.
    std::erase(cells, nullptr);
    return cells;
}

Entities GridService::GetAllCells(const Ref<GameEntity>& pivot, const Footprint& footprint, int footId) const {
    Entities cells;
    WalkFootprint(*pivot, footprint, footId, [&](IntVector2 position) {
        cells.push_back(GetCell(position.x, position.y));
        return true;
    });
    return cells;
}

void GridService::SetEntityOn(Ref<GameEntity> entity, Ref<GameEntity> pivot, bool tweenToCell) {
    if (!entity->hasGrid()) {
        return;
    }
    const Entities occupants = GetOccupants(pivot, entity->grid().footprint);
    // With two or more occupants under the footprint nobody is moved, and the dropped object has
    // to look for room elsewhere.
    if (occupants.size() == 1 && GivesWay(*occupants.front())) {
        MoveAside(occupants.front(), entity, pivot);
        ShowOnCell(*occupants.front(), tweenToCell);
    }
    // Tested only now, since `MoveAside` may have freed the cells. If it did not, the search for
    // another pivot starts from the drop cell. Should that throw, the object is still unattached.
    Attach(entity, DoesFit(entity, pivot) ? pivot : FallbackPivot(entity, pivot));
    ShowOnCell(*entity, tweenToCell);
}

void GridService::SetEntityOn(const Ref<GameEntity>& entity, int row, int column, bool tweenToCell) {
    SetEntityOn(entity, GetCell(row, column), tweenToCell);
}

// Detaches the occupant first, so that its own cells count as free in both searches, then looks
// for its new pivot outside the cells the dropped object would cover. The second search checks
// that the dropped object also has a place away from that pivot. If either search fails, the
// occupant returns to its old pivot.
void GridService::MoveAside(const Ref<GameEntity>& occupant, const Ref<GameEntity>& dropped,
                            const Ref<GameEntity>& dropCell) {
    const Ref<GameEntity> oldPivot = occupant->grid().pivot;
    DeAttach(occupant);
    const Ref<GameEntity> newPivot =
        GetClosestFitPivotCell(occupant, dropCell, GetCells(dropCell, dropped->grid().footprint));
    const bool bothFit = newPivot && GetClosestFitPivotCell(dropped, newPivot);
    AttachOrPutBack(occupant, bothFit ? newPivot : oldPivot, oldPivot);
}

// `formerPivot` must be a real cell, because the last resort occupies it without checking. A null
// `target` counts as not fitting and leads there too.
void GridService::AttachOrPutBack(const Ref<GameEntity>& entity, const Ref<GameEntity>& target,
                                  const Ref<GameEntity>& formerPivot) {
    if (DoesFit(entity, target)) {
        Attach(entity, target);
        return;
    }
    Occupy(entity, formerPivot);
    ErrorReporting::RecordException(
        "GridService", Format("{0} fits on no cell of the grid, so it stays at {1},{2}.", entity->objectId(),
                              formerPivot->row(), formerPivot->column()));
}

Ref<GameEntity> GridService::FallbackPivot(const Ref<GameEntity>& entity, const Ref<GameEntity>& dropCell) {
    // The second, empty entry repeats the search from the world's origin. That can succeed after
    // the first has failed, because each search rules out its own starting cell and wide
    // footprints that cover it, and those differ between the two.
    for (const Ref<GameEntity>& from : {dropCell, Ref<GameEntity>()}) {
        if (const Ref<GameEntity> pivot = GetClosestFitPivotCell(entity, from)) {
            return pivot;
        }
    }
    throw InvalidOperationError("There is not enough space to position the entity");
}

Ref<GameEntity> GridService::GetClosestFitPivotCell(const Ref<GameEntity>& entity, Ref<GameEntity> from,
                                                    const Entities& ignoreCells, bool ignoreOccupant) {
    if (!from) {
        // This is null only if the grid has no cells at all, and then the search below has nothing
        // to visit and never follows `from`.
        from = GetClosestCell(Vector3());
    }
    const auto coversFrom = [&](const Ref<GameEntity>& pivot) {
        const Footprint& footprint = entity->grid().footprint;
        // Besides `from` itself, this rejects neighbouring pivots from which a wide footprint
        // would still reach back over `from`.
        return pivot == from || (footprint.data.size() > 1 && Lists::Contains(GetCells(pivot, footprint), from));
    };
    return Closest(
        Cells(), [&](const GameEntity& cell) { return SquaredGridDistance(*from, cell); },
        [&](const Ref<GameEntity>& pivot) {
            return DoesFit(entity, pivot, ignoreOccupant) && !pivot->cell().lockCell && !coversFrom(pivot) &&
                   !Lists::Contains(ignoreCells, pivot);
        });
}

Ref<GameEntity> GridService::GetClosestFitPivotCell(const Ref<GameEntity>& entity, int row, int column,
                                                    const Entities& ignoreCells) {
    return GetClosestFitPivotCell(entity, GetCell(row, column), ignoreCells);
}

Ref<GameEntity> GridService::GetFitPivotCell(const Ref<GameEntity>& entity, bool ignoreOccupants) const {
    for (const auto& [position, cell] : Cells()) {
        if (DoesFit(entity, cell, ignoreOccupants)) {
            return cell;
        }
    }
    return nullptr;
}

// The cell under the point wins outright if it qualifies. Otherwise all cells are compared by full
// distance, in which height counts, unlike in the lookup by position.
Ref<GameEntity> GridService::GetClosestCell(Vector3 worldPos, bool empty, const Entities& ignore,
                                            const std::string& typeId) {
    const auto qualifies = [&](const Ref<GameEntity>& cell) {
        return !(empty && IsOccupied(cell)) && !Lists::Contains(ignore, cell) &&
               (typeId.empty() || TypeOf(cell) == typeId);
    };
    if (const Ref<GameEntity> under = GetCell(worldPos); under && qualifies(under)) {
        return under;
    }
    return Closest(
        Cells(), [&](const GameEntity& cell) { return (cell.position() - worldPos).SqrMagnitude(); }, qualifies);
}

Ref<GameEntity> GridService::GetClosestCellInSight(Vector3 worldPos, Vector3 towardsViewer,
                                                   const CellTypes& cellTypes) const {
    // Flattened to the ground so that the viewer's height does not affect which neighbours count
    // as in front.
    const Vector3 viewer = Vector3(towardsViewer.x, 0, towardsViewer.z).Normalized();
    // A neighbour is in front when it lies nearer the viewer, straight ahead or to either side of that.
    constexpr float InFront = 0.3f;
    const auto hidden = [&](const GameEntity& cell) {
        return Lists::Any(CellsAround(cell), [&](const Ref<GameEntity>& neighbour) {
            if (!neighbour || !IsOccupied(neighbour)) {
                return false;
            }
            const Vector3 away = neighbour->position() - cell.position();
            // Both vectors have length 1, so the product is the cosine of the angle between them,
            // and 0.3 allows about 72 degrees to either side. With the viewer along x, a diagonal
            // neighbour at (1, 1) scores about 0.71 and counts, while one at (0, 1) scores 0 and
            // does not.
            return Vector3::Dot(Vector3(away.x, 0, away.z).Normalized(), viewer) > InFront;
        });
    };
    return Closest(
        Cells(), [&](const GameEntity& cell) { return (cell.position() - worldPos).SqrMagnitude(); },
        [&](const Ref<GameEntity>& cell) {
            // The look at the neighbours comes last, as it costs up to eight lookups per cell.
            return !IsOccupied(cell) && !cell->cell().lockCell && Lists::Contains(cellTypes, TypeOf(cell)) &&
                   !hidden(*cell);
        });
}

Ref<GameEntity> GridService::GetClosestCell(Vector3 worldPos, const std::string& typeId, bool empty,
                                            const Entities& ignore) {
    return GetClosestCell(worldPos, empty, ignore, typeId);
}

Ref<GameEntity> GridService::GetClosestCell(const Ref<GameEntity>& from, bool empty, const Entities& ignore) const {
    return Closest(
        Cells(), [&](const GameEntity& cell) { return SquaredGridDistance(*from, cell); },
        [&](const Ref<GameEntity>& cell) {
            // Ignored objects are matched through the cell's occupant, so every cell that such an
            // object covers is passed over. `from` must not be null while the grid has cells.
            return cell != from && !(empty && IsOccupied(cell)) && !Lists::Contains(ignore, cell->cell().occupant);
        });
}

Ref<GameEntity> GridService::GetClosestCell(int row, int column, bool empty, const Entities& ignore) const {
    return GetClosestCell(GetCell(row, column), empty, ignore);
}

Ref<GameEntity> GridService::GetFreeCell(const CellTypes& cellTypes, const FootprintRows& footprintData) const {
    const Footprint footprint = footprintData.empty() ? Footprint() : Footprint{footprintData};
    for (const auto& [position, cell] : Cells()) {
        if (HasRoom(*cell, footprint, cellTypes, /*ignoreOccupants=*/false)) {
            return cell;
        }
    }
    return nullptr;
}

bool GridService::HasFreeSpace(const CellTypes& cellTypes, const FootprintRows& footprintData) const {
    return static_cast<bool>(GetFreeCell(cellTypes, footprintData));
}

bool GridService::HasFreeSpace(const CellTypes& cellTypes, const Footprint& footprint) const {
    return HasFreeSpace(cellTypes, footprint.data);
}

// Counts single cells without regard to footprints or locks, so a positive count does not promise
// that `GetFreeCell` finds a place.
int GridService::GetFreeSpacesCount(const CellTypes& cellTypes) const {
    return Lists::Count(Cells(), [&](const auto& entry) {
        return !IsOccupied(entry.second) && Lists::Contains(cellTypes, TypeOf(entry.second));
    });
}

Entities GridService::GetAllCells() const {
    return Cells().Values();
}

Entities GridService::GetAllCells(const std::function<bool(const Ref<GameEntity>&)>& predicate) const {
    return Lists::Where(GetAllCells(), predicate);
}

Entities GridService::GetCells(const Ref<GameEntity>& occupant) const {
    return GetAllCells([&](const Ref<GameEntity>& cell) { return cell->cell().occupant == occupant; });
}

Entities GridService::GetAllEmptyCells() const {
    return GetAllCells([&](const Ref<GameEntity>& cell) { return !IsOccupied(cell); });
}

Entities GridService::GetAllOccupiedCells() const {
    return GetAllCells([&](const Ref<GameEntity>& cell) { return IsOccupied(cell); });
}

Entities GridService::GetAllCellsWithTypeId(const std::string& typeId) const {
    return GetAllCellsWithTypeId(CellTypes{typeId});
}

Entities GridService::GetAllCellsWithTypeId(const CellTypes& typeIds) const {
    return GetAllCells(
        [&](const Ref<GameEntity>& cell) { return !TypeOf(cell).empty() && Lists::Contains(typeIds, TypeOf(cell)); });
}

Entities GridService::GetAllCellsWithObjectId(const std::string& objectId) const {
    return GetAllCells(
        [&](const Ref<GameEntity>& cell) { return !objectId.empty() && cell->objectData().objectId == objectId; });
}

Entities GridService::GetAllCellsWith(const std::string& typeId, const std::string& objectId) const {
    return Lists::Where(GetAllCellsWithObjectId(objectId),
                        [&](const Ref<GameEntity>& cell) { return !typeId.empty() && TypeOf(cell) == typeId; });
}

// Returns the objects, not the cells, and lists one that covers several matching cells only once.
// The member function pointer picks which component the occupant must have.
Entities GridService::OccupantsOn(const std::string& cellType, bool (GameEntity::*hasComponent)() const) const {
    Entities occupants;
    for (const Ref<GameEntity>& cell : GetAllCellsWithTypeId(cellType)) {
        if (const Ref<GameEntity>& occupant = cell->cell().occupant; occupant && (*occupant.*hasComponent)()) {
            occupants.push_back(occupant);
        }
    }
    return Lists::Distinct(occupants);
}

Entities GridService::GetAllEquippedEquipment() const {
    return OccupantsOn(Constants::TILE_EXTENSION_ID, &GameEntity::hasGridEquipment);
}

Entities GridService::GetEquippedFigurehead() const {
    return OccupantsOn(Constants::TILE_FIGUREHEAD_ID, &GameEntity::hasFigurehead);
}

// Missing neighbours are passed over, so lying at the edge of the map does not by itself make a
// border cell. An existing neighbour with no occupant counts as clear. What stands on the cell
// itself plays no part.
bool GridService::IsBorderCell(const Ref<GameEntity>& cell) const {
    if (!IsCell(cell)) {
        return false;
    }
    const auto isCovered = [&](const Ref<GameEntity>& neighbour) {
        if (!IsOccupied(neighbour)) {
            return false;
        }
        const std::string& type = TypeOf(neighbour->cell().occupant);
        return type == Constants::OBJECT_TYPE_CLOUD || type == Constants::OBJECT_TYPE_DEAD_LAND;
    };
    return Lists::Any(CellsAround(*cell),
                      [&](const Ref<GameEntity>& neighbour) { return neighbour && !isCovered(neighbour); });
}

// `existingCells` is both the result and the record of visited cells, so whatever it holds on
// entry is skipped. The cell is taken by value because a caller may pass an element of that same
// list, which can move in memory as it grows.
Entities& GridService::GetNeighboursOfMatchingObjectId(Ref<GameEntity> cell, const Ref<GameEntity>& draggedObject,
                                                       Entities& existingCells) const {
    if (!IsCell(cell)) {
        return existingCells;
    }
    constexpr IntVector2 Steps[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const IntVector2 step : Steps) {
        const Ref<GameEntity> neighbour = GetCell(cell->row() + step.x, cell->column() + step.y);
        if (!IsOccupied(neighbour) || Lists::Contains(existingCells, neighbour)) {
            continue;
        }
        const Ref<GameEntity>& occupant = neighbour->cell().occupant;
        if (occupant != draggedObject && occupant->objectId() == draggedObject->objectId()) {
            // Must happen before the recursion: two adjoining matches would otherwise visit each
            // other without end. The starting cell can be appended as well, when it holds a
            // matching object and is reached back from a neighbour.
            existingCells.push_back(neighbour);
            GetNeighboursOfMatchingObjectId(neighbour, draggedObject, existingCells);
        }
    }
    return existingCells;
}

}  // namespace brinehold
