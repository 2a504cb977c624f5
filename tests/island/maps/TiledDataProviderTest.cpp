/*
 * Feeds small hand-written maps to the provider and checks what it reads from them cell by cell.
 * Each test replaces the level's JSON and the two tilesets it names, then asks for objects, clouds
 * or layers. Stray tiles are expected in the reports, while a damaged map has to throw an error
 * that names the fault.
 */
#include "island/maps/TILED_DataProvider.h"
#include "platform/device/Assets.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char Level[] = "island_level_rev_0";

class TiledDataProviderTest : public GameTest {
protected:
    /// Three by two tiles. The gids 1 and 2 are ground, and 101 and 102 objects.
    void GiveMap(const std::string& layers) {
        // The keys are local to their tileset and are added to its firstgid, so "1" is gid 1 + 1 =
        // 2 here and 101 + 1 = 102 in the other.
        Assets::Add("maps/low.json", R"({"tileproperties": {"0": {"objectId": "grid"}, "1": {"objectId": "shop"}}})");
        Assets::Add("maps/high.json",
                    R"({"tileproperties": {"0": {"objectId": "log", "level": 2}, "1": {"objectId": "fog"}}})");
        Assets::Add("maps/island_level_rev_0.json", R"({"width": 3, "height": 2, "tilesets": [
            {"firstgid": 1, "source": "low.json"}, {"firstgid": 101, "source": "high.json"}], "layers": [)" +
                                                        layers + "]}");
        // Every call reuses the same file names, so a map parsed earlier would otherwise stand in
        // for the new text.
        maps.ClearTileMapCache();
    }

    TILED_DataProvider& maps = Get<TILED_DataProvider>();
};

TEST_F(TiledDataProviderTest, ReadsLayersByCellThroughTheirTilesets) {
    GiveMap(R"({"name": "Tiles", "data": [1, 2, 0, 1, 1, 1]}, {"name": "Objects", "data": [0, 101, 0, 0, 0, 101]},
               {"name": "Objects", "data": [102, 0, 0, 0, 0, 0]}, {"name": "Clouds", "data": [0, 0, 0, 0, 0, 102]})");

    // Six cells give five ids, because gid 0 is an empty cell.
    EXPECT_THAT(maps.GetObjectIdsForLevel(Level), ElementsAre("grid", "shop", "grid", "grid", "grid"));
    const Ref<TiledLevelData> level = maps.GetGridObjects(Level);
    // Cells run row by row, three to a row, so index 5 is column 2 of row 1. The second "Objects"
    // layer has a tile at (0, 0), which must not show up here.
    EXPECT_THAT(level->objectDictionary.Keys(), ElementsAre(IntVector2(1, 0), IntVector2(2, 1)));
    EXPECT_EQ(level->objectDictionary.at({2, 1}).level, 2);
    EXPECT_TRUE(level->deadLandDictionary.empty());
    // The log at (1, 0) has no cloud over it and still gets an entry, an empty one.
    EXPECT_THAT(maps.GetCloudsByPosition(Level, "log").Values(), ElementsAre(ElementsAre(), ElementsAre("fog")));
    EXPECT_EQ(maps.GetLayerObjects(Level, "Objects").at("log").back().second, Vector2(2, 1));
    EXPECT_EQ(maps.TILED_GetObjectPositionInLayers(Level, "fog", {"Nowhere", "Objects", "Clouds"}), IntVector2(2, 1));
    EXPECT_FALSE(maps.GetGridObjects("no_such_level"));
}

TEST_F(TiledDataProviderTest, ATileThatStandsForNothingIsReportedAndPassedOver) {
    // Gid 100 lies below the second tileset's 101, so it falls to the first as local tile 100 - 1
    // = 99, which has no properties.
    GiveMap(R"({"name": "Objects", "data": [100, 101, 0, 0, 0, 0]})");

    EXPECT_EQ(maps.GetGridObjects(Level)->objectDictionary.size(), 1u);
    reports.Take("maps/low on Level: island_level_rev_0 (gid: 100 - first offset: 1 = 99)");
}

TEST_F(TiledDataProviderTest, ADamagedMapSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "Objects", "data": [0, 0)", "maps/island_level_rev_0.json"},
        {R"({"name": "Objects", "data": [0, 0]})", "the layer Objects has 2 tiles, but the map is 3 x 2"},
        {R"({"name": "Objects", "data": [-7, 0, 0, 0, 0, 0]})", "the tile -7, which is in none of its tilesets"},
        {"", "Could not find layer in the map maps/island_level_rev_0 with name Objects"},
    };
    for (const auto& [layers, message] : cases) {
        GiveMap(layers);
        EXPECT_THAT([&] { maps.GetGridObjects(Level); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace brinehold
