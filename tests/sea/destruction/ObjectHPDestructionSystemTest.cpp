/*
 * Checks what follows when ships and forts run out of hit points, for the general destruction
 * system and its zone, fort arena and skirmish variants. Tests set the hit points by hand and run
 * Execute, then look at entity flags, task events or the win and lose panels. The variants differ
 * in when and under which task a loss is reported, and the current level id tells them what kind
 * of battle it is. It is therefore set before the system is started.
 */
#include "sea/destruction/ObjectHPDestructionSystem.h"

#include "data/runtime/TaskEvents.h"
#include "platform/core/Variant.h"
#include "sea/destruction/FortArenaHPDestructionSystem.h"
#include "sea/destruction/SkirmishHPDestructionSystem.h"
#include "sea/destruction/ZoneObjectHPDestructionSystem.h"
#include "support/EventRecorder.h"
#include "support/sea/SeaCombatTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fort_arena_lose_panel.h"
#include "ui/panel_ids/fort_arena_win_panel.h"

namespace brinehold {
namespace {

class ObjectHPDestructionSystemTest : public SeaCombatTest {};

TEST_F(ObjectHPDestructionSystemTest, ObjectsSinkAtZeroHitPointsAndOnlyOnce) {
    EventRecorder<Ref<GameEntity>> sunk{"destroy_damageable_entity"};
    const Ref<GameEntity> wreck = Ship("buoy", {0, 0, 0});
    wreck->zoneObjectStats().Hp = 0;
    const Ref<GameEntity> afloat = Ship("buoy", {0, 0, 10});
    // Any remainder above zero keeps an object afloat; it is not rounded down to nothing.
    afloat->zoneObjectStats().Hp = 0.1f;
    ObjectHPDestructionSystem& sinking = Started<ObjectHPDestructionSystem>();
    sinking.Execute();
    // The wreck still has zero hit points here, so a second event would show that it is not
    // remembered as sunk.
    sinking.Execute();
    EXPECT_THAT(sunk.values, testing::ElementsAre(wreck));
    // A ship goes down in its own time, out of its zone and without its HUD.
    EXPECT_TRUE(wreck->isDestroyZoneEntity() && wreck->hasAutoDestroy());
    EXPECT_FALSE(afloat->isDestroyZoneEntity());
    EXPECT_EQ(sinking.AliveCount(), 1);
}

TEST_F(ObjectHPDestructionSystemTest, AStrongholdCountsForTheSpecialtiesOfItsFirstWeaponAndArmour) {
    const Ref<GameEntity> fort = Ship("raider");
    fort->SetTypeId("stronghold");
    // The general task comes first, then the weapon's specialty, then the armour's. Changing the
    // type id leaves the object id alone, so the events still name the raider.
    const auto events = ObjectHPDestructionSystem::GetMissionEvents(fort);
    std::vector<TaskType> tasks;
    for (const auto& event : events) {
        tasks.push_back(event.first);
    }
    EXPECT_THAT(tasks,
                testing::ElementsAre(TaskType::DefeatFort, TaskType::DefeatFortBlast, TaskType::DefeatFortPierce));
    EXPECT_EQ(events.at(0).second, "raider");
}

TEST_F(ObjectHPDestructionSystemTest, AtSeaAnArmedFortCountsAsASunkShipOfItsSpecialties) {
    const Ref<GameEntity> fort = Ship("raider");
    fort->SetTypeId("stronghold");
    fort->zoneObjectStats().Hp = 0;
    // Both ids are watched, because the same fort must be reported under one of them and not under
    // the other.
    EventRecorder<Variant> ships{TaskEvents::IdOf(TaskType::DestroyShipsBlast)};
    EventRecorder<Variant> forts{TaskEvents::IdOf(TaskType::DefeatFortBlast)};
    Started<ZoneObjectHPDestructionSystem>().Execute();
    EXPECT_EQ(ships.ids.size(), 1u);
    EXPECT_TRUE(forts.ids.empty());
}

TEST_F(ObjectHPDestructionSystemTest, AnArenaLostInTheFrameOfItsLastKillStaysLost) {
    // A lost arena gives the ship back the hit points it had before, so 90 is what CurrentHp must
    // return to.
    ship->PreviousHp = 90;
    // Both orders are tried, since the result must not depend on whether the system meets the
    // player or the enemy first.
    for (const bool playerFirst : {true, false}) {
        save->currentLevelId = "fight";
        const Ref<GameEntity> first = Ship(playerFirst ? "sloop" : "raider", {0, 0, 0});
        const Ref<GameEntity> second = Ship(playerFirst ? "raider" : "sloop", {0, 0, 10});
        save->currentLevelId = "siege";
        first->zoneObjectStats().Hp = 0;
        second->zoneObjectStats().Hp = 0;
        Started<FortArenaHPDestructionSystem>().Execute();
        GUIService& gui = Get<GUIService>();
        EXPECT_TRUE(gui.IsPanelOpen(Constants::PANEL_FORT_ARENA_LOSE)) << playerFirst;
        EXPECT_FALSE(gui.IsPanelOpen(Constants::PANEL_FORT_ARENA_WIN)) << playerFirst;
        EXPECT_EQ(ship->CurrentHp, 90);
        // Left open, this panel would let the next round pass without the system having opened it.
        gui.ClosePanelView(Constants::PANEL_FORT_ARENA_LOSE);
    }
}

TEST_F(ObjectHPDestructionSystemTest, ALingeringEffectDoesNotHoldUpAnArenaWin) {
    Ship("sloop", {0, 0, 20});
    const Ref<GameEntity> pool = Ship("raider", {0, 0, 10});
    // The pool keeps its full hit points. The arena is won at once because a persistent effect is
    // not counted among the enemies still to be beaten.
    pool->SetIsPersistentAreaOfEffect(true);
    save->currentLevelId = "siege";
    EventRecorder<Variant> tasks{TaskEvents::IdOf(TaskType::DefeatFort)};
    Started<FortArenaHPDestructionSystem>().Execute();
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_FORT_ARENA_WIN));
    EXPECT_EQ(tasks.ids.size(), 1u);
}

TEST_F(ObjectHPDestructionSystemTest, TheSkirmishVariantThatNoSetRunsHoldsItsTasksUntilTheLastShipSinks) {
    AddRows<LevelDetailsDataRoot>("level_details_data", R"([{"id": "raid", "isSkirmish": true}])");
    // Each case gives the number of reported tasks after the first and after the last sinking. In
    // "raid" the first ship's task is held back, so both arrive together: 0, then 2.
    const struct {
        const char* level;
        std::size_t afterFirst;
        std::size_t afterLast;
    } cases[] = {{"fight", 0, 0}, {"raid", 0, 2}};
    for (const auto& [level, afterFirst, afterLast] : cases) {
        save->currentLevelId = "fight";
        const Ref<GameEntity> first = Ship("raider", {0, 0, 0});
        const Ref<GameEntity> last = Ship("raider", {0, 0, 10});
        save->currentLevelId = level;
        // Made anew for each case, so the counts start from zero.
        EventRecorder<Variant> sunk{TaskEvents::IdOf(TaskType::DestroyShipsBlast)};
        SkirmishHPDestructionSystem& sinking = Started<SkirmishHPDestructionSystem>();
        first->zoneObjectStats().Hp = 0;
        sinking.Execute();
        EXPECT_EQ(sunk.ids.size(), afterFirst) << level;
        last->zoneObjectStats().Hp = 0;
        sinking.Execute();
        EXPECT_EQ(sunk.ids.size(), afterLast) << level;
    }
}

}  // namespace
}  // namespace brinehold
