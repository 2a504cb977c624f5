#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>

#include "commands/utilities/GameUtils.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/GridPicker.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widgets.h"
#include "sea_ui/map/ZoneMapIslandViewPresenter.h"
#include "support/platform/driver/DriverError.h"
#include "support/platform/driver/ScreenReader.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

float FlatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// How close the ship has to come before the island's landing button counts as the right island's.
constexpr float LandingDistance = 8;
/// How far off the port or an island of one's own is taken by a passage on the chart rather than sailed to.
constexpr float FarShore = 40;

}  // namespace

Ref<GameEntity> Captain::NearestOfType(const std::string& typeId) {
    const Ref<GameEntity> ship = Ship();
    Ref<GameEntity> nearest;
    // A ship that has the player's in its sights goes before one that lies nearer but minds its own business.
    const auto shootsAtUs = [&ship](const Ref<GameEntity>& entity) {
        const AIShipComponent* ai = GameUtils::GetAiShipComponent(entity);
        return ai && ai->fightTarget == ship;
    };
    const auto entities = Get<SceneSystem>().GetAllEntitiesWithType(typeId);
    const bool attacked = ship && std::ranges::any_of(entities, shootsAtUs);
    for (const Ref<GameEntity>& entity : entities) {
        if (entity == ship || !entity->hasView() || (attacked && !shootsAtUs(entity))) {
            continue;
        }
        if (!nearest ||
            FlatDistance(entity->position(), ship->position()) < FlatDistance(nearest->position(), ship->position())) {
            nearest = entity;
        }
    }
    return nearest;
}

// Each try brings its spots into view anew: the ground tapped to put a card away may lie elsewhere on the island.
void Captain::Tap(const Ref<GameEntity>& spot) {
    ClearingAnyCard([&] {
        BringIntoView(spot);
        // A stroke that began on a plant may have merged it away; the next move looks again.
        if (spot->isEnabled() && spot->hasView()) {
            IslandTest::Tap(spot);
        }
    });
}

void Captain::Drag(const Ref<GameEntity>& object, const Ref<GameEntity>& spot) {
    ClearingAnyCard([&] {
        BringIntoView(object);
        BringIntoView(spot);
        if (!object->isEnabled() || !spot->isEnabled()) {
            return;
        }
        BringBothIntoView(object, spot);
        if (!object->isEnabled() || !spot->isEnabled()) {
            return;
        }
        if (IsWellInView(object)) {
            IslandTest::Drag(object, spot);
            return;
        }
        // The two lie further apart than a screen: the object is carried part of the way, to the free ground
        // nearest the spot that shows with it, and the next move takes it on.
        BringIntoView(object);
        Ref<GameEntity> stop;
        const auto apart = [&](const Ref<GameEntity>& cell) {
            return std::hypot(cell->position().x - spot->position().x, cell->position().z - spot->position().z);
        };
        for (const Ref<GameEntity>& cell : Grid().GetAllEmptyCells()) {
            if (cell->isEnabled() && cell->typeId() == "grid" && IsWellInView(cell) &&
                (!stop || apart(cell) < apart(stop))) {
                stop = cell;
            }
        }
        // The stroke that brought the object back may have begun on it and carried it off, merged or put away.
        if (stop && object->isEnabled() && object->hasView()) {
            IslandTest::Drag(object, stop);
        }
    });
}

bool Captain::IsWellInView(const Ref<GameEntity>& spot) {
    constexpr float Margin = 200;
    const Vector3 shown = Get<CameraService>().activeCamera()->WorldToScreenPoint(spot->position());
    return shown.x > Margin && shown.x < Screen::Width() - Margin && shown.y > Margin &&
           shown.y < Screen::Height() - Margin && !IsUnderTheScreenHud(spot->position());
}

Vector3 Captain::FingerPointOn(const Ref<GameEntity>& spot) {
    try {
        return PointOn(spot);
    } catch (const DriverError&) {
        // Nothing shows of it to aim at: the tap that follows says why.
        return spot->position();
    }
}

