/*
 * Builds a small set of conquest tables and a save, then checks where a conquest leaves its mark:
 * the registry's list of groups, the live entities and the stored record of a zone. The fixture
 * writes its rows before it initializes the system, since that is when the groups are read and the
 * bad ones reported. A conquest starts either from a level-up event given to Receive or directly
 * through SignalConquest. System and registry are shared services, so a test that swaps the saved
 * groups has to call Restart to have them read again.
 */
#include "sea/zones/ConquestSystem.h"

#include "data/records/AllTables.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// A zone whose bay holds a pirate camp that gives in at pirate level 3.
class ConquestSystemTest : public FactoryTest {
protected:
    ConquestSystemTest() {
        AddTemplate("buoy", "<seaObject/>");
        // The camp starts with two crates and has room for four, which is why a refilled camp
        // holds exactly two. The ruin names no crate to spawn.
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "camp", "template": "buoy", "persistInZone": true, "groupSpawnerType": "Single",
             "singleGroupObjectId": "crate", "groupInitSize": 2, "groupMaxSize": 4},
            {"objectId": "ruin", "template": "buoy", "persistInZone": true, "groupSpawnerType": "Array",
             "groupMaxSize": 4},
            {"objectId": "crate", "template": "buoy", "persistInZone": true}])");
        // The first two groups both claim "camp" at level 3 and differ in their layer, so the
        // layer alone decides which camp is taken. " 4" still counts as a number despite its
        // space. With "wordy" and "odd" dropped, three level groups and one command group remain.
        AddRows<ConquestDataRoot>("conquest_data", R"([
            {"groupId": "bay_camps", "triggerType": "ReachedPirateLevel", "triggerValue": "3",
             "layersInGroup": ["bay"], "conquerableObjects": ["camp", "ruin", "crate"]},
            {"groupId": "deep_camps", "triggerType": "ReachedPirateLevel", "triggerValue": "3",
             "layersInGroup": ["deep"], "conquerableObjects": ["camp"]},
            {"groupId": "padded", "triggerType": "ReachedPirateLevel", "triggerValue": " 4",
             "layersInGroup": ["reef"], "conquerableObjects": ["camp"]},
            {"groupId": "wordy", "triggerType": "ReachedPirateLevel", "triggerValue": "three"},
            {"groupId": "odd", "triggerType": "Sometime"},
            {"groupId": "by_order", "triggerType": "Command"}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
        // Comes last, because Initialize needs the rows and the current level above.
        Restart();
    }

    /// What a log-out or a download does to the system. Its reports on the bad groups are noted.
    void Restart() {
        // The constructor comes through here too, so each test begins with a system set up from
        // this fixture's rows.
        conquest.TearDown();
        conquest.Initialize();
        badTypes = reports.Take("ConquestData with id \"odd\" has invalid trigger type \"Sometime\".");
        badValues = reports.Take("TriggerValue for ConquestData with id \"wordy\"  is three; it must be an int.");
    }

    // The layer matters as much as the id: a conquest takes an object only where both belong to
    // its group.
    Ref<GameEntity> Make(const std::string& id, const std::string& layer) {
        return factory.CreateZoneObject(id, Zone, layer, {}, true);
    }

    int badTypes = 0;
    int badValues = 0;
    ConquestSystem& conquest = Get<ConquestSystem>();
    RuntimeConquestDataService& registry = Get<RuntimeConquestDataService>();
};

TEST_F(ConquestSystemTest, GroupsWithABadTriggerAreReportedAndLeftOut) {
    EXPECT_EQ(badTypes, 1);
    EXPECT_EQ(badValues, 1);
    EXPECT_EQ(conquest.ConquestTriggeredByLevelUp().size(), 3u);
    EXPECT_EQ(conquest.ConquestTriggeredByCommand().size(), 1u);
}

