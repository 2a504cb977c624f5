/*
 * Moves ship pieces between cells of the loaded grids and between a grid and the saved record of
 * an unloaded level. For pieces that both stand on a grid, entities are detached and set on new
 * pivots through the grid service. For a piece in a record, FindSaved yields a Saved, which
 * SwapWithSaved or TakeOut consumes by respawning the object on a cell. Those two change the
 * record in memory only, so StoreOtherLevel has to follow them.
 */
#include "management_ui/shell/PieceMoves.h"

#include <algorithm>

#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "island/loading/GridLevelObjectsLoaderSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "management_ui/equipment/EquipmentLocation.h"

namespace brinehold {

std::vector<std::string> PieceMoves::GetTypeCellsForUnequip() {
    return {Constants::TILE_SHIP_ID, Constants::TILE_GRID_ID, Constants::TILE_SHOP_ID, Constants::TILE_TRADE_ID,
            Constants::TILE_SALVAGE_ID};
}

std::optional<std::size_t> PieceMoves::IndexIn(const RuntimeLevelData& level, const RuntimeShipEquipmentData& record) {
    for (std::size_t index = 0; index < level.runtimeGridObjects.size(); ++index) {
        const Ref<RuntimeGridObjectData>& object = level.runtimeGridObjects.at(index);
        // Both ids must agree: two pieces of the same id differ only in their uniqueId. Null
        // entries are passed over but still count towards the index.
        if (object && object->id == record.Id && object->uniqueId == record.UniqueId) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<PieceMoves::Saved> PieceMoves::FindSaved(const RuntimeShipEquipmentData& record) const {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(record.LevelLocatedId);
    if (!level) {
        return std::nullopt;
    }
    const std::optional<std::size_t> index = IndexIn(*level, record);
    if (!index) {
        return std::nullopt;
    }
    // The position holds only until the list changes. After TakeOut erases index 2, the entry that
    // was at 3 is at 2, so a Saved found earlier must be looked up again.
    return Saved{level, *index};
}

PieceMoves::Footprint PieceMoves::FootprintOf(const std::string& id) const {
    const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(id);
    // An id without data yields an empty footprint, not an error.
    return object ? object->footprintData : Footprint{};
}

Ref<GameEntity> PieceMoves::PutDownCell(const Footprint& footprint) const {
    // The deck is asked for alone so that it wins over the other types, whatever order a mixed
    // search takes. The wider search below runs only when the deck has no fitting place.
    if (const Ref<GameEntity> deck = gridService->GetFreeCell({Constants::TILE_SHIP_ID}, footprint)) {
        return deck;
    }
    return gridService->GetFreeCell(GetTypeCellsForUnequip(), footprint);
}

void PieceMoves::SwapOnGrid(const Ref<GameEntity>& one, const Ref<GameEntity>& other) const {
    // Both pivots are read before anything is detached, because the second placement needs the
    // cell that the first piece has already left.
    const Ref<GameEntity> onePivot = one->grid().pivot;
    const Ref<GameEntity> otherPivot = other->grid().pivot;
    // Both pieces come off the grid before either is set down, so neither target is still held by
    // the other piece.
    gridService->DeAttach(one);
    gridService->DeAttach(other);
    gridService->SetEntityOn(one, otherPivot, /*tweenToCell=*/true);
    gridService->SetEntityOn(other, onePivot, /*tweenToCell=*/true);
}

void PieceMoves::SwapOnGrid(const Entities& pieces, const RuntimeShipEquipmentData& one,
                            const RuntimeShipEquipmentData& other) const {
    const Ref<GameEntity> oneEntity = EquipmentLocation::EntityOf(pieces, one);
    const Ref<GameEntity> otherEntity = EquipmentLocation::EntityOf(pieces, other);
    if (oneEntity && otherEntity) {
        SwapOnGrid(oneEntity, otherEntity);
    }
}

bool PieceMoves::MoveOntoFreeCell(const Entities& pieces, const RuntimeShipEquipmentData& record,
                                  const std::vector<std::string>& cellTypes) const {
    const Footprint footprint = FootprintOf(record.Id);
    if (!gridService->HasFreeSpace(cellTypes, footprint)) {
        return false;
    }
    const Ref<GameEntity> pivot = gridService->GetFreeCell(cellTypes, footprint);
    const Ref<GameEntity> entity = EquipmentLocation::EntityOf(pieces, record);
    // Every check comes before DeAttach, so a refusal leaves the piece attached where it was.
    if (!pivot || !entity) {
        return false;
    }
    gridService->DeAttach(entity);
    gridService->SetEntityOn(entity, pivot, /*tweenToCell=*/true);
    return true;
}

void PieceMoves::SwapWithSaved(const Entities& pieces, const RuntimeShipEquipmentData& mounted,
                               const Saved& saved) const {
    if (const Ref<GameEntity> entity = EquipmentLocation::EntityOf(pieces, mounted)) {
        SwapWithSaved(entity, *saved.level, saved.index);
    }
}

void PieceMoves::SwapWithSaved(const Ref<GameEntity>& mounted, RuntimeLevelData& level, std::size_t index) const {
    // This copy of the Ref keeps the old object alive once its slot in the list is overwritten
    // below.
    const Ref<RuntimeGridObjectData> replaced = level.runtimeGridObjects.at(index);
    // The snapshot is built from the live entity, so it has to come before the entity is detached
    // and destroyed.
    const Ref<RuntimeGridObjectData> stored =
        gridLevelObjectsLoaderSystem->BuildRuntimeGridObjectData(mounted, /*ignoreFortTimer=*/false);
    // The snapshot takes over the place on the saved island: if the replaced object lay at 4, 7,
    // the stored piece lies at 4, 7 too, and not at the position of the slot it came from.
    stored->x = replaced->x;
    stored->y = replaced->y;
    level.runtimeGridObjects.at(index) = stored;

    // The pivot is kept before detaching, as the rebuilt piece is to stand there.
    const Ref<GameEntity> pivot = mounted->grid().pivot;
    gridService->DeAttach(mounted);
    mounted->Destroy();
    SpawnOnto(replaced, level, pivot);
}

void PieceMoves::TakeOut(const Saved& saved, const Ref<GameEntity>& cell) const {
    auto& objects = saved.level->runtimeGridObjects;
    // Spawning comes first because it reads the entry that the next line erases.
    SpawnOnto(objects.at(saved.index), *saved.level, cell);
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(saved.index));
}

void PieceMoves::SpawnOnto(const Ref<RuntimeGridObjectData>& object, const RuntimeLevelData& level,
                           const Ref<GameEntity>& cell) const {
    // A level saved 90 seconds ago ages the object by 90. If the saved date is ahead of the
    // server's time, the difference is negative and counts as 0.
    const double elapsed = std::max(0.0, (timeService->GetServerTime() - level.date).TotalSeconds());
    // The callback captures the service and the cell by value, so it does not depend on this
    // call's locals when it runs.
    gridLevelObjectsLoaderSystem->SpawnRuntimeGridObject(object, cell, elapsed,
                                                         [grid = gridService, cell](const Ref<GameEntity>& spawned) {
                                                             grid->DeAttach(spawned);
                                                             grid->SetEntityOn(spawned, cell, /*tweenToCell=*/true);
                                                         });
}

void PieceMoves::StoreOtherLevel(const std::string& levelId, const Ref<RuntimeLevelData>& level) const {
    levelPersistentSystem->SavePlayerCurrentLevel(/*forceSave=*/false);
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, /*flush=*/true);
}

}  // namespace brinehold