bool Captain::IsUnderTheScreenHud(Vector3 point) {
    const Vector3 shown = Get<CameraService>().activeCamera()->WorldToScreenPoint(point);
    return IsUnderTheScreenHud(Vector2{shown.x, shown.y});
}

bool Captain::IsUnderTheScreenHud(Vector2 pixel) {
    const Handle<Node>& hud = Get<GUIService>().HudLayer;
    const Handle<Node> hit = Widgets::HitTest(pixel);
    return (hit && hud && hit->IsChildOf(*hud)) || IsUnderPipsTip(pixel);
}

bool Captain::IsUnderPipsTip(Vector2 pixel) {
    const Handle<Node> tips = Scene::Find("hints_hud");
    const Handle<Node> hit = Widgets::HitTest(pixel);
    return hit && tips && hit->IsChildOf(*tips);
}

void Captain::ClearingAnyCard(const std::function<void()>& touch) {
    try {
        touch();
    } catch (const DriverError& error) {
        // The card of a selected object can stand over the spot; a tap on bare ground puts it away.
        if (!Strings::Contains(error.what(), "is covered by")) {
            throw;
        }
        TapTheGroundInView();
        player.Wait(0.5);
        touch();
    }
}

bool Captain::TapTheGroundShown() {
    const auto& camera = *Get<CameraService>().activeCamera();
    const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    std::vector<std::pair<float, Ref<GameEntity>>> shown;
    for (const Ref<GameEntity>& cell : Grid().GetAllCellsWithTypeId("grid")) {
        // Ground under a fog is put away with it, and has no place on the screen.
        if (!cell->isEnabled() || !cell->hasView()) {
            continue;
        }
        const Vector3 point = camera.WorldToScreenPoint(cell->position());
        if (!cell->cell().occupant && point.x > 100 && point.x < Screen::Width() - 100 && point.y > 100 &&
            point.y < Screen::Height() - 100) {
            shown.emplace_back(std::hypot(point.x - middle.x, point.y - middle.y), cell);
        }
    }
    std::ranges::sort(shown, {}, &std::pair<float, Ref<GameEntity>>::first);
    // A card, a badge or a button may stand over the nearest, and a large card over all of the middle: the next out
    // is taken, as far as the screen's edges. What the screen shows now is read first, since a finger that meets a
    // covered spot waits seconds for it to clear.
    const ScreenReader screen;
    for (const auto& [distance, cell] : shown) {
        // A building's badge, or a tall building standing in front, would take the tap for itself and open its card.
        const Ref<GameEntity> meant = GridPicker().TappedAt(camera.WorldToScreenPoint(cell->position()));
        if (meant && meant != cell && !meant->hasCell()) {
            continue;
        }
        const std::optional<Sighting> sighting = screen.Find(cell->position());
        if (!sighting || screen.Obstacle(*sighting)) {
            continue;
        }
        try {
            IslandTest::Tap(cell);
            return true;
        } catch (const DriverError& covered) {
            if (!Strings::Contains(covered.what(), "is covered by")) {
                throw;
            }
        }
    }
    return false;
}

void Captain::TapTheGroundInView() {
    // Marlow's words cover the screen and take a tap wherever it lands: reading them clears the screen as well.
    if (player.Sees("interactiveDialog") && FollowTheTutorial()) {
        return;
    }
    if (TapTheGroundShown()) {
        return;
    }
    // The screen shows none, as over a crowded corner of the port: the view is panned to bare ground elsewhere, and
    // the ground around it tried, since what covered the middle before may cover it again. Every free cell near those
    // may lie under a badge there: then open ground, free all round, is looked for, where no badge of a neighbour can
    // reach.
    const auto isFree = [](const Ref<GameEntity>& cell) {
        return cell->isEnabled() && cell->hasView() && !cell->cell().occupant;
    };
    if (TapTheGroundAround(isFree, 4) ||
        TapTheGroundAround([this](const Ref<GameEntity>& cell) { return IsFreeAllRound(cell); }, 8)) {
        return;
    }
    throw DriverError("No bare ground is shown to tap.");
}

