/*
 * Checks the life of a tribe's convoy: how it is sent from one island to another, moves as time
 * passes, and invades its goal or is dropped. The convoy is a record among the zone's runtime
 * objects, while the save lists the active tribes, the targeted islands and the invaded ones.
 * SpawnTribe and UpdateZoneMapTribes must keep the two in step, so the tests look at both. The
 * fixture builds the zone record by hand, and Store has to hand it over before the system is
 * called. Results are then read from that same record.
 */
#include "sea/tribes/TribesSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/time/TimeService.h"
#include "data/records/AllTables.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "support/EventRecorder.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// The islands of the shipped world, with the player ashore and tribes at large in the first zone.
class TribesSystemTest : public FactoryTest {
protected:
    TribesSystemTest() {
        AddTemplate("buoy", "<seaObject/>");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data",
                                     R"([{"objectId": "war_canoes", "typeId": "skirmish_tribe", "template": "buoy"}])");
        // The fort and the skirmish each have a single weighted entry, so the draw can have only
        // one result and the tests can name it.
        AddRows<TribesDataRoot>("tribes_data", R"([{"id": "harpooners", "zoneObjectId": "war_canoes",
            "convoyDuration": 600, "fortsWeighted": [{"Key": "harpoon_fort", "Value": 1}],
            "skirmishesWeighted": [{"Key": "harpoon_raid", "Value": 1}], "convoyTutorialId": "convoy_seen",
            "fortTutorialId": "fort_seen"}])");
        // The area "bay" is required here, unlocked in the player's progress below, and is also
        // the layer that Island gives to its records.
        config->tribesZoneAreaUnlock = "bay";
        config->tribesPirateLevelUnlock = 0;
        // Off for most tests, so that sending a convoy does not also change the island it leaves.
        // The last test turns it on.
        config->tribesInvasionOriginIslandConvertsIntoFort = false;
        config->tribesMaxAmountSpawned = 2;
        config->tribesSpawningDelay = 300;
        config->tribesIslandInvadedReputationPoints = 25;
        config->tribesMaxPercentageOfIslandsInvaded = 10;
        config->tribesAmountIslandToSelectDestination = 2;
        config->tribesInvasionOriginOffset = 2;
        progression->zoneAreasUnlocked[Zone] = {"bay"};
        save->currentZoneLevelId = Zone;
    }

    // Adds an island to the local zone record. Ids count up from 1000, so islands and convoys in
    // one test never share one.
    void Island(const std::string& zoneObjectId, Vector3 position) {
        zone->runtimeZoneObjects.push_back(MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{
            .id = zoneObjectId, .uniqueId = ++lastId, .zoneLayerId = "bay", .worldPos = position}));
    }

    // Builds a convoy on its way from x = 0 to x = 100. The remaining time is what was left at the
    // last update, so Convoy(600, 300) is halfway through its 600 seconds now. The save is filled
    // to match, so that an arrival or a loss has entries to clear.
    Ref<RuntimeZoneObjectData> Convoy(float remaining, double secondsSinceUpdate) {
        const auto convoy = MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{
            .id = "war_canoes",
            .uniqueId = ++lastId,
            .tribeId = "harpooners",
            .tribeTotalTime = 600,
            .tribeLastTimeUpdated = Get<TimeService>().GetServerTime().AddSeconds(-secondsSinceUpdate),
            .tribeRemainingTime = remaining,
            .tribeOriginPosition = {0, 0, 0},
            .tribeDestinationPosition = {100, 0, 0},
            .tribeDestinationIslandZoneId = "island_rev_0"});
        zone->runtimeZoneObjects.push_back(convoy);
        save->activeTribes = {"harpooners"};
        save->tribesTargetedIslands = {"island_level_rev_0"};
        // The second entry has nothing to do with the convoy and must survive when the first is
        // removed.
        save->tribesConvoyInvasionTutorialsPendingTriggerData = {{"convoy_seen", "war_canoes"}, {"other", "x"}};
        return convoy;
    }

    void Store() { Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, zone); }

    TribesSystem& tribes = Get<TribesSystem>();
    const Ref<GameConfig> config = data.GetGameConfig();
    const Ref<RuntimeProgressionData> progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    const Ref<RuntimeLevelData> zone = MakeRef<RuntimeLevelData>();
    std::uint64_t lastId = 1000;
};

