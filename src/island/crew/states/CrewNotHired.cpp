#include "island/crew/states/CrewNotHired.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/render/world/Camera.h"

namespace brinehold {

namespace {

/// How far from the middle of a cell a pirate may stop.
constexpr float Scatter = 0.3f;
/// In pixels about the figure: a pirate for hire keeps this far from the screen's buttons, which covers how far from
/// the middle of a cell they stop and which way they face.
constexpr float ButtonMargin = 24;
/// How many points of the way to a spot are looked at for the buttons.
constexpr int WaySteps = 6;

}  // namespace

void CrewNotHired::OnEnter(const Ref<IFSM>& /*previousState*/) {
    TakeTouchesOnTheWholeFigure(true);
    StandStill();
    cells = gridService->GetAllCells([](const Ref<GameEntity>& cell) {
        return !cell->cell().occupant &&
               (cell->typeId() == Constants::TILE_GRID_ID || cell->typeId() == Constants::TILE_TAVERN_ID);
    });
}

std::optional<Vector3> CrewNotHired::ChooseSpot() const {
    // Where the buttons cover every free cell, as with the view zoomed in close, the pirate goes anywhere.
    const std::vector<Ref<GameEntity>> inSight = Lists::Where(
        cells, [this](const Ref<GameEntity>& cell) { return cell->hasView() && WayInSight(cell->position()); });
    const Ref<GameEntity> cell = Random::Pick(inSight.empty() ? cells : inSight);
    if (!cell->hasView()) {
        return std::nullopt;
    }
    return cell->position() + Vector3{Random::Range(-Scatter, Scatter), 0, Random::Range(-Scatter, Scatter)};
}

bool CrewNotHired::MustMoveOn() const {
    return UnderTheButtons(FigureAt(entity->position()));
}

Rect CrewNotHired::FigureAt(Vector3 point) const {
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera) {
        return {};
    }
    const Rect here = HUD_Service::DrawnRect(*entity, *camera);
    if (here.IsEmpty()) {
        return {};
    }
    const Vector2 moved = (camera->WorldToScreenPoint(point) - camera->WorldToScreenPoint(entity->position())).XY();
    return Rect::FromCenter(here.Center() + moved, here.Size());
}

bool CrewNotHired::UnderTheButtons(Rect figure) const {
    return !figure.IsEmpty() && std::ranges::any_of(hudService->ScreenControls(), [&](Rect button) {
        return button.Expanded(ButtonMargin).Overlaps(figure);
    });
}

bool CrewNotHired::WayInSight(Vector3 point) const {
    if (UnderTheButtons(FigureAt(point))) {
        return false;
    }
    // One who stands under them already only has to come out.
    const Vector3 from = entity->position();
    if (UnderTheButtons(FigureAt(from))) {
        return true;
    }
    for (int step = 1; step < WaySteps; ++step) {
        if (UnderTheButtons(FigureAt(Vector3::Lerp(from, point, static_cast<float>(step) / WaySteps)))) {
            return false;
        }
    }
    return true;
}

}  // namespace brinehold
