#include "island/grid/CloudBannerHUD.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "data/records/island/CloudData.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/GridData.h"
#include "island/grid/GridLayout.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Ray.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Renderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(CloudBannerHUD);

namespace {

/// How long the camera takes to the ground that a fog gave up.
constexpr float ShowLiftedSeconds = 0.6f;
/// How far the zoom may move before the marker looks again for its place: a pinch moves it seldom, not at every step.
constexpr float ZoomTolerance = 0.15f;
/// The points of the marker's face that are looked under, along each side.
constexpr int FaceSamples = 5;
constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
/// What stands on the grid, but for the fog and the dead land that lies flat on it.
constexpr Matcher Standing = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::View, GameMatcher::ObjectData)
                                 .NoneOf(GameMatcher::Cloud, GameMatcher::DeadLand);

/// Where the middles of the open ground's cells lie on the screen, from left to right, how far about each its cell
/// reaches, in pixels, and the frame for which they were found.
struct OpenGround {
    int frame = -1;
    std::vector<Vector2> middles;
    float reach = 0;
    /// Where what stands on it is drawn.
    std::vector<Rect> standing;
};

/// Which group's fog stands on each cell.
std::map<std::pair<int, int>, std::string> FogCells() {
    std::map<std::pair<int, int>, std::string> fog;
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        const std::string& group = cloud->cloud().data->groupTag;
        for (const Ref<GameEntity>& cell : cloud->grid().cells) {
            fog.emplace(std::pair(cell->cell().row, cell->cell().column), group);
        }
        if (const Ref<GameEntity>& cell = cloud->grid().pivot) {
            fog.emplace(std::pair(cell->cell().row, cell->cell().column), group);
        }
    }
    return fog;
}

/// Which cells what stands on the grid stands on, told in one number that changes when any of it comes, goes or moves.
std::size_t WhereThingsStand() {
    std::size_t told = 0;
    for (const Ref<GameEntity>& object : Contexts::sharedInstance().game.GetEntities(Standing)) {
        if (const Ref<GameEntity>& cell = object->grid().pivot) {
            told = told * 31 + static_cast<std::size_t>(cell->cell().row * 4096 + cell->cell().column) + 1;
        }
    }
    return told;
}

/// Where the moored ship's hull is drawn: it lies flat on the water beside the mast that is her object's picture, and
/// is hers as much.
Rect HullOf(const GameEntity& ship, const Camera& camera) {
    const Handle<Node> hull = ship.viewObject() ? ship.viewObject()->FindDescendant("hull") : Handle<Node>();
    const Handle<Renderer> renderer = hull ? hull->GetScript<Renderer>() : Handle<Renderer>();
    return renderer && renderer->Enabled() && hull->ActiveInHierarchy() ? renderer->ScreenBounds(camera.GetProjection())
                                                                        : Rect{};
}

/// Where what stands on the open ground is drawn: a building at the fog's edge reaches up over the fog behind it, and
/// a marker whose face lies wholly over fog would still hide its roof or flag.
std::vector<Rect> StandingOnTheOpenGround(const std::map<std::pair<int, int>, std::string>& fog, const Camera& camera) {
    std::vector<Rect> standing;
    for (const Ref<GameEntity>& object : Contexts::sharedInstance().game.GetEntities(Standing)) {
        const Ref<GameEntity>& cell = object->grid().pivot;
        if (cell && !fog.contains({cell->cell().row, cell->cell().column})) {
            if (const Rect drawn = HUD_Service::DrawnRect(*object, camera); !drawn.IsEmpty()) {
                standing.push_back(drawn);
            }
            if (object->typeId() == Constants::OBJECT_TYPE_SHIP) {
                if (const Rect hull = HullOf(*object, camera); !hull.IsEmpty()) {
                    standing.push_back(hull);
                }
            }
        }
    }
    return standing;
}

}  // namespace

void CloudBannerHUD::Awake() {
    HUD_Object::Awake();
    confirmButton->onClick.Add(this, [this] { OnConfirmButton(); });
}

void CloudBannerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    measured.reset();
    ShowBanner();
}

