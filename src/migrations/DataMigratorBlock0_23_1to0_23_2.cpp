/*
 * Reduces a ship's list of available figureheads to at most one entry per unique id. The active
 * figurehead is first pointed at the current ship's level, then the entries are judged group by
 * group against the saved level grids. The losers are only noted in that loop; the list and the
 * grids change afterwards, so no decision depends on a half-finished clean-up.
 */
#include "migrations/DataMigratorBlock0_23_1to0_23_2.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

using Entry = Ref<RuntimeShipEquipmentData>;

/// The entries in groups of one unique id, the groups in the order their first entry appears.
std::vector<Entry> GroupedByUniqueId(const std::vector<Entry>& entries) {
    // The map alone would yield the groups by ascending id, so the order of first appearance is
    // kept beside it: ids 7, 3, 7 come out as 7, 7, 3. Null entries are left out, which lets the
    // caller dereference every result.
    std::vector<std::uint64_t> order;
    std::map<std::uint64_t, std::vector<Entry>> groups;
    for (const Entry& entry : entries) {
        if (!entry) {
            continue;
        }
        if (!groups.contains(entry->UniqueId)) {
            order.push_back(entry->UniqueId);
        }
        groups[entry->UniqueId].push_back(entry);
    }
    std::vector<Entry> grouped;
    for (const std::uint64_t uniqueId : order) {
        Lists::AddRange(grouped, groups[uniqueId]);
    }
    return grouped;
}

/// Removes the first entry equal to this one by value.
void RemoveEqual(std::vector<Entry>& entries, const RuntimeShipEquipmentData& entry) {
    Lists::RemoveFirstIf(entries, [&](const Entry& other) { return other && *other == entry; });
}

}  // namespace

void DataMigratorBlock0_23_1to0_23_2::Execute() {
    CleanUpFigureheadData();
}

void DataMigratorBlock0_23_1to0_23_2::CleanUpFigureheadData() {
    if (!databaseService->HasKey(Constants::DB_KEY_SHIP_DATA)) {
        return;
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    // An empty list ends the work here, before the active figurehead is touched or NewFigureheads
    // is cleared.
    if (!ship || !player || ship->AvailableFigureheads.empty()) {
        return;
    }
    const std::string& currentShipLevelId = player->currentShipLevelId;
    const Entry& active = ship->ActiveFigurehead;
    // If the list holds this same object, its entry moves to the current ship here as well, before
    // the loop looks at it.
    if (active && active->LevelLocatedId != currentShipLevelId) {
        active->LevelLocatedId = currentShipLevelId;
    }

    // A level without a saved record cannot hold the figurehead, so its entries count as lost.
    const auto isOnItsLevel = [&](const RuntimeShipEquipmentData& entry) {
        const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(entry.LevelLocatedId);
        return level && Lists::Any(level->runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
                   return object && object->uniqueId == entry.UniqueId;
               });
    };

    std::map<std::uint64_t, Entry> chosen;
    std::vector<RuntimeShipEquipmentData> toDrop;
    std::vector<RuntimeShipEquipmentData> toRemoveFromGrid;
    for (const Entry& entry : GroupedByUniqueId(ship->AvailableFigureheads)) {
        if (!isOnItsLevel(*entry)) {
            toDrop.push_back(*entry);
            continue;
        }
        // Being on a grid is not enough for a deck: an entry on any ship but the current one is
        // dropped.
        if (entry->LevelLocatedId.find(SHIP_KEY_WORD) != std::string::npos &&
            entry->LevelLocatedId != currentShipLevelId) {
            toDrop.push_back(*entry);
            continue;
        }
        const auto found = chosen.find(entry->UniqueId);
        if (found == chosen.end()) {
            chosen[entry->UniqueId] = entry;
            continue;
        }
        const Entry previous = found->second;
        if (active && active->UniqueId == entry->UniqueId) {
            // The one mounted on the current ship wins, and a copy left on another level must leave that grid.
            if (entry->LevelLocatedId == currentShipLevelId && entry->Level >= previous->Level) {
                toDrop.push_back(*previous);
                // The grid clean-up matches by unique id, so with both entries on one level it
                // would also erase the object of the entry being kept.
                if (previous->LevelLocatedId != entry->LevelLocatedId) {
                    toRemoveFromGrid.push_back(*previous);
                }
                found->second = entry;
            } else {
                toDrop.push_back(*entry);
            }
            continue;
        }
        // A tie keeps the earlier entry: levels 2, 3, 3 leave the second entry chosen and drop the
        // other two.
        if (entry->Level > previous->Level) {
            toDrop.push_back(*previous);
            found->second = entry;
        } else {
            toDrop.push_back(*entry);
        }
    }

    for (const RuntimeShipEquipmentData& entry : toDrop) {
        // One removal per noted loser matters when duplicates are equal in value: of two identical
        // entries one was noted, so one is removed and one stays.
        RemoveEqual(ship->AvailableFigureheads, entry);
    }
    for (const RuntimeShipEquipmentData& entry : toRemoveFromGrid) {
        const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(entry.LevelLocatedId);
        if (!level) {
            continue;
        }
        std::erase_if(level->runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
            return object && object->uniqueId == entry.UniqueId;
        });
        runtimeLevelDataService->SaveRuntimeLevelData(entry.LevelLocatedId, level, /*flush=*/false);
    }
    ship->NewFigureheads.clear();
}

}  // namespace brinehold
