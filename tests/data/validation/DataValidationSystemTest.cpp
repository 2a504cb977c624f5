/*
 * Checks how zone objects that the map places but the save has lost are put back, and how the
 * clouds of open areas are lifted. A test places objects in fake map layers, adds saved ones to
 * the zone and runs the validation, which compares the two by way of the zone tables. The fakes
 * replace the map, persistence and spawning services in the container, so the outcome can be read
 * from the zone's object list, the loader's record and the analytics events.
 */
#include "data/validation/DataValidationSystem.h"

#include <fmt/format.h>

#include "data/records/save/RuntimeLevelData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/core/Lists.h"
#include "platform/inject/Container.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ignores the level and looks the layer up by name alone. A layer in which nothing was placed is
// created empty by the lookup, so asking for it is no error.
struct FakeMaps : TILED_DataProvider {
    LayerObjects GetLayerObjects(const std::string&, const std::string& layer) override { return layers[layer]; }

    OrderedMap<std::string, LayerObjects> layers;
};

// Keeps just the id and the layer it was given, so a test can see which layer name the validation
// passed on.
struct FakePersistence : LevelPersistentSystem {
    Ref<RuntimeZoneObjectData> CreateRuntimeZoneObjectData(const std::pair<IntVector2, std::string>& objectData,
                                                           const std::string&,
                                                           const std::string& zoneLayerId) override {
        return MakeRef<RuntimeZoneObjectData>(
            RuntimeZoneObjectData{.id = objectData.second, .zoneLayerId = zoneLayerId});
    }
};

// Notes each spawn as text, such as "isle at 1,2", in the order of the calls, and expects every
// one to ask for the position to be calculated.
struct FakeLoader : ZoneLevelObjectsLoaderSystem {
    void TriggerSpawnInZoneCommand(const std::string& objectId, const std::string&, Vector2 position,
                                   bool calculatePosition, VariantMap) override {
        EXPECT_TRUE(calculatePosition);
        spawned.push_back(fmt::format("{} at {},{}", objectId, position.x, position.y));
    }

    std::vector<std::string> spawned;
};

class DataValidationSystemTest : public TablesTest {
protected:
    DataValidationSystemTest() {
        Slot<Container>().Override<TILED_DataProvider>(maps);
        Slot<Container>().Override<LevelPersistentSystem>(MakeRef<FakePersistence>());
        Slot<Container>().Override<ZoneLevelObjectsLoaderSystem>(loader);
        // Each layer stands for a different answer: bay is open, reef is never unlocked, and deep
        // is unlocked below but also asks for pirate level 1.
        GiveTable<ZoneMapDataRoot>("zone_map_unlock_root", R"([
            {"zoneLevelId": "sea", "layerId": "bay", "areaCloudId": "bay_fog"},
            {"zoneLevelId": "sea", "layerId": "reef", "areaCloudId": "reef_fog"},
            {"zoneLevelId": "sea", "layerId": "deep", "areaCloudId": "deep_fog", "pirateLevel": 1}])");
        // Only isle is plainly lasting. gull does not persist, and ambush persists but is
        // destroyed with its group.
        GiveTable<ZoneObjectsDataRoot>("zone_objects_data_root", R"([
            {"objectId": "isle", "persistInZone": true},
            {"objectId": "gull"},
            {"objectId": "ambush", "persistInZone": true, "destroyIfGroupEmpty": true}])");
        progression->zoneAreasUnlocked["sea"] = {"bay", "deep"};
    }

    // Placing the same id again in a layer adds another cell to it and does not replace the first.
    void Place(const std::string& layer, const std::string& objectId, Vector2 cell = {}) {
        maps->layers[layer][objectId].emplace_back(TILED_TilesetItemProperty{objectId}, cell);
    }

    void Save(const std::string& objectId, std::uint64_t uniqueId = 0) {
        zone->runtimeZoneObjects.push_back(MakeRef<RuntimeZoneObjectData>(RuntimeZoneObjectData{objectId, uniqueId}));
    }

    std::vector<std::string> SavedIds() const {
        return Lists::Select(zone->runtimeZoneObjects, [](const auto& object) { return object->id; });
    }

    // Members are built before the constructor's body runs, so the fakes exist by the time they
    // are handed to the container.
    const Ref<FakeMaps> maps = MakeRef<FakeMaps>();
    const Ref<FakeLoader> loader = MakeRef<FakeLoader>();
    const Ref<RuntimeLevelData> zone = MakeRef<RuntimeLevelData>();
    DataValidationSystem validation;
};

TEST_F(DataValidationSystemTest, RestoresAndSpawnsEveryPlacementOfALostObject) {
    Place("bay", "isle", {1, 2});
    Place("bay", "isle", {3, 4});
    // The flag asks for the restored objects to be spawned as well, and the last argument opens
    // the description in the error report.
    validation.PatchAndReportMissingZoneObjects("sea", zone, true, "(Save)");

    EXPECT_THAT(SavedIds(), ElementsAre("isle", "isle"));
    // The restored object carries this fixed name and not "bay", the layer in which it was placed.
    EXPECT_EQ(zone->runtimeZoneObjects.at(0)->zoneLayerId, "NO_ZONE_LAYER_ID");
    EXPECT_THAT(loader->spawned, ElementsAre("isle at 1,2", "isle at 3,4"));
    ASSERT_EQ(analytics->events.at("generic_error").size(), 1u);
    const AnalyticsParameters& error = analytics->events.at("generic_error").front();
    EXPECT_EQ(error.at("id"), "BH-1350");
    EXPECT_EQ(error.at("description"), "(Save) Missing Zone Object Data for Zone ID sea");
    EXPECT_EQ(error.at("payload"), R"(["isle","isle"])");
}

// gull and ambush fall out by their table rows, wreck_no_regen and skirmish_zone_point_1 by their
// ids. "uncharted" has no row either, yet it is restored, so a missing row alone does not rule an
// object out.
TEST_F(DataValidationSystemTest, RestoresOnlyLastingObjectsOfOpenAreas) {
    for (const char* objectId :
         {"gull", "ambush", "wreck_no_regen", "skirmish_zone_point_1", "isle", "isle", "uncharted"}) {
        Place("bay", objectId);
    }
    Place("reef", "locked_away");
    Place("deep", "too_early");
    // One saved isle is enough for both placements: the comparison goes by id and not by number,
    // so no second isle is added.
    Save("isle");
    validation.PatchAndReportMissingZoneObjects("sea", zone, false, "(Load)");

    EXPECT_THAT(SavedIds(), ElementsAre("isle", "uncharted"));
    EXPECT_THAT(loader->spawned, IsEmpty());
}

// Two bay_fog entries are saved and one call removes just the later, with unique id 2. reef_fog
// stays because reef is closed. The search for missing objects thus also changes the list it is
// given, even when it finds nothing missing.
TEST_F(DataValidationSystemTest, LiftsTheLastCloudOfEachOpenArea) {
    Save("bay_fog", 1);
    Save("reef_fog");
    Save("bay_fog", 2);
    EXPECT_THAT(validation.FindMissingZoneObjectsForZone("sea", zone->runtimeZoneObjects), IsEmpty());
    EXPECT_THAT(SavedIds(), ElementsAre("bay_fog", "reef_fog"));
    EXPECT_EQ(zone->runtimeZoneObjects.at(0)->uniqueId, 1u);
}

}  // namespace
}  // namespace brinehold