bool Captain::TapTheGroundAround(const std::function<bool(const Ref<GameEntity>&)>& fits, int most) {
    int tries = 0;
    for (const Ref<GameEntity>& cell : Grid().GetAllCellsWithTypeId("grid")) {
        if (!fits(cell)) {
            continue;
        }
        if (++tries > most) {
            break;
        }
        BringIntoView(cell);
        if (TapTheGroundShown()) {
            return true;
        }
    }
    return false;
}

bool Captain::GrabsAPiece(Vector2 pixel) {
    const Ref<GameEntity> under = GridPicker().EntityAt(Vector3{pixel.x, pixel.y, 0}, /*forceOnGrid=*/true);
    return under && under->isEnabled() && under->isDraggable();
}

bool Captain::IsFreeAllRound(const Ref<GameEntity>& cell) {
    if (!cell->isEnabled()) {
        return false;
    }
    for (const auto& [down, across] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Ref<GameEntity> near = Grid().GetCell(cell->cell().row + down, cell->cell().column + across);
        if (!near || !near->isEnabled() || !near->hasView() || near->cell().occupant) {
            return false;
        }
    }
    return true;
}

void Captain::BringIntoView(const Ref<GameEntity>& spot) {
    constexpr float Margin = 220;
    constexpr float Stroke = 400;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // A stroke that begins on a card moves nothing; the next grabs beside it. One that would begin on a piece of the
    // grid, or on Pip's tip, begins beside it instead, as a player grabs bare ground or water to pan: a piece picked
    // up would be carried off to wherever the stroke ends, however little the story wants it.
    constexpr float Aside = 160;
    constexpr float Edge = 1;
    float aside = 0;
    for (int stroke = 0; stroke < 8 && spot->isEnabled() && spot->hasView(); ++stroke) {
        const Vector3 shown = Get<CameraService>().activeCamera()->WorldToScreenPoint(spot->position());
        const float dx = std::clamp(width / 2 - shown.x, -Stroke, Stroke);
        const float dy = std::clamp(height / 2 - shown.y, -Stroke, Stroke);
        const bool isInside =
            shown.x > Margin && shown.x < width - Margin && shown.y > Margin && shown.y < height - Margin;
        // A counter or button of the screen can stand over it even there, and would take the tap: the view moves on
        // until it is clear, as a player would drag it out from under.
        const bool isUnderHud = isInside && IsUnderTheScreenHud(FingerPointOn(spot));
        if (isInside && !isUnderHud) {
            return;
        }
        // The ground is grabbed where the spot would go, so the stroke pulls it towards the middle; or halfway there,
        // off the button that covers it.
        const float grab = isUnderHud ? 0.5f : 1.0f;
        const float length = std::max(std::hypot(dx, dy), 1.0f);
        // The grab beside the stroke stays on the screen. A blocked one moves further to one side, then to the other;
        // with none clear, the stroke begins where it would. A grab on a counter or button of the screen, or on a
        // card, moves nothing, as a spot that lies far up on the screen leaves the grab low, among the bottom row.
        const auto grabAt = [&](float beside) {
            return Vector2{std::clamp(width / 2 - grab * dx - (aside + beside) * dy / length, Edge, width - Edge),
                           std::clamp(height / 2 - grab * dy + (aside + beside) * dx / length, Edge, height - Edge)};
        };
        Vector2 from = grabAt(0);
        for (const float beside : {0, 1, 2, 3, 4, -1, -2, -3, -4}) {
            if (const Vector2 at = grabAt(beside * Aside); !IsUnderTheScreenHud(at) && !GrabsAPiece(at)) {
                from = at;
                break;
            }
        }
        player.Drag(from, Vector2{from.x + dx, from.y + dy}, 0.5);
        player.Wait(0.5);
        if (!spot->isEnabled() || !spot->hasView()) {
            return;
        }
        const Vector3 now = Get<CameraService>().activeCamera()->WorldToScreenPoint(spot->position());
        if (std::hypot(now.x - shown.x, now.y - shown.y) < 1) {
            aside = aside > 0 ? -aside : Aside - aside;
        }
    }
}

