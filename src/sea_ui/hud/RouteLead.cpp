#include "sea_ui/hud/RouteLead.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Lists.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "sea/navigation/IslandLineConnectorSystem.h"
#include "sea_ui/battle/FortMarker.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// In the world's units: how finely the route is followed across the screen.
constexpr float RouteStep = 0.2f;
/// The most points of a route followed, which a route across the whole sea would not reach on the screen anyway.
constexpr int MostPoints = 2000;
/// The arrow points along the route this many of its points on.
constexpr std::size_t ArrowAhead = 4;
/// The name shown for a stop that the chart does not name yet.
constexpr char NextStopTerm[] = "SeaMap/NextStop";

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool IsAtSea(const Ref<GameEntity>& entity) {
    return entity && entity->hasView() && !entity->isDestroyZoneEntity();
}

}  // namespace

REGISTER_SCRIPT(RouteLead);

std::optional<Vector2> RouteLead::PlaceFor(std::span<const Vector2> route, Vector2 size, Rect screen,
                                           std::span<const Rect> taken, std::span<const Rect> kept) {
    std::vector<Rect> around;
    for (const Rect& each : taken) {
        around.push_back(each.Expanded(Margin));
    }
    const auto under = [&](Rect rect) {
        return std::ranges::any_of(around, [&](const Rect& each) { return each.Overlaps(rect); });
    };
    const auto coveredAt = [&](Vector2 point) {
        return std::ranges::any_of(taken, [&](const Rect& each) { return each.Contains(point); });
    };
    // Out along the route until it leaves the screen, which the player sees it do, or first runs under a bar.
    std::size_t covered = 0;
    for (; covered < route.size(); ++covered) {
        if (!screen.Contains(route[covered])) {
            return std::nullopt;
        }
        if (coveredAt(route[covered])) {
            break;
        }
    }
    if (covered == route.size()) {
        return std::nullopt;
    }
    // Back from there to the first point at which the whole sign is clear of the bars and on the screen.
    const Rect inner = screen.Expanded(-Margin);
    const auto fits = [&](Vector2 point) {
        const Rect sign = Rect::FromCenter(point, size);
        const bool covers = std::ranges::any_of(kept, [&](const Rect& each) { return each.Overlaps(sign); });
        return inner.Contains(sign.Min()) && inner.Contains(sign.Max()) && !under(sign) && !covers;
    };
    for (std::size_t at = covered; at-- > 0;) {
        if (fits(route[at])) {
            return route[at];
        }
    }
    // With no room short of the bar, beside the stop, the sign stands where the route comes out from under it.
    for (std::size_t at = covered; at < route.size() && screen.Contains(route[at]); ++at) {
        if (!coveredAt(route[at]) && fits(route[at])) {
            return route[at];
        }
    }
    return std::nullopt;
}

void RouteLead::Show(bool shown) {
    if (container->ActiveSelf() != shown) {
        container->SetActive(shown);
    }
}

bool RouteLead::IsNamed(const GameEntity& stop) {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsFromZoneObjectId(stop.objectId());
    return level && Lists::Contains(progressionService->GetRuntimeProgressionData()->visitedIslands, level->id);
}

void RouteLead::LateUpdate() {
    const Handle<Camera> camera = cameraService->activeCamera();
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!camera || !IsAtSea(ship) || !guiService->HudLayer) {
        Show(false);
        return;
    }
    // The stop that the ship lies at, and the stops that the route runs to from it, those not yet visited first: the
    // way on rather than the way back.
    Ref<GameEntity> at;
    float nearest = NearStop;
    for (const IslandLineConnectorSystem::Route& route : lines->Routes()) {
        for (const Ref<GameEntity>& end : {route.from, route.to}) {
            if (IsAtSea(end) && FlatDistance(end->position(), ship->position()) < nearest) {
                nearest = FlatDistance(end->position(), ship->position());
                at = end;
            }
        }
    }
    std::vector<Ref<GameEntity>> onwards;
    for (const IslandLineConnectorSystem::Route& route : lines->Routes()) {
        const Ref<GameEntity> other = route.from == at ? route.to : route.to == at ? route.from : nullptr;
        if (at && IsAtSea(other)) {
            onwards.push_back(other);
        }
    }
    if (onwards.empty()) {
        Show(false);
        return;
    }
    std::ranges::stable_partition(onwards, [&](const Ref<GameEntity>& stop) { return !IsNamed(*stop); });
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    std::vector<Rect> taken;
    for (const Rect& each : Widgets::TouchStoppers(*guiService->HudLayer)) {
        // A screen opened over the HUD is no bar.
        if (!each.IsEmpty() && 3 * each.width * each.height < screen.width * screen.height) {
            taken.push_back(each);
        }
    }
    for (const Ref<GameEntity>& next : onwards) {
        if (Lead(*at, *next, *camera, screen, taken)) {
            return;
        }
    }
    Show(false);
}

bool RouteLead::Lead(const GameEntity& at, const GameEntity& next, const Camera& camera, Rect screen,
                     std::span<const Rect> taken) {
    // The next stop in view shows where the route leads by itself.
    if (const Rect drawn = HUD_Service::DrawnRect(next, camera);
        !drawn.IsEmpty() && FortMarker::IsInView(drawn, screen, taken)) {
        return false;
    }
    // The route is followed on the water and put on the screen a point at a time: a stop far beyond the top of the
    // screen may lie past the camera's horizon, where its picture would turn over.
    const Vector3 from = at.position();
    const Vector3 to = next.position();
    const int steps = std::clamp(static_cast<int>(FlatDistance(from, to) / RouteStep), 1, MostPoints);
    std::vector<Vector2> route;
    for (int step = 0; step <= steps; ++step) {
        const Vector2 point = camera.WorldToScreenPoint(Vector3::Lerp(from, to, static_cast<float>(step) / steps)).XY();
        route.push_back(point);
        if (!screen.Contains(point)) {
            break;
        }
    }
    // The name as the chart gives it: an island wears its name once it has been visited.
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsFromZoneObjectId(next.objectId());
    const std::string term = level && IsNamed(next) ? "Islands/" + level->id : NextStopTerm;
    if (term != shownTerm) {
        shownTerm = term;
        nameText->SetTerm(term);
    }
    Show(true);
    const Handle<RectTransform> box = GetNode().GetOrAddScript<RectTransform>();
    box->RebuildLayout();
    // The sign never lies over the stop that the ship is at, where it read as if that were the next one.
    std::vector<Rect> kept;
    if (const Rect here = HUD_Service::DrawnRect(at, camera); !here.IsEmpty()) {
        kept.push_back(here);
    }
    const std::optional<Vector2> place = PlaceFor(route, box->WorldRect().Size(), screen, taken, kept);
    if (!place) {
        return false;
    }
    GetNode().SetPosition(Vector3{place->x, place->y, 0});
    // The arrow points on along the route from where the sign stands.
    const auto standing = std::ranges::find(route, *place);
    const auto index = static_cast<std::size_t>(standing - route.begin());
    const Vector2 ahead = route.at(std::min(index + ArrowAhead, route.size() - 1));
    arrow->SetLocalEulerAngles(Vector3{0, 0, FortMarker::ArrowAngle(*place, ahead)});
    return true;
}

}  // namespace brinehold