TEST_F(TribesSystemTest, AConvoySailsTheStraightLineAndStopsShortOfBothEnds) {
    const auto expectNear = [](Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4);
        EXPECT_NEAR(actual.y, expected.y, 1e-4);
        EXPECT_NEAR(actual.z, expected.z, 1e-4);
    };
    expectNear(TribesSystem::CalculateTribePosition({0, 2, 0}, {30, 2, -40}, 0.5f), {15, 2, -20});
    // The two points are 50 apart, so an offset of 5 is a tenth of the way: (3, 0, -4) from the
    // start.
    expectNear(TribesSystem::CalculateTribeOriginPosition({0, 0, 0}, {30, 0, -40}, 5), {3, 0, -4});
    // The step here is (-30, 0, 40), again 50 long. Going back a tenth of it from the destination
    // gives (-17, 1, 46).
    expectNear(TribesSystem::CalculateTribeDestinationPosition({10, 1, 10}, {-20, 1, 50}, 5), {-17, 1, 46});
}

TEST_F(TribesSystemTest, AConvoyOnTheWayMovesAlongAndOneThatArrivedAwayInvadesHoweverLongAgo) {
    Island("island_rev_0", {100, 0, 0});
    const Ref<RuntimeZoneObjectData> sailing = Convoy(600, 300);
    Store();
    tribes.UpdateZoneMapTribes(false, -1);
    // Half of the 600 seconds have passed, so the convoy is halfway to x = 100.
    EXPECT_NEAR(sailing->worldPos.x, 50, 0.01);
    EXPECT_EQ(save->activeTribes.size(), 1u);

    // Fewer points than the 25 an invasion costs: the total stops at 0, yet the event still
    // reports the full 25.
    progression->reputationPoints = 10;
    // Ten million seconds is far beyond the 600 of the journey, and it still has to count as one
    // ordinary arrival.
    sailing->tribeLastTimeUpdated = Get<TimeService>().GetServerTime().AddSeconds(-1e7);
    EventRecorder<int> lost{Constants::EVENT_ON_REPUTATION_LOST};
    EventRecorder<std::pair<std::string, std::string>> invaded{Constants::EVENT_ON_TRIBE_INVADES_ISLAND};
    tribes.UpdateZoneMapTribes(false, -1);

    EXPECT_EQ(progression->reputationPoints, 0);
    EXPECT_THAT(lost.values, testing::ElementsAre(25));
    ASSERT_EQ(invaded.values.size(), 1u);
    EXPECT_EQ(invaded.values.at(0), std::make_pair(std::string("island_level_rev_0"), std::string("harpoon_fort")));
    EXPECT_EQ(save->tribesInvadedIslands.at("island_level_rev_0").first, "harpooners");
    EXPECT_TRUE(save->activeTribes.empty() && save->tribesTargetedIslands.empty());
    // The convoy's own entry is gone and one for the fort is added at the end. It names the island
    // by its zone object id, while the invasion itself is stored under the level id.
    const std::vector<std::pair<std::string, std::string>> pending{{"other", "x"}, {"fort_seen", "island_rev_0"}};
    EXPECT_EQ(save->tribesConvoyInvasionTutorialsPendingTriggerData, pending);
    EXPECT_EQ(save->tribesSpawnRemainingTime, 300);
    // The convoy's record is removed, and only the island is left.
    EXPECT_EQ(zone->runtimeZoneObjects.size(), 1u);
}

TEST_F(TribesSystemTest, AConvoyThatArrivesWhileItsZoneIsLoadedLeavesNoLiveShipToInvadeAgain) {
    Island("island_rev_0", {100, 0, 0});
    // Ten seconds were left a minute ago, so the convoy is already past its arrival.
    const Ref<RuntimeZoneObjectData> convoy = Convoy(10, 60);
    Store();
    const Ref<GameEntity> live = factory.CreateZoneObject("war_canoes", Zone, "bay", {}, true);
    // The shared unique id is what ties the live ship to the saved convoy.
    live->SetUniqueId(convoy->uniqueId);

    tribes.UpdateZoneMapTribes(false, -1);

    // An entity without object data is no longer a working ship, so it cannot arrive a second
    // time.
    EXPECT_FALSE(live->hasObjectData());
    EXPECT_TRUE(save->tribesInvadedIslands.contains("island_level_rev_0"));
}

TEST_F(TribesSystemTest, AConvoyWhoseDestinationVanishedIsDroppedAndTheNoticeGoesWhenNothingIsPending) {
    // With 99 seconds still to go, the convoy has not arrived. What ends it is that its
    // destination, "island_rev_0", is never added to the zone.
    Convoy(100, 1);
    Island("island_rev_1", {5, 0, 5});
    Store();
    // The unrelated entry is left out this time, so removing the convoy's own empties the list and
    // the icon has to go out.
    save->tribesConvoyInvasionTutorialsPendingTriggerData = {{"convoy_seen", "war_canoes"}};
    save->showTribeConvoyInvasionNotificationIcon = true;

    tribes.UpdateZoneMapTribes(false, -1);

    EXPECT_EQ(reports.Take("Update Tribes: Runtime zone destination island is missing."), 1);
    EXPECT_TRUE(save->activeTribes.empty());
    EXPECT_FALSE(save->showTribeConvoyInvasionNotificationIcon);
    EXPECT_FALSE(save->tribesInvadedIslands.contains("island_level_rev_0"));
}

