/*
 * Refreshes the drawing order of sprites on cells marked dirty, and of the objects that stand on
 * them. Execute goes through the cells, and Sort handles an occupant together with all its cells,
 * clearing their flags as it goes. An object on three dirty cells is thus sorted once, at the
 * first of them.
 */
#include "island/grid/GridRendererSystem.h"

#include <utility>
#include <vector>

#include "commands/utilities/GameUtils.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/Occupants.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

void Sort(const Ref<GameEntity>& occupant) {
    if (!occupant || !Occupants::IsPlaced(*occupant) || occupant->grid().cells.empty()) {
        return;
    }
    // A reference, so the sorted order stays in the occupant's own list.
    std::vector<Ref<GameEntity>>& cells = occupant->grid().cells;
    cells = Lists::OrderBy(cells, [](const Ref<GameEntity>& cell) { return cell->zPosition(); });
    for (const Ref<GameEntity>& cell : cells) {
        if (std::exchange(cell->cell().isDirty, false)) {
            GameUtils::SetSpriteSortingOrder(cell, GameUtils::GetBaseSortingOrder(cell));
        }
    }
    // The object takes its order from the first cell by z position, raised to stay above the
    // ground sprites.
    GameUtils::SetSpriteSortingOrder(occupant,
                                     GameUtils::GetBaseSortingOrder(cells.front()) + GridRendererSystem::AboveGround);
}

}  // namespace

void GridRendererSystem::Execute() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::Cell)) {
        CellComponent& cell = entity->cell();
        if (cell.isDirty) {
            Sort(cell.occupant);
            // Cleared here too, because Sort returns early for a cell without a placed occupant.
            cell.isDirty = false;
        }
    }
}

}  // namespace brinehold
