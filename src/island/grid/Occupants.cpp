/*
 * Answers where an entity stands and whether it may be handled, and adjusts how it is drawn while
 * carried. The questions test for the grid component before reading it, so an entity without one
 * gets a plain answer.
 */
#include "island/grid/Occupants.h"

#include <string_view>

#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace Occupants {

bool IsPlaced(const GameEntity& entity) {
    return entity.hasGrid() && entity.grid().pivot;
}

bool HasLockedPivot(const GameEntity& entity) {
    return IsPlaced(entity) && entity.grid().pivot->cell().lockCell;
}

bool CoversLockedCell(const GameEntity& entity) {
    // With no cells the answer is false, which is why IsTouchable checks for an empty list itself.
    return entity.hasGrid() &&
           Lists::Any(entity.grid().cells, [](const Ref<GameEntity>& cell) { return cell->cell().lockCell; });
}

bool IsTouchable(const GameEntity& entity) {
    // An object on three cells with one locked is not touchable, nor is a grid object that covers
    // no cell.
    return !entity.hasGrid() || (!entity.grid().cells.empty() && !CoversLockedCell(entity));
}

bool MayStandOn(const GameEntity& entity, std::string_view cellType) {
    return entity.hasGrid() && Lists::Contains(entity.grid().positionOnTypeCells, cellType);
}

Ref<GameEntity> CellOfType(const GameEntity& entity, std::string_view cellType) {
    if (!entity.hasGrid()) {
        return nullptr;
    }
    return Lists::FindFirst(entity.grid().cells,
                            [&](const Ref<GameEntity>& cell) { return cell->typeId() == cellType; });
}

void Raise(const Ref<GameEntity>& entity) {
    if (entity->hasView()) {
        GameUtils::SetSortingLayer(entity, Constants::SORTING_LAYER_DRAG);
    }
}

void Lower(const Ref<GameEntity>& entity) {
    if (entity->hasView()) {
        // The layer is reset before the pivot cell is marked dirty, so the new sorting starts from
        // the default layer.
        GameUtils::SetSortingLayer(entity, Constants::SORTING_LAYER_DEFAULT);
    }
    // A change of layer numbers the sprites from 0, so they have to be sorted again.
    if (IsPlaced(*entity)) {
        entity->grid().pivot->cell().isDirty = true;
    }
}

}  // namespace Occupants

void Occupants::ShowChild(const GameEntity& entity, std::string_view id, bool shown) {
    if (const Handle<Node> child = entity.GetPivot(id)) {
        child->SetActive(shown);
    }
}

}  // namespace brinehold