void Captain::BringBothIntoView(const Ref<GameEntity>& one, const Ref<GameEntity>& other) {
    constexpr float Margin = 200;
    constexpr float Step = 100;
    constexpr float Aside = 160;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    for (int stroke = 0; stroke < 12; ++stroke) {
        if (!one->isEnabled() || !one->hasView() || !other->isEnabled() || !other->hasView() ||
            (IsWellInView(one) && IsWellInView(other))) {
            return;
        }
        const auto& camera = *Get<CameraService>().activeCamera();
        const Vector3 a = camera.WorldToScreenPoint(one->position());
        const Vector3 b = camera.WorldToScreenPoint(other->position());
        // Too far apart to show at once: the carry goes part of the way instead.
        if (std::abs(a.x - b.x) > width - 2 * Margin || std::abs(a.y - b.y) > height - 2 * Margin) {
            return;
        }
        // The pair's middle is drawn towards the middle of the screen a little at a time.
        const float dx = std::clamp(width / 2 - (a.x + b.x) / 2, -Step, Step);
        const float dy = std::clamp(height / 2 - (a.y + b.y) / 2, -Step, Step);
        if (std::hypot(dx, dy) < 1) {
            return;
        }
        // The stroke begins on bare ground, off the screen's counters and buttons and off any piece.
        std::optional<Vector2> from;
        for (const Vector2 grab : {Vector2{width / 2, height / 2}, Vector2{width / 2 - Aside, height / 2},
                                   Vector2{width / 2 + Aside, height / 2}, Vector2{width / 2, height / 2 - Aside},
                                   Vector2{width / 2, height / 2 + Aside}, Vector2{width / 2 - 2 * Aside, height / 2},
                                   Vector2{width / 2 + 2 * Aside, height / 2}}) {
            if (!IsUnderTheScreenHud(grab) && !GrabsAPiece(grab)) {
                from = grab;
                break;
            }
        }
        if (!from) {
            return;
        }
        player.Drag(*from, Vector2{from->x + dx, from->y + dy}, 0.5);
        player.Wait(0.5);
    }
}

std::optional<Vector2> Captain::HeadingOnScreen(const Ref<GameEntity>& spot) {
    // A landing or a sinking since the last look leaves nothing to steer.
    if (!Ship()) {
        return std::nullopt;
    }
    // The way is taken on the water, and only a step of it put on the screen: a spot far beyond the top of the
    // screen can lie past the camera's horizon, where its picture turns over and would send the ship away from it.
    const Vector3 ship = Ship()->position();
    const Vector3 way = spot->position() - ship;
    const float distance = std::hypot(way.x, way.z);
    if (distance < 0.01f) {
        return Vector2{0, 0};
    }
    const auto& camera = *Get<CameraService>().activeCamera();
    const Vector3 from = camera.WorldToScreenPoint(ship);
    const Vector3 to =
        camera.WorldToScreenPoint(ship + Vector3{way.x / distance, 0, way.z / distance} * std::min(distance, 1.0f));
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    if (length < 1) {
        return Vector2{0, 0};
    }
    return Vector2{(to.x - from.x) / length, (to.y - from.y) / length};
}

void Captain::SailTowards(const Ref<GameEntity>& spot, double seconds) {
    const std::optional<Vector2> heading = HeadingOnScreen(spot);
    if (heading && (heading->x != 0 || heading->y != 0)) {
        Steer({300 * heading->x, 300 * heading->y}, seconds);
    }
}

