/*
 * Runs crew members through their state machines on a cleared grid and checks where they walk,
 * what they pick up and which touches reach them. Tests lay out pieces and workers, then let the
 * player driver advance time until a state or a count is reached. Orders arrive in three ways:
 * world events through FSMSystem, calls to CrewControlSystem, and taps on the screen. A worker who
 * merges holds one piece in fromMerge between lifting it and putting it down, and several tests
 * break in at that moment.
 */
#include "data/records/crew/CrewMemberData.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactorySteps.h"
#include "island/crew/CrewControlSystem.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/fsm/FSMSystem.h"
#include "island/grid/GridPicker.h"
#include "island/grid/GridService.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

class CrewWorkTest : public IslandTest {
protected:
    CrewWorkTest() { ClearGrid(); }

    // With toAll false the event stops at the first member who takes it. The result is false when
    // nobody's state has a row for the event.
    bool SendToAll(const char* worldEvent, bool toAll = true) {
        return Get<FSMSystem>().SendEvent(worldEvent, Get<CrewFSMProvider>(), toAll);
    }

    /// A new pirate that has walked off from where it appeared and stopped.
    Ref<GameEntity> StrollingPirate() {
        const Ref<GameEntity> pirate =
            Execute({.type = "SPAWN_CREW", .output = "crew_member_first_mate_5", .count = 1, .createNew = true})
                .at(0)
                .spawned;
        const Vector3 start = pirate->position();
        // Both halves are needed: the target can equal the position before the first step as well,
        // and a changed position alone is also true in the middle of a walk.
        player.WaitUntil("a stroll", [&] {
            return pirate->position() != start && pirate->crewMember().movePosition == pirate->position();
        });
        return pirate;
    }

    Ref<GameEntity> WorkerWithALoad() {
        Put("wood_0", 1, 1);
        Put("wood_0", 5, 4);
        const Ref<GameEntity> worker = AddWorker("crew_member_carpenter_2");
        // In this state one of the two logs is in the worker's hands and the other still lies on
        // its cell.
        WaitForState(worker, CrewState::CarryMerge);
        return worker;
    }
};

TEST_F(CrewWorkTest, EventsMoveOnlyThoseWhoseStateHasARowForThem) {
    const Ref<GameEntity> first = AddWorker("crew_member_harvester_r_1");
    const Ref<GameEntity> second = AddWorker("crew_member_gunner_2");
    const Ref<IFSM> idle = second->fSM().currenState;

    EXPECT_FALSE(SendToAll("unfreeze"));
    EXPECT_FALSE(Get<FSMSystem>().SetState(second, 9, Get<CrewFSMProvider>()));
    EXPECT_TRUE(SendToAll("select", /*toAll=*/false));
    EXPECT_EQ(second->fSM().currenState, idle);
    // The first worker is selected by now, and that state has no row for freezing, so only the
    // second one changes.
    EXPECT_TRUE(SendToAll("freeze"));

    EXPECT_EQ(StateOf(first), CrewState::SelectedHired);
    EXPECT_EQ(StateOf(second), CrewState::Freeze);
}

TEST_F(CrewWorkTest, AHarvestOrderNeedsAnIdleWorkerAndASecondOneRecallsThem) {
    const Ref<GameEntity> palm = Put("wood_raw_0", 5, 4);
    const auto order = [&](const Ref<GameEntity>& target, const char* answer) {
        Get<CrewControlSystem>().SendToHarvest(target);
        player.WaitFor(Target::Text(answer), 0.5);
    };
    order(palm, "NO WORKER");

    const Ref<GameEntity> worker = AddWorker("crew_member_harvester_r_1");
    // The worker must already be bound for this palm when the next two orders come. A lone worker
    // cannot take on the second palm as well, while the same palm named again sends them back to
    // idling.
    Get<CrewControlSystem>().SendToHarvest(palm);
    order(Put("wood_raw_0", 1, 1), "WORKERs BUSY");
    order(palm, "CANCEL");

    EXPECT_EQ(StateOf(worker), CrewState::IdleHired);
}

TEST_F(CrewWorkTest, TappingAPlantTwiceSaysThatTheWorkerWasSentAndThenCalledBack) {
    // A second tap calls the worker off, as the first sends them; tapped twice without a word, it seemed to do nothing.
    const Ref<GameEntity> hemp = Put("rope_raw_0", 5, 4);
    const Ref<GameEntity> worker = AddWorker("crew_member_harvester_r_1");
    Tap(hemp);
    player.WaitFor(Target::Text("WORKER ON THE WAY"), 0.5);
    EXPECT_EQ(StateOf(worker), CrewState::GoToHarvest);
    // The plant's own card says what the second tap does before it is made.
    EXPECT_TRUE(player.Sees(Target::Text("Tap it and a worker will gather its rope. Tap it again to call them back.")));
    Tap(hemp);
    player.WaitFor(Target::Text("CANCEL"), 0.5);
    EXPECT_EQ(StateOf(worker), CrewState::IdleHired);
}

