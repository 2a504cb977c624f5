#include <benchmark/benchmark.h>

#include "data/records/crew/CrewMemberData.h"
#include "island/crew/CrewControlSystem.h"
#include "platform/core/Application.h"
#include "platform/render/InputQueue.h"
#include "platform/render/world/Camera.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

constexpr int Workers = 12;

/// The camp, cleared and then filled with logs, and with workers who never finish their harvest.
class BusyCamp : public IslandTest {
public:
    explicit BusyCamp(int objects) {
        GoTo("camp_island_level");
        ClearGrid();
        for (int count = 0; count < Workers; ++count) {
            AddWorker("crew_member_gunner_2")->crewMember().data->harvestTimeBuffed = 1e9f;
            Get<CrewControlSystem>().SendToHarvest(Spawn("wood_raw_0"));
        }
        Execute({.type = "SPAWN_ON_GRID", .output = "wood_0", .count = objects - Workers});
        player.Wait(5);
    }

    /// Reported with the times, to show that all of them found room.
    int Objects() { return CountOf("wood_0") + Workers; }

    void Step() { player.Step(); }

    void PickUpALog() {
        const Ref<GameEntity> log = Find("wood_0");
        LookAt(log);
        start = Camera::Main()->WorldToScreenPoint(log->position()).XY();
        Carry(log, Cell(3, 3));
    }

    /// One frame, in which the log crosses to another cell.
    void Wave() {
        side = -side;
        Slot<InputQueue>().FingerMove(0, start + Vector2{side, 0});
        player.Step();
    }

private:
    void TestBody() override {}

    Vector2 start;
    /// Pixels.
    float side = 160;
};

void CampFrame(benchmark::State& state) {
    BusyCamp camp(static_cast<int>(state.range(0)));
    state.counters["objects"] = camp.Objects();
    for (auto _ : state) {
        camp.Step();
    }
}

void CampFrameDuringADrag(benchmark::State& state) {
    BusyCamp camp(static_cast<int>(state.range(0)));
    state.counters["objects"] = camp.Objects();
    camp.PickUpALog();
    for (auto _ : state) {
        camp.Wave();
    }
}

BENCHMARK(CampFrame)->Arg(125)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(CampFrameDuringADrag)->Arg(125)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