bool Captain::LandOn(const std::string& levelId) {
    const Ref<LevelDetailsData> level = Tables().GetLevelDetailsData(levelId);
    if (!level || Here() == levelId) {
        return false;
    }
    // Far shores are reached by the island's card, which the story opens.
    if (player.Sees("island_details_panel/quickTravelFreeButton")) {
        player.Tap("island_details_panel/quickTravelFreeButton");
        player.WaitUntil(
            "the landing", [&] { return Here() == levelId; }, 60);
        player.Wait(1);
        return true;
    }
    const auto islands = Get<SceneSystem>().GetAllEntitiesWithObjectId(level->zoneObjectId);
    if (!IsAtSea()) {
        return PutToSea();
    }
    // An island of another sea: the chart shows the way there.
    if (islands.empty()) {
        if (!player.Sees("zone_hud/mapButton")) {
            return false;
        }
        OpenTheChart();
        return true;
    }
    const Ref<GameEntity> island = islands.front();
    if (std::getenv("CAPTAIN_TRACE")) {
        std::cerr << "landing on " << levelId << " at " << FlatDistance(island->position(), Ship()->position()) << "\n";
    }
    // The port and the islands claimed lie a free passage away: from far off their marker on the chart opens their
    // card, whose Travel button takes the ship there.
    if (FlatDistance(island->position(), Ship()->position()) > FarShore && TravelByTheChart(levelId)) {
        return true;
    }
    // A look at the chart that led nowhere still moved the clock on: a tribe may have taken the island or lost it
    // meanwhile, which puts another in its place, and the ship may be gone. The next move sets out afresh then.
    if (!island->isEnabled() || !Ship()) {
        return true;
    }
    // No island lets a ship in while it is under fire: those shooting at it are seen to first.
    if (Get<SceneSystem>().IsPlayerShipUnderAttack() && NearestOfType("enemy_ship")) {
        return HuntAtSea("enemy_ship");
    }
    if (FlatDistance(island->position(), Ship()->position()) < LandingDistance &&
        player.Sees("island_hud/visitButton")) {
        // Lying alongside lands by itself after a moment, as the gauge on the button shows.
        for (int wait = 0; wait < 20 && Here() != levelId; ++wait) {
            player.Wait(0.5);
        }
        // While she waits the island may change hands, as after a look at the chart.
        if (Here() != levelId && !island->isEnabled()) {
            return true;
        }
        if (Here() != levelId && player.Sees("island_hud/visitButton")) {
            // The ship drifts while she waits, and a tap from further off than the island lets her in is refused with
            // a word over the button: she closes in again first.
            if (!Ship() || FlatDistance(island->position(), Ship()->position()) > Config()->minDistanceShipIsland) {
                SailTowards(island, 0.5);
                return true;
            }
            try {
                player.Tap("island_hud/visitButton");
            } catch (const DriverError&) {
                // The button can sit under the HUD's bottom row; a little further on it comes clear.
                SailTowards(island, 0.5);
                return true;
            }
        }
        // A shot from afar that came in the meantime refuses the landing with a notice, which the next move puts away;
        // an island that a tribe holds shows its fort's gate instead, which the next move goes through.
        player.WaitUntil(
            "the landing",
            [&] {
                return Here() == levelId || player.Sees("information_panel") || player.Sees("skirmish_enter_panel");
            },
            60);
        player.Wait(1);
        return true;
    }
    SailClearTowards(island, 1.5);
    return true;
}