// A worker at rest paces beside the ship, and was seen standing in the water off the island and on the dinghy's deck.
TEST_F(CrewWorkTest, AWorkerAtRestKeepsToTheLand) {
    const Ref<GameEntity> worker = AddWorker("crew_member_harvester_r_1");
    // Without a ship on the grid the deck check below could never fail.
    ASSERT_FALSE(Get<GridService>().GetAllCellsWithTypeId("ship").empty());
    int spots = 0;
    Vector3 last = worker->crewMember().movePosition;
    player.WaitUntil(
        "a dozen spots paced",
        [&] {
            const Vector3 spot = worker->crewMember().movePosition;
            // Counts a spot only when it is a new target still to be walked to; a worker who has
            // arrived has a target equal to their position.
            if (spot != last && spot != worker->position()) {
                last = spot;
                ++spots;
                const Ref<GameEntity> under = Get<GridService>().GetCell(spot);
                EXPECT_TRUE(under && under->typeId() != "ship")
                    << "spot " << spots << " lies " << (under ? "on the deck" : "in the water");
            }
            return spots >= 12;
        },
        600);
}

TEST_F(CrewWorkTest, DugUpLootIsNotLeftInTheSharedCommand) {
    const Ref<GameEntity> site = Put("grid_dig_loot_0", 2, 2);
    AddWorker("crew_member_harvester_r_1");

    Tap(site);
    player.WaitUntil("the digging to end", [&] { return !site->isEnabled(); });

    EXPECT_GE(CountOf("land_healer_0") + CountOf("treasury_1") + CountOf("gem_0"), 2);
    // This is the table's own record, so loot written into it would still be there for the next
    // dig.
    EXPECT_TRUE(Tables().GetCommandData("dig_out")->payload.empty());
}

TEST_F(CrewWorkTest, TwoWorkersNeverShareAnObject) {
    for (int row = 1; row <= 3; ++row) {
        Put("wood_0", row, 2);
    }
    const Ref<GameEntity> first = AddWorker("crew_member_carpenter_2");
    const Ref<GameEntity> second = AddWorker("crew_member_carpenter_2");
    player.Step(2);
    // Three logs make one pair with one left over, so the second worker has nothing to match. The
    // fourth log completes their pair: 4 wood_0 become 2 wood_1, and those become 1 wood_2.
    EXPECT_EQ(StateOf(first), CrewState::GoToMerge);
    EXPECT_EQ(StateOf(second), CrewState::IdleHired);

    Put("wood_0", 4, 2);
    EXPECT_EQ(StateOf(second), CrewState::GoToMerge);
    player.WaitUntil("all four to be one", [&] { return CountOf("wood_2") == 1; });
}

TEST_F(CrewWorkTest, ALoadIsPutDownWhenItsTwinIsGoneOrItsCarrierLeaves) {
    const Ref<GameEntity> worker = WorkerWithALoad();
    const Ref<GameEntity> load = worker->crewMember().fromMerge;
    // The load is in hand and so outlives the clearing; only its twin goes. Once put down it must
    // have a cell and working colliders again.
    ClearGrid();
    WaitForState(worker, CrewState::IdleHired);
    EXPECT_TRUE(load->grid().pivot);
    EXPECT_TRUE(load->colliders().isOn);

    Put("wood_0", 5, 4);
    WaitForState(worker, CrewState::CarryMerge);
    // One log lies on the grid and one is being carried, so a count of 2 shows that the load does
    // not vanish with its carrier.
    Get<CrewControlSystem>().Dismiss(worker);
    EXPECT_EQ(CountOf("wood_0"), 2);
}

