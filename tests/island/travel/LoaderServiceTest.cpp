/*
 * Checks the trips into and out of a fort arena: what the arena is filled with, which level then
 * counts as the previous one and how the ship's health comes back. AddArena first adds an arena to
 * the tables and swaps in a map provider and a spawner that the tests control. The fixture sails
 * from the zone into that arena, and each test takes a different way out.
 */
#include "island/travel/LoaderService.h"

#include "commands/logic/IGameServices.h"
#include "data/records/battles/FortArenaData.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/device/Assets.h"
#include "platform/inject/Container.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

/// The shipped maps, and one arena.
class ArenaMaps : public TILED_DataProvider {
public:
    LayerObjects GetLayerObjects(const std::string& levelId, const std::string& layer) override {
        if (levelId != "arena_map") {
            return TILED_DataProvider::GetLayerObjects(levelId, layer);
        }
        if (layer == "Boundary") {
            return {{"reef", {{{}, {}}}}};
        }
        // Positions are matched against the two ships of the record, counted from 1: 2 gives brig,
        // while 3 and 0 name no ship and fall back to the configured spawn point id.
        return {{"spawn_point", {{{.position = 2}, {}}, {{.position = 3}, {}}, {{.position = 0}, {}}}},
                {"big_fort_site", {{{}, {}}}}};
    }
};

// Notes the object ids in the order of the calls and spawns nothing itself.
class NotedSpawns : public ZoneLevelObjectsLoaderSystem {
public:
    void TriggerSpawnInZoneCommand(const std::string& objectId, const std::string&, Vector2, bool,
                                   VariantMap) override {
        objectIds.push_back(objectId);
    }

    std::vector<std::string> objectIds;
};

// Puts the row first in the table's array, with a comma unless the closing bracket follows the
// opening one directly: [] becomes [row] and [a] becomes [row,a]. The text must contain an opening
// bracket, and an empty array must have no space inside it.
void AddRow(const std::string& table, const std::string& row) {
    const std::string address = "Data/" + table + ".json";
    std::string text = Assets::Read(address);
    const std::size_t start = text.find('[') + 1;
    Assets::Add(address, text.insert(start, text.at(start) == ']' ? row : row + ","));
}

void AddArena() {
    Slot<Container>().Override<TILED_DataProvider>(MakeRef<ArenaMaps>());
    Slot<Container>().Override<ZoneLevelObjectsLoaderSystem>(MakeRef<NotedSpawns>());
    AddRow("level_details_data", R"({"id": "arena_map", "isArena": true})");
    AddRow("fort_arenas_data",
           R"({"id": "island_level_rev_0", "tiledArena": "arena_map", "fortId": "keep", "ships": ["sloop", "brig"]})");
}

/// The player has sailed into the arena and been all but sunk there.
class LoaderServiceTest : public IslandTest {
protected:
    LoaderServiceTest() : IslandTest({.prepare = AddArena}) {
        GoTo(Zone);
        Spawns().clear();
        // PreviousHp is set before the arena loads and CurrentHp is dropped after it, so a ship
        // that leaves with about 50 has got its health back from PreviousHp.
        ShipData()->PreviousHp = 50;
        trips.LoadFortArena("island_level_rev_0");
        WaitForLevel("arena_map");
        ShipData()->CurrentHp = 1;
    }

    void WaitForLevel(const std::string& levelId) {
        player.WaitUntil(levelId, [&] { return PlayerData()->currentLevelId == levelId; });
    }

    std::vector<std::string>& Spawns() {
        // The cast holds because AddArena put a NotedSpawns in the place of this system.
        return static_cast<NotedSpawns&>(Get<ZoneLevelObjectsLoaderSystem>()).objectIds;
    }

    ILoaderService& trips = Get<IGameServices>().LoaderService();
};

TEST_F(LoaderServiceTest, TheArenaIsMannedFromItsRecordAndLeavesNoTrace) {
    const std::string start = Config()->arenaSpawnPointId;
    // The zone that the ship left has its objects put back into its record on the way; the arena's come last.
    ASSERT_GE(Spawns().size(), 5u);
    const std::vector<std::string> arena(Spawns().end() - 5, Spawns().end());
    EXPECT_THAT(arena, testing::ElementsAre("brig", start, start, "keep", "reef"));

    trips.LoadZoneFromFortArena(Zone, PlayerData()->currentIslandLevelId);
    WaitForLevel(Zone);
    EXPECT_EQ(PlayerData()->previousLevelId, Zone);
    EXPECT_EQ(PlayerData()->previousIslandLevelId, Zone);
    EXPECT_NEAR(ShipData()->CurrentHp, 50, 1);
    EXPECT_FALSE(Get<RuntimeLevelDataService>().GetRuntimeLevelData("arena_map"));
}

TEST_F(LoaderServiceTest, TheLoserMayGoHome) {
    trips.LoadCampFromFortArena();
    WaitForLevel("camp_island_level");
    EXPECT_EQ(PlayerData()->previousLevelId, Zone);
    EXPECT_NEAR(ShipData()->CurrentHp, 50, 1);
}

TEST_F(LoaderServiceTest, TheWinnerLandsOnTheIsland) {
    trips.LoadGridLevel("island_level_rev_0");
    WaitForLevel("island_level_rev_0");
    // Landing keeps the arena as the previous level, whereas the trips to the zone and to the camp
    // name the zone.
    EXPECT_EQ(PlayerData()->previousLevelId, "arena_map");
    EXPECT_NEAR(ShipData()->CurrentHp, 50, 1);
}

}  // namespace
}  // namespace brinehold