bool Captain::TravelByTheChart(const std::string& levelId) {
    const bool own = levelId == "camp_island_level" || Lists::Contains(Progress()->claimedIslands, levelId);
    if (!own || Get<SceneSystem>().IsPlayerShipUnderAttack() || !player.Sees("zone_hud/mapButton")) {
        return false;
    }
    if (!OpenTheChart()) {
        return false;
    }
    const Ref<LevelDetailsData> level = Tables().GetLevelDetailsData(levelId);
    Handle<Node> marker;
    const Handle<GUIPanelView> chart = Get<GUIService>().GetPanelView<GUIPanelView>("zone_map_panel");
    if (chart && levelId == "camp_island_level") {
        marker = chart->GetNode().FindDescendant("campButton");
    } else if (chart) {
        for (const Handle<ZoneMapIslandViewPresenter>& view :
             chart->GetNode().GetScriptsInChildren<ZoneMapIslandViewPresenter>()) {
            if (view->IslandObjectId() == level->zoneObjectId) {
                marker = view->GetNode().FindDescendant("visitedButton");
            }
        }
    }
    if (!marker || !marker->ActiveInHierarchy()) {
        player.Tap("zone_map_panel/closeButton");
        player.Wait(1);
        return false;
    }
    // The chart is bigger than the screen: it is dragged until the marker shows.
    const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    for (int stroke = 0; stroke < 6 && !player.Sees(marker); ++stroke) {
        const Vector3 at = marker->Position();
        const Vector2 pull{std::clamp(middle.x - at.x, -500.0f, 500.0f), std::clamp(middle.y - at.y, -400.0f, 400.0f)};
        player.Drag(middle, Vector2{middle.x + pull.x, middle.y + pull.y}, 0.5);
        player.Wait(0.5);
    }
    if (!player.Sees(marker)) {
        player.Tap("zone_map_panel/closeButton");
        player.Wait(1);
        return false;
    }
    player.Tap(marker);
    player.WaitFor("island_details_panel/quickTravelFreeButton");
    player.Tap("island_details_panel/quickTravelFreeButton");
    // The passage ends ashore, or alongside with the sea loaded again.
    const auto arrived = [&] {
        if (Here() == levelId) {
            return true;
        }
        const auto islands = Get<SceneSystem>().GetAllEntitiesWithObjectId(level->zoneObjectId);
        return IsAtSea() && !player.Sees("loading") && !islands.empty() &&
               FlatDistance(islands.front()->position(), Ship()->position()) < 2 * LandingDistance;
    };
    player.WaitUntil("the passage", arrived, 60);
    player.Wait(1);
    return true;
}

bool Captain::HuntAtSea(const std::string& typeId) {
    if (!IsAtSea()) {
        return PutToSea();
    }
    const Ref<GameEntity> prey = NearestOfType(typeId);
    if (!prey) {
        return false;
    }
    if (!prey->isEnemy() && MakeRoomInTheHold()) {
        return true;
    }

    // Close in on a foe, then wait so the guns have time to fire; cargo adrift is only hauled aboard by sailing over
    // it. Either way the ship keeps wide of the islands on the way, whose shores would take it in to land.
    if (FlatDistance(prey->position(), Ship()->position()) > 4 || !prey->isEnemy()) {
        SailClearTowards(prey, 1.5);
    } else {
        player.Wait(1);
    }
    return true;
}

bool Captain::MakeRoomInTheHold() {
    if (!IsAtSea() || ShipData()->AvailableCellsCount > 0 || !player.Sees("zone_hud/anchorButton")) {
        return false;
    }
    const auto deck = Get<RuntimeLevelDataService>().GetRuntimeLevelData(PlayerData()->currentShipLevelId);
    if (!deck) {
        return false;
    }
    // Only a pair that the merge on the deck may take makes room: not one that the chapters want as it is.
    const Needs needs = WhatTheChaptersNeed();
    const auto mayGo = [&](const std::string& id) {
        const Ref<GridObjectData> data = Tables().GetGridObjectData(id);
        return Tables().GetMergeComboDataForInput(id) && needs.RoomRank(id, data ? data->typeId : "") &&
               !(needs.equipment && Tables().GetEquipmentData(id));
    };
    std::map<std::string, int> count;
    bool room = false;
    for (const Ref<RuntimeGridObjectData>& object : deck->runtimeGridObjects) {
        room = room || GoesIntoThePurse(object->id) || (mayGo(object->id) && ++count[object->id] == 2);
    }
    if (!room) {
        return false;
    }
    if (!Moor()) {
        return true;
    }
    player.Wait(1);
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> object = cell->cell().occupant;
        if (object && object->isEnabled() && GoesIntoThePurse(object->objectId())) {
            Tap(object);
            player.Wait(0.6);
        }
    }
    MergeAPair();
    return PutToSea();
}

bool Captain::Moor() {
    player.Tap("zone_hud/anchorButton");
    // A shot that comes in the meantime refuses the mooring with a notice, which the next move puts away.
    player.WaitUntil(
        "the deck",
        [&] { return Here() == PlayerData()->currentShipLevelId || player.Sees("information_panel/okButton"); }, 60);
    return Here() == PlayerData()->currentShipLevelId;
}