TEST_F(TribesSystemTest, ANewConvoyNeverHeadsForTheNearestIslandWhenThereIsChoice) {
    // The origin is drawn at random; whichever it is, no two islands lie at the same distance from it.
    Island("island_rev_0", {0, 0, 0});
    // The nearest neighbour is clear for each possible origin. From x = 10, for example, it is the
    // island at 0, 10 away, with the one at 25 next at 15.
    Island("island_rev_1", {10, 0, 0});
    Island("island_rev_2", {25, 0, 0});
    Island("island_rev_10", {45, 0, 0});
    Island("island_rev_13", {80, 0, 0});
    Store();
    // The shipped tribes count as just sent, so that this test's own is the one to sail.
    std::vector<std::string> shippedTribes;
    for (const Ref<TribeData>& tribe : Get<DatabaseService>().GetTyped<Ref<TribesDataRoot>>("tribes_data_root")->root) {
        if (tribe->id != "harpooners") {
            shippedTribes.push_back(tribe->id);
        }
    }
    // Origin and destination are drawn by chance, so one attempt would prove little. Each round
    // clears what the last one left in the save and sets the timer to zero.
    for (int attempt = 0; attempt < 12; ++attempt) {
        save->tribesTargetedIslands.clear();
        save->tribesInvadedIslands = {};
        save->activeTribes.clear();
        save->previousTribes = shippedTribes;
        save->tribesSpawnRemainingTime = 0;
        tribes.SpawnTribe();
        // The newest record is the last in the list, and the tribe id checked next confirms that
        // it is a convoy and not an island.
        const Ref<RuntimeZoneObjectData> convoy = zone->runtimeZoneObjects.back();
        ASSERT_EQ(convoy->tribeId, "harpooners");
        // Finds an island by its zone object id. An unknown id gives the zero vector.
        const auto positionOf = [&](const std::string& id) {
            for (const auto& record : zone->runtimeZoneObjects) {
                if (record->id == id) {
                    return Vector3(record->worldPos);
                }
            }
            return Vector3{};
        };
        const Vector3 origin = positionOf(convoy->tribeOriginIslandZoneId);
        // Distances are measured between the islands themselves, not from the convoy's shifted
        // ends. The x axis is enough because the islands lie along it.
        const float travelled = std::fabs(positionOf(convoy->tribeDestinationIslandZoneId).x - origin.x);
        float nearest = 1e9f;
        for (const auto& record : zone->runtimeZoneObjects) {
            // Convoys carry a tribe id and islands do not, so this leaves the other islands and
            // skips the origin.
            if (record->tribeId.empty() && record->id != convoy->tribeOriginIslandZoneId) {
                nearest = std::min(nearest, std::fabs(record->worldPos.x - origin.x));
            }
        }
        EXPECT_GT(travelled, nearest);
        EXPECT_EQ(save->tribesTargetedIslands.size(), 1u);
        // Without this the next round would begin with an old convoy still in the zone.
        std::erase(zone->runtimeZoneObjects, convoy);
    }
    EXPECT_EQ(save->tribesSpawnRemainingTime, 300);
}

TEST_F(TribesSystemTest, WithNowhereToGoNoConvoyStartsAndTheOriginIsNotTaken) {
    // Conversion is turned on so that an origin taken too early would show up as a second invaded
    // island.
    config->tribesInvasionOriginIslandConvertsIntoFort = true;
    Island("island_rev_0", {0, 0, 0});
    Island("island_rev_1", {10, 0, 0});
    Store();
    // One of the two islands is already taken, so the other has no free island to sail to.
    save->tribesInvadedIslands["island_level_rev_1"] = {"harpooners", "harpoon_fort"};

    tribes.SpawnTribe();

    EXPECT_EQ(save->tribesInvadedIslands.size(), 1u);
    EXPECT_TRUE(save->activeTribes.empty());
    // A failed attempt still starts the full delay again.
    EXPECT_EQ(save->tribesSpawnRemainingTime, 300);
    EXPECT_EQ(zone->runtimeZoneObjects.size(), 2u);
}

}  // namespace
}  // namespace brinehold
