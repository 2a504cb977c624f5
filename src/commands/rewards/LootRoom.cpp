/*
 * Adds up the cells that the loot would take and compares them with the free cells of the types it
 * can lie on.
 */
#include "commands/rewards/LootRoom.h"

#include <string>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "island/grid/GridService.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

bool IsCurrency(const std::string& id) {
    return id == Constants::TYPE_SC || id == Constants::TYPE_HC || id == Constants::LOOT_TYPE_EXPERIENCE;
}

}  // namespace

bool HasRoomForLoot(const std::vector<Loot>& loot, int times, DataProviderSystem& dataProvider,
                    const GridService& gridService) {
    std::vector<std::string> cellTypes;
    int cellsNeeded = 0;
    for (const Loot& item : loot) {
        const Ref<GridObjectData> record = dataProvider.GetGridObjectData(item.objectId);
        // Ids without a grid record and inventory types take no cell.
        if (!record || dataProvider.IsInventoryItemType(record->typeId)) {
            continue;
        }
        // Currencies may have a grid record without cell types. For other objects this is an error
        // in the data and is recorded.
        if (record->positionOnTypeCells.empty()) {
            if (IsCurrency(item.objectId)) {
                continue;
            }
            ErrorReporting::RecordException(
                "EmptyPositionOnTypeCellsException",
                "The grid object with id " + item.objectId + " has no type cells defined to position it on");
        }
        Lists::AddRange(cellTypes, record->positionOnTypeCells);
        // Each piece takes a cell of its own: an amount of 3 given out 2 times needs 6.
        cellsNeeded += item.amount * times;
    }
    // Objects often share a cell type, so repeats are removed before the free cells are counted.
    return gridService.GetFreeSpacesCount(Lists::Distinct(cellTypes)) >= cellsNeeded;
}

}  // namespace brinehold