bool CloudBannerHUD::LiftsNext() const {
    if (!IsOnCloud()) {
        return false;
    }
    const int level = entity->cloud().data->unlockAtShipLevel;
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        const bool carriesThisMarker =
            cloud->hasObjectHUD() && cloud->objectHUD().HudsData && cloud->objectHUD().HudsData->idleHUD == id;
        if (carriesThisMarker && cloud->cloud().data->unlockAtShipLevel < level) {
            return false;
        }
    }
    return true;
}

void CloudBannerHUD::UpdateHUD() {
    // A group lifted elsewhere hands the glow on to the one after it.
    if (LiftsNext() != showsNext) {
        ShowWhetherNext();
    }
    // The tutorial may have taken the marker's face away.
    standsOut->SetActive(showsNext && (locked->ActiveSelf() || unlocked->ActiveSelf()));
}

void CloudBannerHUD::UpdateLockState() {
    CloudLevelBannerHUD::UpdateLockState();
    ShowWhetherNext();
}

void CloudBannerHUD::ShowWhetherNext() {
    if (!IsOnCloud()) {
        return;
    }
    showsNext = LiftsNext();
    standsOut->SetActive(showsNext && (locked->ActiveSelf() || unlocked->ActiveSelf()));
    plate->SetSpriteNamed(showsNext ? "kit_round_go" : "kit_round_quiet");
}

Vector3 CloudBannerHUD::Pivot() const {
    const Vector3 own = HUD_Object::Pivot();
    if (!IsOnCloud()) {
        return own;
    }
    const Measured now{.clouds = Contexts::sharedInstance().game.GetEntities(Clouds).size(),
                       .standing = WhereThingsStand(),
                       .screen = Screen::Size(),
                       .zoom = cameraService->SettledZoom()};
    // Fog only ever lifts, so a count that has not changed means a fog that has not changed.
    const bool stillHolds = measured && measured->clouds == now.clouds && measured->standing == now.standing &&
                            measured->screen == now.screen &&
                            std::abs(now.zoom - measured->zoom) <= ZoomTolerance * measured->zoom;
    if (!stillHolds) {
        toTheEdge = FindTheEdge();
    }
    return own + toTheEdge;
}

