/*
 * Lets a pirate for hire wander among the cells that were free on entry: OnEnter gathers them, and
 * the inherited Update calls ChooseSpot when a walk is due.
 */
#include "island/crew/states/CrewNotHired.h"

#include <optional>

#include "app/base/constants/WorldIds.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "platform/core/Random.h"

namespace brinehold {

namespace {

/// How far from the middle of a cell a pirate may stop.
constexpr float Scatter = 0.3f;

}  // namespace

void CrewNotHired::OnEnter(const Ref<IFSM>& /*previousState*/) {
    TakeTouchesOnTheWholeFigure(true);
    StandStill();
    // The list is taken once, so a cell that gets an occupant later stays a possible goal until
    // the state is entered again.
    cells = gridService->GetAllCells([](const Ref<GameEntity>& cell) {
        return !cell->cell().occupant &&
               (cell->typeId() == Constants::TILE_GRID_ID || cell->typeId() == Constants::TILE_TAVERN_ID);
    });
}

std::optional<Vector3> CrewNotHired::ChooseSpot() const {
    const Ref<GameEntity> cell = Random::Pick(cells);
    if (!cell->hasView()) {
        return std::nullopt;
    }
    // A cell centred on x 4 gives a spot between 3.7 and 4.3, and likewise along z.
    return cell->position() + Vector3{Random::Range(-Scatter, Scatter), 0, Random::Range(-Scatter, Scatter)};
}

}  // namespace brinehold