TEST_F(CrewWorkTest, ALoadThatFitsNowhereIsMailed) {
    WorkerWithALoad();
    FillGrid();

    // Freezing makes the worker put the load down, and as the grid is full it goes into the newest
    // message. The one wood_0 left is the twin on the grid.
    SendToAll("freeze");

    EXPECT_EQ(PlayerData()->messages.back()->payload.at(0).gridObjectId, "wood_0");
    EXPECT_EQ(Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0").size(), 1u);
}

TEST_F(CrewWorkTest, AWorkerWaitsForWhatThePlayerIsHolding) {
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    Put("wood_0", 5, 4);
    Carry(log, Cell(2, 3));
    const Ref<GameEntity> worker = AddWorker("crew_member_carpenter_2");
    player.Wait(5);
    // The worker keeps the job, neither taking the log out of the player's hand nor going idle,
    // and the release lets the merge go on.
    EXPECT_EQ(StateOf(worker), CrewState::GoToMerge);

    player.Release();
    player.WaitUntil("the merge", [&] { return CountOf("wood_1") == 1; });
}

TEST_F(CrewWorkTest, AWorkerFoundOnAnIslandWithAFullShipJoinsTheCrewButNotTheShip) {
    // A size of 0 leaves no room aboard, so the member is recorded as available but gets no
    // entity.
    Crew()->shipCrewSize = 0;

    GoTo("island_level_tut_rev_3");

    EXPECT_TRUE(Crew()->activeCrewMembers.empty());
    ASSERT_EQ(Crew()->availableCrewMembers.size(), 1u);
    EXPECT_EQ(Crew()->availableCrewMembers.front()->id, "crew_member_harvester_w_1");
    EXPECT_FALSE(Find("crew_member_harvester_w_1"));
}

TEST_F(CrewWorkTest, ADrawnPirateWandersAndStopsForATapButNotAtTheCamp) {
    const CommandData draw{.type = "SPAWN_CREW_GOTCHA", .output = "castaway", .count = 3};
    EXPECT_EQ(Execute(draw).size(), 3u);
    EXPECT_EQ(Crew()->discoveredCrewMembers.size(), 3u);
    EXPECT_TRUE(Crew()->availableCrewMembers.empty());

    const Ref<GameEntity> pirate = StrollingPirate();
    Tap(pirate);
    EXPECT_EQ(StateOf(pirate), CrewState::SelectedNotHired);

    GoTo("camp_island_level");
    // At the camp the command still answers with an entry, but nothing is spawned in it.
    EXPECT_FALSE(Execute(draw).at(0).spawned);
}

TEST_F(CrewWorkTest, ATouchAnywhereOnAPiratesFigureFindsThePirateWhicheverWayTheyFace) {
    const Ref<GameEntity> pirate = StrollingPirate();
    PointOn(pirate);
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    const Handle<SpriteRenderer> picture = FactorySteps::Picture(*pirate);
    // The head, the boots, and what the pirate carries out to the side: an axe or a hook reaches past the body.
    for (const bool facingLeft : {false, true}) {
        picture->flipX = facingLeft;
        const Rect figure = picture->ScreenBounds(camera->GetProjection());
        for (const float across : {0.08f, 0.5f, 0.92f}) {
            for (const float up : {0.05f, 0.5f, 0.92f}) {
                const Vector3 point(figure.x + figure.width * across, figure.y + figure.height * up, 0);
                EXPECT_EQ(GridPicker().EntityAt(point), pirate)
                    << (facingLeft ? "facing left" : "facing right") << ", at " << across << " across and " << up
                    << " up the figure";
            }
        }
    }
    const Rect figure = picture->ScreenBounds(camera->GetProjection());
    // The loop leaves the pirate facing left. This tap goes through the player's input, where the
    // points above asked the picker directly.
    player.Tap(Vector2(figure.x + figure.width * 0.1f, figure.YMax() - figure.height * 0.1f));
    EXPECT_EQ(StateOf(pirate), CrewState::SelectedNotHired);
}

// Two pirates for hire, one a little in front of the other: the front one's figure box lay over the other's body, and
// a tap on the one behind opened the front one's card.
TEST_F(CrewWorkTest, ATouchOnAPiratesBodyFindsHimThoughAnotherFiguresBoxStandsInFront) {
    const Ref<GameEntity> behind = StrollingPirate();
    const Ref<GameEntity> front = StrollingPirate();
    PointOn(behind);
    // Read after both strolls, since the first pirate may walk on while the second is awaited.
    const Vector3 spot = behind->position();
    // Off to the side, so that the front one's body leaves the other's middle clear while his box covers it.
    front->SetPosition(spot + Vector3{0.6f, 0, -0.5f});
    const Camera& camera = *Get<CameraService>().activeCamera();
    const auto middleOf = [&](const Ref<GameEntity>& pirate) {
        return camera.WorldToScreenPoint(pirate->position() + Vector3{0, 0.95f, 0});
    };
    // Depth alone would give this point to the front pirate, whose box covers it; a body under the
    // touch must win over a nearer box.
    EXPECT_EQ(GridPicker().EntityAt(middleOf(behind)), behind) << "the one behind, on his body";
    EXPECT_EQ(GridPicker().EntityAt(middleOf(front)), front) << "the one in front, on his body";
    // Off both bodies, on the far side of the front one: his box alone.
    EXPECT_EQ(GridPicker().EntityAt(camera.WorldToScreenPoint(front->position() + Vector3{0.65f, 0.95f, 0})), front)
        << "the one in front, on what he holds out";
}

}  // namespace
}  // namespace brinehold