Vector3 CloudBannerHUD::FindTheEdge() const {
    const Handle<Camera> camera = cameraService->activeCamera();
    const Rect face = confirmButton->GetRect().WorldRect();
    if (!camera || !camera->orthographic || camera->orthographicSize <= 0 || face.IsEmpty()) {
        // Looked for again at the next frame, once there is something to measure by.
        measured.reset();
        return {};
    }
    const auto& clouds = Contexts::sharedInstance().game.GetEntities(Clouds);
    measured = Measured{.clouds = clouds.size(),
                        .standing = WhereThingsStand(),
                        .screen = Screen::Size(),
                        .zoom = cameraService->SettledZoom()};

    const std::map<std::pair<int, int>, std::string> fog = FogCells();
    // The ground that lies open, and its middle, which the captain looks at while the fog stands about it.
    std::vector<std::pair<int, int>> openCells;
    Vector3 middle;
    for (const Ref<GameEntity>& cell : gridService->GetAllCells()) {
        if (!fog.contains({cell->cell().row, cell->cell().column})) {
            openCells.emplace_back(cell->cell().row, cell->cell().column);
            middle += cell->position();
        }
    }
    const auto open = static_cast<int>(openCells.size());
    if (open == 0) {
        return {};
    }
    middle = middle * (1.0f / static_cast<float>(open));
    const std::vector<Rect> standing = StandingOnTheOpenGround(fog, *camera);

    // The face as it stands about its pivot, at the zoom that the camera comes to rest at: with the camera looking
    // straight along its axis, a point of the screen that far from a pivot lies as far from it in the world whatever
    // the camera looks at.
    const Vector2 hung = GetNode().Position().XY();
    const float toRest = measured->zoom / camera->orthographicSize;
    const Vector2 from = face.Min() - hung;
    const Vector2 size = face.Size();
    const Vector3 lift = HUD_Object::Pivot() - entity->position();
    const std::string& group = entity->cloud().data->groupTag;
    // What lies under the face of a marker hung over that cloud: the cells of the open ground, what stands there,
    // and the cells of another group's fog, that it covers.
    struct Covered {
        int openGround = 0;
        int standing = 0;
        int otherFog = 0;
    };
    const auto covers = [&](const Ref<GameEntity>& cloud) {
        const Vector2 pivot = camera->WorldToScreenPoint(cloud->position() + lift).XY();
        const Rect atRest = Rect::FromMinMax(pivot + from * toRest, pivot + (from + size) * toRest);
        Covered covered{.standing = static_cast<int>(std::ranges::count_if(
                            standing, [&](const Rect& drawn) { return drawn.Overlaps(atRest); }))};
        for (int across = 0; across < FaceSamples; ++across) {
            for (int up = 0; up < FaceSamples; ++up) {
                const Vector2 step{static_cast<float>(across) / (FaceSamples - 1),
                                   static_cast<float>(up) / (FaceSamples - 1)};
                const Vector2 point = pivot + (from + Vector2{size.x * step.x, size.y * step.y}) * toRest;
                const Ray ray = camera->ScreenPointToRay(point);
                const std::optional<float> distance = ray.DistanceToPlane(Vector3::Up, Vector3::Zero);
                const Ref<GameEntity> cell = distance ? gridService->GetCell(ray.GetPoint(*distance)) : nullptr;
                if (!cell) {
                    continue;
                }
                const auto under = fog.find({cell->cell().row, cell->cell().column});
                covered.openGround += under == fog.end() ? 1 : 0;
                covered.otherFog += under != fog.end() && under->second != group ? 1 : 0;
            }
        }
        return covered;
    };
    // The markers of the groups that lift before this one have found their places first: this one keeps off them.
    const int level = entity->cloud().data->unlockAtShipLevel;
    std::vector<Vector2> before;
    for (const Ref<GameEntity>& cloud : clouds) {
        const Handle<HUD_Object> other = cloud == entity ? nullptr : hudService->GetHUD(cloud);
        if (!other || !other->DrawnAside()) {
            continue;
        }
        const int otherLevel = cloud->cloud().data->unlockAtShipLevel;
        if (otherLevel < level || (otherLevel == level && cloud->cloud().data->groupTag < group)) {
            before.push_back(camera->WorldToScreenPoint(other->Pivot()).XY());
        }
    }
    const auto meetsAnother = [&](const Ref<GameEntity>& cloud) {
        const Vector2 pivot = camera->WorldToScreenPoint(cloud->position() + lift).XY();
        return std::ranges::count_if(before, [&](Vector2 other) {
            return std::abs(other.x - pivot.x) < size.x * toRest && std::abs(other.y - pivot.y) < size.y * toRest;
        });
    };
    // How many steps from cell to cell, straight or aslant, a cloud lies from the open ground.
    const auto stepsToOpenGround = [&](const Ref<GameEntity>& cloud) {
        const Ref<GameEntity>& cell = cloud->grid().pivot;
        int nearest = std::numeric_limits<int>::max();
        for (const auto& [row, column] : openCells) {
            nearest =
                std::min(nearest, std::max(std::abs(row - cell->cell().row), std::abs(column - cell->cell().column)));
        }
        return nearest;
    };
    // Of the group's clouds whose marker would cover no open ground, no marker placed before and nothing that stands
    // on the open ground, the nearest to the open ground: on the edge that faces the open land where the group meets
    // it, and on the side of the land where it lies behind another group. Of those as near, one whose marker covers
    // the least of another group's fog, and then the one nearest the middle.
    const Vector3 at = entity->position();
    std::tuple<int, std::ptrdiff_t, int, int, int, float> best{std::numeric_limits<int>::max(), 0, 0, 0, 0, 0.0f};
    Vector3 way;
    for (const Ref<GameEntity>& cloud : clouds) {
        if (!cloud->grid().pivot || cloud->cloud().data->groupTag != group) {
            continue;
        }
        const Covered covered = covers(cloud);
        const std::tuple<int, std::ptrdiff_t, int, int, int, float> score{
            covered.openGround,       meetsAnother(cloud), covered.standing,
            stepsToOpenGround(cloud), covered.otherFog,    (cloud->position() - middle).WithY(0).SqrMagnitude()};
        if (score < best) {
            best = score;
            way = (cloud->position() - at).WithY(0);
        }
    }
    return way;
}

