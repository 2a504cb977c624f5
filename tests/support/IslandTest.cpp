/*
 * Turns entities of the island into finger movements and waits for the game to catch up between
 * them. The touch methods first let the entity and the camera settle, because a point worked out
 * while either moves would be stale by the time the finger lands. The scene methods instead change
 * the grid, crew, progress and battle directly through the game's services, and the rest read
 * state back for assertions.
 */
#include "support/IslandTest.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/crew/CrewService.h"
#include "island/fsm/IFSM.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/maps/TILED_TilesetItemProperty.h"
#include "island_hud/depots/DepotCrewCardViewPresenter.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "support/Fingers.h"
#include "support/platform/driver/DriverError.h"
#include "support/platform/driver/ScreenReader.h"
#include "support/platform/driver/Target.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

/// How long the camera takes to settle after an arrival.
constexpr double OpeningSeconds = 1.5;
/// How long a finger waits for what covers its spot to go, as long as for any target.
constexpr double CoverSeconds = 4;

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
        // The match is on the exact text, with no space after the colon, so the shipped file has
        // to keep that form for the switch to take effect.
        Assets::Add(address, Strings::Replace(Assets::Read(address), R"("mergeThreeEnabled":false)",
                                              R"("mergeThreeEnabled":true)"));
    }};
}

void IslandTest::Tap(const Ref<GameEntity>& spot) {
    const Vector3 point = PointOn(spot, /*forTap=*/true);
    // Gives what lies over the point, or nothing if it is clear or if the screen reader finds no
    // sighting there. A new reader is made on each call, so that every poll judges the screen as
    // it is then.
    const auto cover = [&]() -> std::optional<std::string> {
        const ScreenReader screen;
        const std::optional<Sighting> sighting = screen.Find(point);
        return sighting ? screen.Obstacle(*sighting) : std::nullopt;
    };
    if (!cover()) {
        player.Tap(point);
        return;
    }
    // A card can lie over the spot for a moment, as one kept clear of a toast does until the toast goes. The finger
    // waits for it as for any cover, and then aims again: what the card hid may be another object's badge, which
    // would take the tap for its own object.
    try {
        player.WaitUntil(
            "the spot to clear", [&] { return !cover(); }, CoverSeconds);
    } catch (const DriverError&) {
        // The cover is asked for once more for the message. It may have gone since the last poll,
        // hence the "nothing".
        throw DriverError(fmt::format("{} is covered by {}.", Target(point).Describe(), cover().value_or("nothing")));
    }
    player.Tap(PointOn(spot, /*forTap=*/true));
}

void IslandTest::Drag(const Ref<GameEntity>& object, const Ref<GameEntity>& spot) {
    Carry(object, spot);
    player.Release();
    WaitUntilAtRest(object);
}

void IslandTest::Carry(const Ref<GameEntity>& object, const Ref<GameEntity>& spot) {
    // The spot's position is read only at the end of the carry, so it must have settled too.
    // PointOn does the waiting for the object itself.
    WaitUntilAtRest(spot);
    const Vector3 start = PointOn(object);
    player.TouchDown(start);
    // A move to the next cell is too short to be sure of counting as a drag.
    player.MoveTo(start + Vector3::Up);
    player.MoveTo(spot->position());
}

// The target is resolved after the object has been picked up. Unlike Drag, this does not wait for
// the object to settle after the release, so a test has to wait for the outcome it expects.
void IslandTest::LetGoOn(const Ref<GameEntity>& object, const Target& where) {
    const Vector3 start = PointOn(object);
    player.TouchDown(start);
    player.MoveTo(start + Vector3::Up);
    player.MoveTo(where);
    player.Release();
}

Vector3 IslandTest::PointOn(const Ref<GameEntity>& entity, bool forTap) {
    WaitUntilAtRest(entity);
    // The qualifier reaches the free function of the namespace; without it the name would find
    // this member instead.
    return brinehold::PointOn(player, entity, forTap);
}

void IslandTest::LookAt(const Ref<GameEntity>& spot) {
    LookAt(spot->position());
}

