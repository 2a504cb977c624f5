/*
 * Runs presentation systems and reads back what a player or a listener would notice. The tests on
 * the first fixture start a system with Run and let time pass with Wait, while the background test
 * hands level ids straight to the selector. Entities are created in the shared Contexts, and the
 * systems are never handed them directly. The end of a life is seen from two sides, the entity's
 * enabled state and the recorder of destruction events.
 */
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/sea/LevelDetailsData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "entities/presentation/AutoDestroySystem.h"
#include "entities/presentation/BackgroundSelectorSystem.h"
#include "entities/presentation/Flasher2DSystem.h"
#include "entities/presentation/PerformanceMonitorService.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/async/Time.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "sea_ui/battle/SkirmishLevelViewPresenter.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/StageTest.h"

namespace brinehold {
namespace {

class PresentationSystemsTest : public StageTest {
protected:
    static Ref<GameEntity> Spawn() {
        const Ref<GameEntity> entity = Contexts::sharedInstance().game.CreateEntity();
        const Handle<Node> view = Templates::InstantiateText("<sprite/>");
        entity->AddView({.view = view, .HUDPivot = view});
        return entity;
    }

    static Ref<GameEntity> SpawnWreck(AutoDestroyComponent life) {
        const Ref<GameEntity> wreck = Spawn();
        wreck->AddZoneObject({});
        wreck->AddZoneObjectStats({});
        wreck->AddAutoDestroy(life);
        return wreck;
    }

    EventRecorder<Ref<GameEntity>> announced{Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION};
};

TEST_F(PresentationSystemsTest, ATimedLifeRunsOnItsOwnClockAndItsEndIsAnnouncedOnce) {
    Run<AutoDestroySystem>();
    const Ref<GameEntity> scaled = SpawnWreck({.remainingTime = 0.5f});
    const Ref<GameEntity> unscaled = SpawnWreck({.remainingTime = 0.5f, .ignoreTimescale = true});
    // An entity marked like this must end without an announcement, which is why the recorder holds
    // the unscaled wreck alone at the end.
    scaled->SetIsDestroyZoneEntity(true);

    GameTimeSystem::Stop();
    // One second is twice the 0.5 that both wrecks have left, but with game time stopped it counts
    // only for the one that ignores the timescale.
    Wait(1);
    EXPECT_TRUE(scaled->isEnabled());
    EXPECT_FALSE(unscaled->isEnabled());

    GameTimeSystem::Resume();
    Wait(1);
    EXPECT_FALSE(scaled->isEnabled());
    EXPECT_EQ(announced.values, std::vector{unscaled});
}

TEST_F(PresentationSystemsTest, SwitchingTheSystemSetEndsEveryTimedLifeInSilence) {
    Run<AutoDestroySystem>();
    const Ref<GameEntity> wreck = SpawnWreck({.remainingTime = 60});

    // No Wait follows, so the life must end during the dispatch itself; with 60 seconds left, the
    // clock cannot be what ended it.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_SWITCH_SYSTEM, "zone_systems");

    EXPECT_FALSE(wreck->isEnabled());
    EXPECT_TRUE(announced.values.empty());
}

TEST_F(PresentationSystemsTest, AFlashFadesAndGivesTheSpriteItsLookBack) {
    Run<Flasher2DSystem>();
    const Ref<GameEntity> entity = Spawn();
    const auto sprite = entity->viewObject()->GetScript<SpriteRenderer>();
    entity->AddFlasher2D({.initialMaterials = {0.1f}, .flashers = {sprite}, .lerpAmount = 0.9f, .lerpLength = 2});

    Wait(1);
    // The flash falls by 1 / lerpLength a second: 0.9 - 1/2 = 0.4. It would reach zero after 1.8
    // seconds, so at the second check it is over and the stored 0.1 is back exactly.
    EXPECT_NEAR(sprite->paint.flash, 0.4f, 0.001f);
    Wait(1);
    EXPECT_EQ(sprite->paint.flash, 0.1f);
    EXPECT_FALSE(entity->hasFlasher2D());
}

TEST_F(PresentationSystemsTest, MemoryIsSampledAgainOnlyWhenTheLastFiguresAreOld) {
    Time::SetWallClock(DateTime(2025, 6, 2, 12, 0, 0, DateTimeKind::Utc));
    PerformanceMonitorService& monitor = Run<PerformanceMonitorService>();
    const std::string atStart = monitor.GetPerformanceReportingAppMemory();
    // Allocated after the first reading and alive to the end of the test, these 64 MiB make a new
    // sample differ from the old one. Equal figures after 10 seconds thus mean a reused sample,
    // different ones after 16 a fresh one.
    const std::string ballast(64 << 20, 'x');

    Wait(10);
    EXPECT_EQ(monitor.GetPerformanceReportingAppMemory(), atStart);
    Wait(6);
    EXPECT_NE(monitor.GetPerformanceReportingAppMemory(), atStart);
}

using BackgroundSelectorTest = GameTest;

TEST_F(BackgroundSelectorTest, EachLevelReplacesTheBackgroundAndAZoneHasItInItsMiddle) {
    const auto load = [this](const std::string& levelId) {
        Get<BackgroundSelectorSystem>().Receive(Constants::EVENT_LOAD_LEVEL, levelId);
    };
    // Uneven spacing catches swapped axes. The middle is half the map's extent, 2 / 2 = 1 per cell
    // on x and -4 / 2 = -2 per cell on z, so 10 by 10 cells would give (10, 0, -20).
    Get<DataProviderSystem>().GetGameConfig()->cartGridSettings.cellSpacing = {2, 4};
    const IntVector2 cells = Get<TILED_DataProvider>().GetMapSize("zone_level_0_rev");

    load("zone_level_0_rev");
    EXPECT_EQ(Scene::Find("open_sea")->Position(), (Vector3{1.0f * cells.x, 0, -2.0f * cells.y}));
    load("island_level_0");
    EXPECT_EQ(Scene::Find("open_sea")->Position(), Vector3::Zero);
    EXPECT_FALSE(Scene::FindScript<SkirmishLevelViewPresenter>());

    // A skirmish's water is the same sea, marked as a battle's, and leaving it takes the mark away.
    load("skirmish_level_0");
    EXPECT_TRUE(Scene::FindScript<SkirmishLevelViewPresenter>());
    EXPECT_TRUE(Scene::Find("open_sea"));
    load("zone_level_0_rev");
    EXPECT_FALSE(Scene::FindScript<SkirmishLevelViewPresenter>());

    // A level without a background must still remove the one before it, here the zone's sea.
    Get<DataProviderSystem>().GetLevelDetailsData("island_level_0")->backgroundTemplate.clear();
    load("island_level_0");
    EXPECT_FALSE(Scene::Find("open_sea"));
}

}  // namespace

}  // namespace brinehold