bool CloudBannerHUD::MayBeTappedNow() const {
    return showsNext || (IsOnCloud() && unlocked->ActiveSelf());
}

bool CloudBannerHUD::MayStandOver(Rect drawn) const {
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera || !gridService->grid) {
        return true;
    }
    // Where the open ground lies on the screen, gathered once a frame: the camera moves and fog lifts between frames.
    // Every marker of the level asks of the same ground, so it is gathered for all of them.
    OpenGround& openGround = Slot<OpenGround>();
    if (openGround.frame != Time::FrameCount()) {
        const std::map<std::pair<int, int>, std::string> fog = FogCells();
        openGround = OpenGround{.frame = Time::FrameCount(), .standing = StandingOnTheOpenGround(fog, *camera)};
        // A point of the ground belongs to a cell within this far of its middle.
        const float radius = std::sqrt(GridLayout::SquaredCellRadius(gridService->grid->settings));
        for (const Ref<GameEntity>& cell : gridService->GetAllCells()) {
            if (fog.contains({cell->cell().row, cell->cell().column})) {
                continue;
            }
            const Vector2 middle = camera->WorldToScreenPoint(cell->position()).XY();
            if (openGround.reach == 0) {
                const Vector2 across = camera->WorldToScreenPoint(cell->position() + Vector3{radius, 0, 0}).XY();
                const Vector2 along = camera->WorldToScreenPoint(cell->position() + Vector3{0, 0, radius}).XY();
                openGround.reach = std::max((across - middle).Magnitude(), (along - middle).Magnitude());
            }
            openGround.middles.push_back(middle);
        }
        // From left to right, so that only those across the face are looked at.
        std::ranges::sort(openGround.middles, {}, &Vector2::x);
    }
    if (std::ranges::any_of(openGround.standing, [&](const Rect& each) { return each.Overlaps(drawn); })) {
        return false;
    }
    const Rect near = drawn.Expanded(openGround.reach);
    const auto& middles = openGround.middles;
    for (auto each = std::ranges::lower_bound(middles, near.x, {}, &Vector2::x);
         each != middles.end() && each->x <= near.XMax(); ++each) {
        if (each->y >= near.y && each->y <= near.YMax()) {
            return false;
        }
    }
    return true;
}

bool CloudBannerHUD::DrawnAside() const {
    return IsOnCloud();
}

void CloudBannerHUD::OnConfirmButton() {
    if (!IsOnCloud()) {
        return;
    }
    if (LevelsToGo() > 0) {
        const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
        objectSelectorHudSystem->ShowSelectedHUDForEntity(ship, /*moveCamera=*/true, /*forceMoveCamera=*/true);
        return;
    }
    const Ref<CloudData> data = entity->cloud().data;
    const Ref<GameEntity> banner = entity;
    // A group reaches further than its banner, often under the buttons at the screen's edge, where it lifted unseen:
    // the camera goes to the middle of what the fog gave up.
    Vector3 middle;
    int clouds = 0;
    constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
    for (const Ref<GameEntity>& cloud : Contexts::sharedInstance().game.GetEntities(Clouds)) {
        if (cloud->cloud().data->groupTag == data->groupTag) {
            middle += cloud->position();
            ++clouds;
        }
    }
    cloudSystem->TryUnlockCloud(data->groupTag, data->levelId, /*forced=*/false);
    // The banner's own cloud goes with its group; a group that stayed is not shown.
    if (clouds > 0 && !banner->isEnabled()) {
        middle = middle * (1.0f / static_cast<float>(clouds));
        cameraService->LerpPosition(middle.WithY(cameraService->position().y), ShowLiftedSeconds);
    }
}

}  // namespace brinehold