void IslandTest::LookAt(Vector3 point) {
    // A tween that is still running could carry the camera on, away from the position set below.
    player.WaitUntil("the camera to be free", [&] { return !Get<CameraService>().isTweening; });
    // The height is dropped, so a badge drawn at (3, 2, 5) puts the camera at (3, 0, 5).
    Get<CameraService>().SetPosition(point.WithY(0));
    player.Step();
}

void IslandTest::WaitUntilAtRest(const Ref<GameEntity>& entity) {
    player.WaitUntil("things to come to rest", [&] {
        // An object on the grid without a pivot has not landed yet. An entity with no grid
        // component, such as one used up by a merge, passes this test, so the wait can end for it
        // as well.
        const bool isInFlight = entity->hasGrid() && !entity->grid().pivot;
        return !entity->isTweening && !isInFlight && !Get<CameraService>().isTweening;
    });
}

void IslandTest::OpenTheBrineSeasFirstArea() {
    // The entrance time and the pirate level are set before the journey, so that the arrival
    // already finds them in place.
    Config()->islandAutoEntranceTime = 1e6F;
    Progress()->pirateLevel = 4;
    GoTo("zone_level_1_rev");
    player.WaitUntil("the ship", [&] { return static_cast<bool>(Get<SceneSystem>().GetPlayerShip()); });
    player.Tap("mapButton");
    player.Tap(Target::Text("Sail in"));
    player.WaitFor("newAreaFeedback");
}

void IslandTest::GoTo(const std::string& levelId) {
    // The callback writes to this local, so the method has to stay until the flag is set. Only
    // then does the camera's settling time begin.
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
    player.WaitUntil("the arrival", [&] { return arrived; });
    player.Wait(OpeningSeconds);
}

void IslandTest::ClearGrid() {
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        // The occupant is read afresh for each cell, so one that an earlier round has emptied is
        // skipped. The object leaves the grid before it is destroyed, so that no cell is left
        // holding a dead entity.
        if (const Ref<GameEntity> object = cell->cell().occupant; object && !object->isShip()) {
            Grid().DeAttach(object);
            object->Destroy();
        }
    }
}

Ref<GameEntity> IslandTest::Put(const std::string& objectId, int row, int column) {
    Grid().SpawnOnGrid({.objectId = objectId}, {row, column});
    // Read back from the grid, so the result is whatever the cell holds after the spawn.
    return On(row, column);
}

Ref<GameEntity> IslandTest::AddWorker(const std::string& crewId) {
    const Ref<RuntimePlayerCrewMemberData> member = Get<CrewService>().CreateRuntimeCrewMember(crewId);
    Crew()->activeCrewMembers.push_back(member);
    Get<CrewObjectLoaderSystem>().SpawnCrewMemberOnShip(member);
    // Looked up by the member's unique id, as `crewId` names the pirate to create and not this one
    // record.
    return Get<SceneSystem>().GetCrewMemberWithUniqueId(member->uniqueId);
}

std::string IslandTest::HudOf(const Ref<GameEntity>& entity) {
    return Get<HUD_Service>().GetHUDID(entity);
}

CrewState IslandTest::StateOf(const Ref<GameEntity>& pirate) {
    // Relies on the state machine numbering its states as CrewState does, and on the entity having
    // a state machine.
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

// The crew page must be open, as its view is used at once. Cards are matched by the crew record
// they show, so pass the record that the game holds, not a copy.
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
        // Only the hit points change here. The game's own systems notice the loss in later frames,
        // so wait for the result, as TakeTheSpoils does.
        foe->zoneObjectStats().Hp = 0;
    }
}

void IslandTest::TakeTheSpoils() {
    player.WaitUntil("the spoils", [&] { return IsOpen("skirmish_win_panel"); });
    player.DoubleTap("victoryBannerSceneObject");
    // The summary appears only after the banner has been dismissed, so the second double-tap has
    // to wait for it.
    player.WaitFor("summarySceneObject");
    player.DoubleTap("summarySceneObject");
}

}  // namespace brinehold