float Captain::HullShare() {
    if (const Ref<GameEntity> ship = Ship(); ship && IsAtSea() && ship->hasZoneObjectStats()) {
        const ZoneObjectStatsComponent& stats = ship->zoneObjectStats();
        return stats.MaxHp > 0 ? stats.Hp / stats.MaxHp : 1;
    }
    const float most = Get<RuntimeShipDataService>().GetShipMaxBoostedHp();
    return most > 0 ? ShipData()->CurrentHp / most : 1;
}

bool Captain::MendTheHull() {
    if (!IsAtSea() || HullShare() >= 0.9f || Get<SceneSystem>().IsPlayerShipUnderAttack() ||
        !player.Sees("zone_hud/anchorButton")) {
        return false;
    }
    // Moored, the ship mends itself on its own deck in about half a minute, and puts to sea again where it lay.
    if (!Moor()) {
        return true;
    }
    for (int wait = 0; wait < 60 && HullShare() < 0.99f; ++wait) {
        player.Wait(1);
    }
    return PutToSea();
}

bool Captain::MountASpareGun() {
    if (IsAtSea()) {
        return false;
    }
    // A gun is mounted by dropping it on a free slot of the deck.
    const auto slots = Grid().GetAllCellsWithTypeId("extension");
    const auto free = std::find_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot->cell().occupant; });
    if (free == slots.end()) {
        return false;
    }
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> object = cell->cell().occupant;
        if (object && object->isDraggable() && Tables().GetEquipmentData(object->objectId()) &&
            object->grid().pivot->typeId() != "extension") {
            Drag(object, *free);
            return true;
        }
    }
    return false;
}

void Captain::LearnTheVoyageSkills() {
    skills[TaskType::HaveEquippedWeapon] = [this](const TaskData&, const RuntimeTaskData&) {
        if (IsAtSea()) {
            return false;
        }
        return MountASpareGun() || TapASource();
    };
    skills[TaskType::VisitIsland] = [this](const TaskData& task, const RuntimeTaskData&) {
        return LandOn(task.target);
    };
    skills[TaskType::SpawnType] = [this](const TaskData& task, const RuntimeTaskData&) {
        // What a harvest leaves behind: tap the plant that it grows from and let the workers fell it.
        const std::string suffix = "_harvested";
        if (IsAtSea() || !task.target.ends_with(suffix)) {
            return false;
        }
        const std::string plant = task.target.substr(0, task.target.size() - suffix.size());
        for (const Ref<GameEntity>& entity : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(plant)) {
            Tap(entity);
            player.Wait(3);
            return true;
        }
        return false;
    };
    skills[TaskType::MergeType] = [this](const TaskData& task, const RuntimeTaskData&) {
        if (IsAtSea()) {
            return false;
        }
        std::map<std::string, std::vector<Ref<GameEntity>>> byId;
        for (const Ref<GameEntity>& entity : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(task.target)) {
            if (entity->isDraggable() && Tables().GetMergeComboDataForInput(entity->objectId())) {
                byId[entity->objectId()].push_back(entity);
            }
        }
        for (auto& [id, same] : byId) {
            if (same.size() >= 2) {
                Drag(same.at(0), same.at(1));
                return true;
            }
        }
        for (const Ref<GameEntity>& entity : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(task.target + "_raw")) {
            Tap(entity);
            player.Wait(3);
            // A plant left selected takes the next tap as a second look rather than a harvest.
            TapTheGroundShown();
            return true;
        }
        return TapASource();
    };
    skills[TaskType::DestroyInZoneType] = [this](const TaskData& task, const RuntimeTaskData&) {
        return HuntAtSea(task.target);
    };
    skills[TaskType::CollectInZoneType] = [this](const TaskData& task, const RuntimeTaskData&) {
        return HuntAtSea(task.target);
    };
}

}  // namespace brinehold
