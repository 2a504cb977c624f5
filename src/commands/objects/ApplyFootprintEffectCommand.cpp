/*
 * Walks the footprint of the trigger, aligned so that its pivot lies on the run's cell, and turns
 * plain cells under special entries into the tiles that those entries stand for.
 */
#include "commands/objects/ApplyFootprintEffectCommand.h"

#include <vector>

#include "app/base/constants/WorldIds.h"
#include "app/base/values/IntVector2.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/TileObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/Footprint.h"
#include "island/grid/GridService.h"

namespace brinehold {

void ApplyFootprintEffectCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger || !run.trigger->hasGrid() || !run.cell) {
        return;
    }
    const Footprint footprint = run.trigger->grid().footprint;
    const IntVector2 pivot = footprint.GetPivotPositionInFootprint();
    // The outer index of the footprint data runs over columns and the inner one over rows. With
    // the cell at row 5, column 8 and a pivot of x 1, y 2, the walk starts at row 3, column 7, and
    // data[1][2] falls on the cell itself.
    const int firstRow = run.cell->row() - pivot.y;
    int column = run.cell->column() - pivot.x;
    for (const std::vector<int>& entries : footprint.data) {
        int row = firstRow;
        for (const int entry : entries) {
            if (entry != Footprint::Occupied && entry != Footprint::Pivot) {
                LayTile(entry, row, column);
            }
            ++row;
        }
        ++column;
    }
}

void ApplyFootprintEffectCommand::LayTile(int footprintId, int row, int column) {
    const Ref<TileObjectData> tile = dataProviderSystem->GetTileObjectDataByFootprintId(footprintId);
    const Ref<GameEntity> cell = gridService->GetCell(row, column);
    // An entry without a tile record, or a position without a cell, is passed over.
    if (tile && cell && cell->typeId() == Constants::TILE_GRID_ID) {
        gridService->ReplaceCellInPosition(row, column,
                                           entityFactory->CreateCell(row, column, tile->objectId, nullptr));
    }
}

}  // namespace brinehold