// Three events leave one entry in the list. The repeated 3 does not add "deep_camps", which waits
// for the same level, nor does the 4 add "padded".
TEST_F(ConquestSystemTest, ALevelUpConquersTheFirstGroupThatNamesItOnceAndForGood) {
    const Ref<GameEntity> camp = Make("camp", "bay");
    const Ref<GameEntity> crew = Make("crate", "bay");
    // The spawner knows its crew by unique id only, so this link is what makes the crate part of
    // the camp.
    camp->groupSpawner().AddInGroup(crew->uniqueId());
    const Ref<GameEntity> ruin = Make("ruin", "bay");
    const Ref<GameEntity> deepCamp = Make("camp", "deep");

    conquest.Receive("pirate_level_up", 3);
    conquest.Receive("pirate_level_up", 3);
    conquest.Receive("pirate_level_up", 4);

    EXPECT_THAT(registry.GetRuntimeConquestData()->conqueredConquestGroups, testing::ElementsAre("bay_camps"));
    EXPECT_TRUE(camp->isConquered());
    // Although "crate" is itself among the group's conquerable objects, a crew member is removed,
    // not turned.
    EXPECT_FALSE(crew->hasObjectData());
    // The camp's crew comes back as friends: the layer is conquered now.
    ASSERT_EQ(camp->groupSpawner().containedUniqueIds.size(), 2u);
    const Ref<GameEntity> newcomer =
        Get<SceneSystem>().GetEntityWithUniqueId(camp->groupSpawner().containedUniqueIds.at(0));
    EXPECT_TRUE(newcomer->isConquered());
    // Unlike the camp, a conquered ruin also loses its zone object component.
    EXPECT_TRUE(ruin->isConquered() && !ruin->hasZoneObject());
    EXPECT_FALSE(deepCamp->isConquered());
}

TEST_F(ConquestSystemTest, TheZonesRecordMarksItsConqueredObjectsAndDropsTheirCrews) {
    const auto zone = MakeRef<RuntimeLevelData>();
    const auto add = [&](RuntimeZoneObjectData record) {
        zone->runtimeZoneObjects.push_back(MakeRef<RuntimeZoneObjectData>(std::move(record)));
    };
    add({.id = "camp", .uniqueId = 1, .zoneLayerId = "bay", .groupContainedUniqueIds = {{2, 3}}});
    add({.id = "crate", .uniqueId = 2, .zoneLayerId = "bay"});
    add({.id = "crate", .uniqueId = 3, .zoneLayerId = "bay"});
    add({.id = "camp", .uniqueId = 4, .zoneLayerId = "deep"});
    // The checks below read through the same reference, so the conquest has to edit the stored
    // record in place.
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(Zone, zone);
    // With the ship at an island, the conquest has to reach the zone through its record, not
    // through live entities.
    save->currentLevelId = "island_level_0";

    conquest.SignalConquest(data.GetConquestDataForId("bay_camps"));

    // Four records went in. Crates 2 and 3 belonged to camp 1 and are gone, so camp 1 stays at
    // index 0 and camp 4, in the other layer, moves up to index 1.
    ASSERT_EQ(zone->runtimeZoneObjects.size(), 2u);
    EXPECT_TRUE(zone->runtimeZoneObjects.at(0)->isConquered);
    EXPECT_FALSE(zone->runtimeZoneObjects.at(1)->isConquered);
}

TEST_F(ConquestSystemTest, AnotherProgressStartsWithoutTheLastOnesConqueredLayers) {
    conquest.SignalConquest(data.GetConquestDataForId("bay_camps"));
    EXPECT_TRUE(registry.IsZoneLayerConquered("bay"));

    // Replacing the list plays the part of loading another save. Restart then works out the
    // conquered layers from it: "bay" must be forgotten and "deep" known, though no conquest of
    // "deep" was ever signalled here.
    registry.GetRuntimeConquestData()->conqueredConquestGroups = {"deep_camps"};
    Restart();

    EXPECT_FALSE(registry.IsZoneLayerConquered("bay"));
    EXPECT_TRUE(registry.IsZoneLayerConquered("deep"));
}

TEST_F(ConquestSystemTest, AConquestShownOnTheMapIsNotedOnce) {
    conquest.MarkZoneConquestAsViewed("bay");
    conquest.MarkZoneConquestAsViewed("bay");
    EXPECT_TRUE(conquest.IsZoneConquestMarkedAsViewed("bay"));
    EXPECT_FALSE(conquest.IsZoneConquestMarkedAsViewed("deep"));
    EXPECT_THAT(Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->viewedConquests,
                testing::ElementsAre("bay"));
}

}  // namespace
}  // namespace brinehold
