/*
 * Checks how land healers turn up over time, as dig spots on islands or as wrecks at sea, and the
 * limits on both. The healer counts down a timer in the save. When it runs out, it looks for a
 * place, writes the find into that level's saved record and raises the count of available healers.
 * The fixture meets the general conditions in advance, and each test then takes away or adds what
 * it is about. WreckMaps stands in for the map provider so that a test can decide where wrecks may
 * appear.
 */
#include "sea/tribes/LandHealerSystem.h"

#include <algorithm>
#include <map>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/grid/GridLayout.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/inject/Container.h"
#include "support/FactoryTest.h"
#include "support/platform/Frames.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_1_rev";
constexpr char HempHollow[] = "island_level_rev_0";
constexpr char WindpostField[] = "island_level_rev_1";

/// The shipped maps, with wreck spawners that a test lays on the land-healing zone.
class WreckMaps : public TILED_DataProvider {
public:
    // The real layer is read first and the test's cells are added to it, so levels without an
    // entry keep their shipped objects unchanged.
    LayerObjects GetLayerObjects(const std::string& levelId, const std::string& layer) override {
        LayerObjects objects = TILED_DataProvider::GetLayerObjects(levelId, layer);
        if (const auto found = spawners.find(levelId + "/" + layer); found != spawners.end()) {
            for (const Vector2 cell : found->second) {
                objects[Constants::ZONE_OBJECT_SHIPWRECK_SPAWNER_OBJECT_ID].push_back(
                    {{.objectId = Constants::ZONE_OBJECT_SHIPWRECK_SPAWNER_OBJECT_ID}, cell});
            }
        }
        return objects;
    }

    // Keyed by level id, a slash and the layer name, such as "zone_level_1_rev/ZoneObjects_0".
    // Each value lists grid cells.
    std::map<std::string, std::vector<Vector2>> spawners;
};

/// A player who has found a bloom bomb and sailed the land-healing zone, its first area open, ashore at home.
class LandHealerSystemTest : public FactoryTest {
protected:
    // The override goes in through the prepare step, so that the container already hands out
    // WreckMaps when the members below ask it for the provider.
    LandHealerSystemTest()
        : FactoryTest({.prepare = [] { Slot<Container>().Override<TILED_DataProvider>(MakeRef<WreckMaps>()); }}) {
        // Small round values replace the shipped ones, so the tests can name exact times: a delay
        // of 120 seconds and at most two healers waiting.
        config->landHealingZone = Zone;
        config->landHealerSpawnDelay = 120;
        config->landHealerMaxAvailable = 2;
        config->landHealerSpawnSpeedUpMultiplier = 2;
        progression->discoveredItems.push_back(Constants::OBJECT_ID_LAND_HEALER_0);
        progression->visitedZoneLevels.push_back(Zone);
        progression->zoneAreasUnlocked[Zone] = {"ZoneObjects_0"};
        healer.Initialize();
        StepFrames();
    }

    // The healer is a plain member that the test initialized itself, so the test also has to tear
    // it down.
    ~LandHealerSystemTest() override { healer.TearDown(); }

    // Counts the dig spots in the saved record. A level with no record yet has none, which gives 0
    // and no failure.
    int DigSpotsOn(const std::string& levelId) {
        const Ref<RuntimeLevelData> level = Get<RuntimeLevelDataService>().GetRuntimeLevelData(levelId);
        if (!level) {
            return 0;
        }
        return static_cast<int>(std::ranges::count_if(level->runtimeGridObjects, [](const auto& object) {
            return object->id == Constants::OBJECT_ID_GRID_DIG_LOOT_0;
        }));
    }

    /// Lets the timer run out and the system act once.
    void Due() {
        // Setting the time to zero makes the next Execute a due moment, without stepping through
        // 120 seconds of frames.
        save->landHealerSpawnRemainingTime = 0;
        healer.Execute();
    }

    Vector3 WorldOf(Vector2 cell) const {
        return GridLayout::WorldPosition(config->cartGridSettings, GridType::Cart, cell);
    }

    LandHealerSystem healer;
    // The cast is valid only because the constructor put a WreckMaps in the provider's place.
    WreckMaps& maps = static_cast<WreckMaps&>(Get<TILED_DataProvider>());
    const Ref<GameConfig> config = data.GetGameConfig();
    const Ref<RuntimeProgressionData> progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
};

TEST_F(LandHealerSystemTest, TheTimerRunsOnlyOnceABombIsKnownAndWhileTooFewWait) {
    EXPECT_EQ(save->landHealerSpawnRemainingTime, 120);
    EXPECT_EQ(save->availableLandHealers, 0);
    const float frame = 1.0f / FramesPerSecond;

    healer.Execute();
    EXPECT_NEAR(save->landHealerSpawnRemainingTime, 120 - frame, 1e-4);

    // A stored time above the delay is cut back to 120, and that frame takes nothing further off
    // it.
    save->landHealerSpawnRemainingTime = 500;
    healer.Execute();
    EXPECT_EQ(save->landHealerSpawnRemainingTime, 120) << "never above the delay";

    // Two waiting healers reach the maximum set in the fixture, so the timer holds still.
    save->availableLandHealers = 2;
    healer.Execute();
    EXPECT_EQ(save->landHealerSpawnRemainingTime, 120) << "enough lie waiting";

    save->availableLandHealers = 0;
    // The count is back at zero, so the missing discovery is now the only thing that holds the
    // timer.
    progression->discoveredItems.clear();
    healer.Execute();
    EXPECT_EQ(save->landHealerSpawnRemainingTime, 120) << "no bomb found yet";
}

