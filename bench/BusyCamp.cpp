/*
 * Builds a crowded camp through the island test's helpers and drives it a frame at a time, so that
 * a bench can time single steps. PickUpALog must come before Wave, which moves the finger around
 * the point stored there.
 */
#include "BusyCamp.h"

#include "data/records/crew/CrewMemberData.h"
#include "island/crew/CrewControlSystem.h"
#include "platform/core/Application.h"
#include "platform/render/InputQueue.h"
#include "platform/render/world/Camera.h"

namespace brinehold {

BusyCamp::BusyCamp(int objects) {
    GoTo("camp_island_level");
    ClearGrid();
    for (int count = 0; count < Workers; ++count) {
        AddWorker("crew_member_gunner_2")->crewMember().data->harvestTimeBuffed = 1e9f;
        Get<CrewControlSystem>().SendToHarvest(Spawn("wood_raw_0"));
    }
    // The workers count towards the total: 500 objects mean 12 workers and 488 logs.
    Execute({.type = "SPAWN_ON_GRID", .output = "wood_0", .count = objects - Workers});
    player.Wait(5);
}

int BusyCamp::Objects() {
    return CountOf("wood_0") + Workers;
}

void BusyCamp::PickUpALog() {
    const Ref<GameEntity> log = Find("wood_0");
    LookAt(log);
    start = Camera::Main()->WorldToScreenPoint(log->position()).XY();
    Carry(log, Cell(3, 3));
}

void BusyCamp::Wave() {
    side = -side;
    Slot<InputQueue>().FingerMove(0, start + Vector2{side, 0});
    player.Step();
}

void BusyCamp::Drop() {
    player.Release();
    player.Step();
}

}  // namespace brinehold
