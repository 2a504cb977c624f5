/*
 * Paces an idle worker along two edges of the ship's tiles. OnEnter caches the edge cells, the
 * inherited Update decides when to walk, and ChooseSpot and ArrivalRange tell it where to go and
 * when the worker is there. A chosen spot passes through OnLand, which may swap it for free ground
 * nearby.
 */
#include "island/crew/states/CrewHired.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/PhysicsComponents.h"
#include "island/crew/CrewControlSystem.h"
#include "island/grid/GridService.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"

namespace brinehold {

void CrewHired::OnEnter(const Ref<IFSM>& /*previousState*/) {
    if (entity->hasColliders() && entity->colliders().isOn) {
        entity->colliders().SetActive(false);
    }
    TakeTouchesOnTheWholeFigure(false);
    StandStill();
    Member().toMerge = nullptr;
    Member().fromMerge = nullptr;

    const std::vector<Ref<GameEntity>> deck = gridService->GetAllCellsWithTypeId(std::string(Constants::TILE_SHIP_ID));
    // Without ship tiles, cells keeps what it held before; while it is empty, the inherited Update
    // asks for no spot.
    if (deck.empty()) {
        return;
    }
    maxColumn = std::ranges::min(Lists::Select(deck, [](const auto& cell) { return cell->cell().TILED_column; }));
    minRow = std::ranges::max(Lists::Select(deck, [](const auto& cell) { return cell->cell().TILED_row; }));
    cells = Lists::Where(deck, [this](const Ref<GameEntity>& cell) {
        return cell->cell().TILED_column == maxColumn || cell->cell().TILED_row == minRow;
    });
}

void CrewHired::Update() {
    CrewStrolling::Update();
    // The flag turns true on the first call and OnEnter does not reset it, so the merge search
    // runs once in the life of this object, after the first strolling step.
    if (!std::exchange(executeAutoMerge, true)) {
        crewControlSystem->ExecuteCrewAutoMerge(entity);
    }
}

std::optional<Vector3> CrewHired::ChooseSpot() const {
    const Ref<GameEntity> cell = Random::Pick(cells);
    // The deck is replaced when the ship is upgraded.
    if (!cell->hasView()) {
        return std::nullopt;
    }
    // The offset slants from a whole cell along x to a whole cell along z. With along at 0.25 and
    // a spacing of 2 by 2, a cell in maxColumn gives (-1.5, 0, 0.5) and one only in minRow gives
    // (1.5, 0, 0.5). The corner cell counts as maxColumn.
    const float side = cell->cell().TILED_column == maxColumn ? -1 : 1;
    const float along = Random::Value();
    const FloatVector2 spacing = gridService->grid->settings.cellSpacing;
    return OnLand(cell->position() + Vector3{(1 - along) * side * spacing.x, 0, along * spacing.y});
}

std::optional<Vector3> CrewHired::OnLand(Vector3 spot) const {
    // The deck's edge lies over the water or on the deck itself wherever the ship is not moored against the shore:
    // the worker waits on the nearest free ground beside it instead.
    const Ref<GameEntity> under = gridService->GetCell(spot);
    if (under && IsLand(under->typeId())) {
        return spot;
    }
    // The order matters: tavern ground is searched only when no free grid ground is found, even if
    // it lies closer.
    for (const char* land : {Constants::TILE_GRID_ID, Constants::TILE_TAVERN_ID}) {
        if (const Ref<GameEntity> ground = gridService->GetClosestCell(spot, land, /*empty=*/true); ground) {
            return ground->position();
        }
    }
    return std::nullopt;
}

bool CrewHired::IsLand(const std::string& typeId) {
    return typeId == Constants::TILE_GRID_ID || typeId == Constants::TILE_TAVERN_ID;
}

// The caller compares this with a squared distance: at 0.02 seconds a frame and speed 5 it is 0.2,
// or about 0.45 units.
float CrewHired::ArrivalRange() const {
    return GameTimeSystem::unscaledDeltaTime() * Member().data->moveSpeedBuffed * 2;
}

}  // namespace brinehold