TEST_F(LandHealerSystemTest, AHealerWashesUpOnAVisitedIslandOfAnOpenAreaThatIsNotWhereThePlayerIs) {
    // Windpost Field lies under a closed area, and the player stands on the other one.
    progression->visitedIslands = {WindpostField, save->currentLevelId};
    Due();
    EXPECT_EQ(save->availableLandHealers, 0);
    // A due moment without a suitable place leads to a short wait before the next try. The full
    // delay of 120 follows only a healer that was really placed.
    EXPECT_EQ(save->landHealerSpawnRemainingTime, LandHealerSystem::RetrySeconds);
    EXPECT_EQ(DigSpotsOn(WindpostField), 0);

    // Hemp Hollow is the first island here that is visited, in an open area and not the player's
    // own, so it has to be the one chosen.
    progression->visitedIslands.push_back(HempHollow);
    // The value starts as false, so that finding it true afterwards shows the healer switched the
    // notification on.
    Get<DataBindingService>().AddData(Constants::DATABINDING_SHOW_MAP_NOTIFICATION, false);
    Due();
    EXPECT_EQ(DigSpotsOn(HempHollow), 1);
    EXPECT_EQ(save->availableLandHealers, 1);
    EXPECT_EQ(save->landHealerSpawnRemainingTime, 120);
    EXPECT_TRUE(Get<DataBindingService>().GetData<bool>(Constants::DATABINDING_SHOW_MAP_NOTIFICATION)->Value());
}

TEST_F(LandHealerSystemTest, AWreckWashesUpOnlyAtAFreeSpawnerWhileThePlayerIsAwayFromThatSea) {
    // Two spawners are laid out, and the wreck with id 77 is saved on the one at (3, 4). That
    // leaves only (8, 2) free.
    maps.spawners[std::string(Zone) + "/ZoneObjects_0"] = {{3, 4}, {8, 2}};
    const auto zone = MakeRef<RuntimeLevelData>();
    zone->runtimeZoneObjects.push_back(MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{
        .id = Constants::ZONE_OBJECT_SHIPWRECK_OBJECT_ID, .uniqueId = 77, .worldPos = WorldOf({3, 4})}));
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, zone);

    // Nowhere ashore can take one, so each due moment gives a wreck or a short wait.
    for (int attempt = 0; attempt < 20 && save->availableLandHealers == 0; ++attempt) {
        Due();
    }
    ASSERT_EQ(save->availableLandHealers, 1);
    const Ref<RuntimeLevelData> saved = Get<RuntimeLevelDataService>().GetRuntimeLevelData(Zone);
    std::vector<Vector3> wrecks;
    for (const auto& object : saved->runtimeZoneObjects) {
        if (object->id == Constants::ZONE_OBJECT_SHIPWRECK_OBJECT_ID) {
            wrecks.push_back(object->worldPos);
        }
    }
    ASSERT_EQ(wrecks.size(), 2u);
    // The new wreck follows the old one in the record. Its position is compared by distance, which
    // allows for small rounding differences.
    EXPECT_LT(Vector3::Distance(wrecks.at(1), WorldOf({8, 2})), 0.01f);

    // With both spawners taken, nothing more comes ashore or at sea.
    for (int attempt = 0; attempt < 10; ++attempt) {
        Due();
    }
    EXPECT_EQ(save->availableLandHealers, 1);
}

TEST_F(LandHealerSystemTest, ArrivingAtALevelPutsOutItsBadge) {
    const Ref<RuntimeLevelData> level =
        Get<RuntimeLevelDataService>().GetRuntimeLevelData(Get<LevelPersistentSystem>(), HempHollow);
    level->notificationActive = true;
    // Execute is not called here. The healer has to react to the event itself, which it can
    // because the fixture has initialized it.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, HempHollow);
    EXPECT_FALSE(level->notificationActive);
}

TEST_F(LandHealerSystemTest, TheShuffleGivesEveryOrderAboutEquallyOften) {
    std::map<std::vector<int>, int> seen;
    // Three items have 6 orders, so 600 rounds give about 100 of each. The bound of 60 leaves room
    // for chance but catches a shuffle that clearly favours some orders.
    for (int round = 0; round < 600; ++round) {
        std::vector<int> list{1, 2, 3};
        LandHealerSystem::Shuffle(list);
        ++seen[list];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen) {
        EXPECT_GT(times, 60) << "each order comes about a sixth of the time";
    }
}

}  // namespace
}  // namespace brinehold
