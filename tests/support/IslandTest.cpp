#include "support/IslandTest.h"

#include <optional>

#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "island/fsm/IFSM.h"
#include "island/grid/GridPicker.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/maps/TILED_TilesetItemProperty.h"
#include "island_hud/depots/DepotCrewCardViewPresenter.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/render/world/Camera.h"
#include "support/platform/driver/DriverError.h"
#include "support/platform/driver/ScreenReader.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

/// How long the camera takes to settle after an arrival.
constexpr double OpeningSeconds = 1.5;

}  // namespace

IslandTest::IslandTest(const PlayerOptions& options, bool meetsStarterPack) : CommandTest(options) {
    if (!meetsStarterPack) {
        player.PassStarterPackOffer();
    }
    player.Wait(OpeningSeconds);
}

PlayerOptions IslandTest::WithMergeThree() {
    return {.prepare = [] {
        const std::string address = "Data/game_config_data.json";
        Assets::Add(address, Strings::Replace(Assets::Read(address), R"("mergeThreeEnabled":false)",
                                              R"("mergeThreeEnabled":true)"));
    }};
}

void IslandTest::Tap(const Ref<GameEntity>& spot) {
    player.Tap(PointOn(spot, /*forTap=*/true));
}

void IslandTest::Drag(const Ref<GameEntity>& object, const Ref<GameEntity>& spot) {
    Carry(object, spot);
    player.Release();
    WaitUntilAtRest(object);
}

void IslandTest::Carry(const Ref<GameEntity>& object, const Ref<GameEntity>& spot) {
    WaitUntilAtRest(spot);
    const Vector3 start = PointOn(object);
    player.TouchDown(start);
    // A move to the next cell is too short to be sure of counting as a drag.
    player.MoveTo(start + Vector3::Up);
    player.MoveTo(spot->position());
}

Vector3 IslandTest::PointOn(const Ref<GameEntity>& entity, bool forTap) {
    WaitUntilAtRest(entity);
    if (entity->hasCell()) {
        // Ground under a building's badge is no ground to a finger: the tap opens the building.
        const Vector3 shown = Get<CameraService>().activeCamera()->WorldToScreenPoint(entity->position());
        if (forTap && Get<HUD_Service>().BadgeOwnerAt(shown.XY())) {
            throw DriverError(entity->objectId() + " is covered by the badge of another object.");
        }
        return entity->position();
    }
    // Aim at the middle of what a finger can reach, not at its rim: a figure that walks off at once (as a new
    // pirate does) would leave a finger on its rim before the finger lifts.
    const auto reaches = [&](Vector3 foot, float height) {
        const Vector3 point = foot + Vector3::Up * height;
        return GridPicker().EntityAt(Get<CameraService>().activeCamera()->WorldToScreenPoint(point)) == entity;
    };
    // Another object's badge that floats before it takes a tap, though not a stroke, for that object.
    const auto isBadged = [&](Vector3 point) {
        return forTap &&
               GridPicker().TappedAt(Get<CameraService>().activeCamera()->WorldToScreenPoint(point)) != entity;
    };
    constexpr float Step = 0.05f;
    // A pirate at work in front of a thing can hide the line above its middle; a finger then goes to a side of it
    // that still shows.
    constexpr float Aside = 0.15f;
    // A sign that floats over it, such as a fog's banner, can cover that line too; a line beside it that shows goes
    // first, and a covered one is the last resort, whose touch then says what covers it.
    std::optional<Vector3> covered;
    bool badgedOnly = false;
    for (const Vector3 side : {Vector3::Zero, Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back,
                               Vector3::Left * 2, Vector3::Right * 2, Vector3::Forward * 2, Vector3::Back * 2}) {
        const Vector3 foot = entity->position() + side * Aside;
        for (float height = 0; height < 3; height += Step) {
            if (reaches(foot, height)) {
                float top = height;
                while (top + Step < 3 && reaches(foot, top + Step)) {
                    top += Step;
                }
                const Vector3 middle = foot + Vector3::Up * ((height + top) / 2);
                const ScreenReader screen;
                const std::optional<Sighting> sighting = screen.Find(middle);
                const bool obstructed = sighting && screen.Obstacle(*sighting);
                if (!obstructed && !isBadged(middle)) {
                    return middle;
                }
                if (!covered) {
                    covered = middle;
                    badgedOnly = !obstructed;
                }
                break;
            }
        }
    }
    // A touch there would say what covers it, but a badge is no obstacle to the screen: it would open the badge's
    // building instead, so that is said here.
    if (covered && badgedOnly) {
        const Ref<GameEntity> owner =
            GridPicker().TappedAt(Get<CameraService>().activeCamera()->WorldToScreenPoint(*covered));
        throw DriverError(entity->objectId() + " is covered by the badge of " +
                          (owner ? owner->objectId() : "another object") + ".");
    }
    if (covered) {
        return *covered;
    }
    throw DriverError("No finger can reach " + entity->objectId() + ".");
}

