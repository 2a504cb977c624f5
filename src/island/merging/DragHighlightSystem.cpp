/*
 * Shows and removes the markers that accompany a carried object. The start-drag event puts down
 * the markers that stay for the whole drag: merge partners, slots, farm land or dead land. Execute
 * then redraws the footprint whenever another cell becomes the closest one. The end of the drag
 * and TearDown both remove everything and forget the carried object, which leaves Execute idle
 * until the next event.
 */
#include "island/merging/DragHighlightSystem.h"

#include <string>
#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/GameUtils.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"

namespace brinehold {

namespace {

// An empty cell counts, and so does one whose occupant is neither a seed plant nor a raw or
// harvested resource.
bool IsFarmLand(const GameEntity& cell) {
    const Ref<GameEntity>& occupant = cell.cell().occupant;
    if (!occupant) {
        return true;
    }
    const std::string typeId = occupant->typeId();
    return typeId != Constants::SEED_PLANT_TYPE_ID && !GameUtils::IsRawResource(typeId) &&
           !GameUtils::IsRawHarvestedResource(typeId);
}

}  // namespace

void DragHighlightSystem::Initialize() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_START_DRAG);
}

void DragHighlightSystem::Execute() {
    if (!dragged || !dragged->hasView() || !dragged->hasGrid()) {
        return;
    }
    const Ref<GameEntity> closest = gridService->GetClosestCell(dragged->position());
    // The footprint is rebuilt only when the closest cell changes, not on each run. When no cell
    // is found, the last footprint stays.
    if (!closest || closest == draggedOnCell) {
        return;
    }
    draggedOnCell = closest;
    ClearFootprint();
    for (const Ref<GameEntity>& cell : gridService->GetAllCells(closest, dragged->grid().footprint, Footprint::Pivot)) {
        // The footprint may reach past the grid or over cells without a view, and those get no
        // marker.
        if (cell && cell->hasObjectData() && cell->hasView()) {
            dragHighlights.push_back(Mark(*entityFactory, Constants::TILE_DRAG_HIGHLIGHT_TEMPLATE, cell));
        }
    }
}

void DragHighlightSystem::TearDown() {
    ClearAllHighlights();
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void DragHighlightSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasGrid() || !entity->hasObjectData()) {
        return;
    }
    // Set before the markers are made, because ShowSlots reads the carried object from this field.
    dragged = entity;
    ShowMergesFor(entity);
    ShowSlots(Constants::TILE_EXTENSION_ID);
    ShowSlots(Constants::TILE_FIGUREHEAD_ID);
    if (entity->typeId() == Constants::SEED_TYPE_ID) {
        ShowFarmLand();
    } else if (entity->typeId() == Constants::OBJECT_TYPE_LAND_HEALER) {
        ShowDeadLand();
    }
}

bool DragHighlightSystem::HandleDragEnd(Vector3 /*screenPos*/) {
    // A cancelled drag arrives here as well, so both ways of ending a drag clean up alike.
    ClearAllHighlights();
    return false;
}

Ref<GameEntity> DragHighlightSystem::Mark(EntityFactory& factory, const std::string& templateId,
                                          const Ref<GameEntity>& place) {
    const Ref<GameEntity> marker = factory.CreateHighlight(templateId);
    marker->SetPosition(place->position());
    // One above the order of the place itself: over a cell with order 40 the marker gets 41.
    GameUtils::SetSpriteSortingOrder(marker, GameUtils::GetBaseSortingOrder(place) + 1);
    return marker;
}

void DragHighlightSystem::ShowSlots(const std::string& cellType) {
    if (!Occupants::MayStandOn(*dragged, cellType)) {
        return;
    }
    for (const Ref<GameEntity>& cell : gridService->GetAllCellsWithTypeId(cellType)) {
        Mark(*entityFactory, Constants::TILE_EXTEINSION_EQUIP_HIGHLIGHT_TEMPLATE, cell);
    }
}

void DragHighlightSystem::ShowFarmLand() {
    for (const Ref<GameEntity>& cell : gridService->GetAllCells()) {
        if (IsFarmLand(*cell)) {
            Mark(*entityFactory, Constants::TILE_FARM_HIGHLIGHT_TEMPLATE, cell);
        }
    }
}

void DragHighlightSystem::ShowDeadLand() {
    constexpr Matcher DeadLand = GameMatcher::AllOf(GameMatcher::DeadLand, GameMatcher::ObjectData);
    for (const Ref<GameEntity>& land : Contexts::sharedInstance().game.GetEntities(DeadLand)) {
        // Dead land qualifies only if it is placed and its pivot is a border cell, so a healer
        // gets no markers for land further in.
        if (Occupants::IsPlaced(*land) && gridService->IsBorderCell(land->grid().pivot)) {
            Mark(*entityFactory, Constants::TILE_FARM_HIGHLIGHT_TEMPLATE, land);
        }
    }
}

void DragHighlightSystem::ClearFootprint() {
    // The list is emptied before the first marker is destroyed, so it never holds destroyed
    // markers.
    for (const Ref<GameEntity>& marker : std::exchange(dragHighlights, {})) {
        marker->Destroy();
    }
}

void DragHighlightSystem::ClearAllHighlights() {
    ClearFootprint();
    // Markers other than the footprint are kept in no list. This query finds them, and takes every
    // highlight in the game context, whoever made it.
    for (const Ref<GameEntity>& marker : Contexts::sharedInstance().game.GetEntities(GameMatcher::Highlight)) {
        marker->Destroy();
    }
    dragged = nullptr;
    // Without this reset, a new drag that starts over the same cell would look unchanged to
    // Execute and show no footprint.
    draggedOnCell = nullptr;
}

}  // namespace brinehold