void IslandTest::LookAt(const Ref<GameEntity>& spot) {
    player.WaitUntil("the camera to be free", [&] { return !Get<CameraService>().isTweening; });
    Get<CameraService>().SetPosition(spot->position().WithY(0));
    player.Step();
}

void IslandTest::WaitUntilAtRest(const Ref<GameEntity>& entity) {
    player.WaitUntil("things to come to rest", [&] {
        const bool isInFlight = entity->hasGrid() && !entity->grid().pivot;
        return !entity->IsTweening && !isInFlight && !Get<CameraService>().isTweening;
    });
}

void IslandTest::GoTo(const std::string& levelId) {
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
    player.WaitUntil("the arrival", [&] { return arrived; });
    player.Wait(OpeningSeconds);
}

void IslandTest::ClearGrid() {
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        if (const Ref<GameEntity> object = cell->cell().occupant; object && !object->isShip()) {
            Grid().DeAttach(object);
            object->Destroy();
        }
    }
}

Ref<GameEntity> IslandTest::Put(const std::string& objectId, int row, int column) {
    Grid().SpawnOnGrid({.objectId = objectId}, {row, column});
    return On(row, column);
}

Ref<GameEntity> IslandTest::AddWorker(const std::string& crewId) {
    const Ref<RuntimePlayerCrewMemberData> member = Get<CrewService>().CreateRuntimeCrewMember(crewId);
    Crew()->activeCrewMembers.push_back(member);
    Get<CrewObjectLoaderSystem>().SpawnCrewMemberOnShip(member);
    return Get<SceneSystem>().GetCrewMemberWithUniqueId(member->uniqueId);
}

std::string IslandTest::HudOf(const Ref<GameEntity>& entity) {
    return Get<HUD_Service>().GetHUDID(entity);
}

CrewState IslandTest::StateOf(const Ref<GameEntity>& pirate) {
    return static_cast<CrewState>(pirate->fSM().currenState->id);
}

void IslandTest::WaitForState(const Ref<GameEntity>& pirate, CrewState state) {
    player.WaitUntil("the pirate to be in state " + std::string(EnumName(state)),
                     [&] { return StateOf(pirate) == state; });
}

Ref<RuntimeProgressionData> IslandTest::Progress() {
    return Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
}

Ref<RuntimeCrewData> IslandTest::Crew() {
    return Get<RuntimeCrewDataService>().GetRuntimeCrewData();
}

bool IslandTest::IsOpen(const std::string& panel) {
    return Get<GUIService>().IsPanelOpen(panel);
}

Handle<Node> IslandTest::DepotCardButton(const Ref<RuntimePlayerCrewMemberData>& pirate, const char* button) {
    const auto page = Get<GUIService>().GetPanelView("crew_depot_selection_panel");
    for (const auto& card : page->GetNode().GetScriptsInChildren<DepotCrewCardViewPresenter>()) {
        if (card->CrewMember() == pirate) {
            return card->GetNode().FindDescendant(button);
        }
    }
    return {};
}

void IslandTest::SinkEveryFoe() {
    const auto foes = Contexts::sharedInstance().game.GetEntities(
        GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::ZoneObjectStats));
    for (const Ref<GameEntity>& foe : foes) {
        foe->zoneObjectStats().Hp = 0;
    }
}

void IslandTest::TakeTheSpoils() {
    player.WaitUntil("the spoils", [&] { return IsOpen("skirmish_win_panel"); });
    player.DoubleTap("victoryBannerSceneObject");
    player.WaitFor("summarySceneObject");
    player.DoubleTap("summarySceneObject");
}

}  // namespace brinehold
