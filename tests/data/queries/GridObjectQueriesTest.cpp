/*
 * Checks the queries over grid objects, off-grid ship parts and item types. The four grid object
 * tables are searched as one list, and the order value queries break a number down into objects of
 * one type, from the largest to the smallest. What an object is worth comes from its level, or
 * from its capacity when it is a container. The ship part test also creates an entity in the
 * shared game context, because the part in force depends on entities as well as tables.
 */
#include "data/records/AllTables.h"
#include "entities/Contexts.h"
#include "entities/components/ObjectComponents.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Adds one set of object chains that the order value tests share; tests that need other rows load
// their own.
class GridObjectQueriesTest : public TablesTest {
protected:
    // "wood" has levels 0 to 2 without a gap, while "hemp" lacks levels 0 and 2. In "gold" the
    // level 1 row has no containerStorage, between two containers that have it. Expected results
    // below depend on these gaps, so a row added here can change them.
    void GiveChains() {
        GiveGridObjects(R"([
            {"objectId": "twig", "typeId": "wood"},
            {"objectId": "log", "typeId": "wood", "level": 1},
            {"objectId": "plank", "typeId": "wood", "level": 2},
            {"objectId": "rope", "typeId": "hemp", "level": 1},
            {"objectId": "hawser", "typeId": "hemp", "level": 3},
            {"objectId": "purse", "typeId": "gold", "containerStorage": 10},
            {"objectId": "torn_sack", "typeId": "gold", "level": 1},
            {"objectId": "coffer", "typeId": "gold", "level": 2, "containerStorage": 50},
            {"objectId": "pouch", "typeId": "gems", "containerStorage": 5}])");
    }
};

// Rows are joined without removing duplicates: two from the first table and two from the second
// give 4, including the second "log" and the row without an id. Lookups by id and by type and
// level both return the earlier "log".
TEST_F(GridObjectQueriesTest, TheFourTablesActAsOneInWhichTheEarlierRowWins) {
    GiveGridObjects(R"([{"objectId": "log", "typeId": "wood", "icon": "first"}, {"icon": "nameless"}])");
    GiveTable<GridObjectDataRoot>("ship_grid_objects_data_root",
                                  R"([{"objectId": "log", "typeId": "wood"}, {"objectId": "sloop"}])");

    EXPECT_EQ(data->CombinedGridObjectData().size(), 4u);
    EXPECT_EQ(data->GetGridObjectData("log")->icon, "first");
    EXPECT_EQ(data->GetGridObjectDataWithTypeAndLevel("wood", 0)->icon, "first");
    EXPECT_TRUE(data->GetGridObjectData("sloop"));
    EXPECT_FALSE(data->GetGridObjectData("Log"));
    EXPECT_FALSE(data->GetGridObjectData(""));
    EXPECT_FALSE(data->GetGridObjectDataWithTypeAndLevel("", 0));

    // Replacing the tables must also refresh whatever index the earlier lookups built, or the icon
    // would still read "first".
    GiveGridObjects(R"([{"objectId": "log", "icon": "reloaded"}])");
    EXPECT_EQ(data->GetGridObjectData("log")->icon, "reloaded");
}

TEST_F(GridObjectQueriesTest, AllFourTablesMustBeLoaded) {
    GiveTable<GridObjectDataRoot>("resource_grid_objects_data_root", R"([{"objectId": "log"}])");
    EXPECT_THROW(data->GetGridObjectData("log"), ContentError);
    // The repeated call is the point: after a failed first attempt the next one must fail as well,
    // instead of answering from what was gathered before the error.
    EXPECT_THROW(data->GetGridObjectData("log"), ContentError) << "a half-built index was kept";
}

// The held object's id is resolved to its own row to learn its type. "empty" holds nothing and
// "haunted" names an object without a row; both are passed over and the search goes on to
// "woodshed".
TEST_F(GridObjectQueriesTest, FindsAHolderByTheTypeOfWhatItHolds) {
    GiveGridObjects(R"([
        {"objectId": "log", "typeId": "wood"},
        {"objectId": "empty", "typeId": "store"},
        {"objectId": "haunted", "typeId": "store", "containObject": "ghost"},
        {"objectId": "woodshed", "typeId": "store", "containObject": "log"}])");
    EXPECT_EQ(data->GetGridObjectDataWithContainTypeId("store", "wood", 0)->objectId, "woodshed");
    EXPECT_FALSE(data->GetGridObjectDataWithContainTypeId("store", "wood", 1));
    EXPECT_FALSE(data->GetGridObjectDataWithContainTypeId("store", "iron", 0));
}

// A plain object is worth 2 to the power of its level, so 7 of wood is 4 + 2 + 1. The largest size
// is repeated when nothing bigger exists: 17 is four planks and a twig. A remainder too small for
// any object is dropped: 15 of hemp is 8 + 2 + 2 + 2 and 1 is lost. Containers count by capacity,
// so 125 of gold is 50 + 50 + 10 + 10, with 5 lost and "torn_sack" left out.
TEST_F(GridObjectQueriesTest, SplitsAValueIntoTheLargestObjectsThatExist) {
    GiveChains();
    const struct {
        const char* type;
        int value;
        std::vector<std::string> ids;
    } cases[] = {
        {"wood", 7, {"plank", "log", "twig"}},
        {"wood", 17, {"plank", "plank", "plank", "plank", "twig"}},
        {"wood", 0, {}},
        {"wood", -3, {}},
        {"hemp", 15, {"hawser", "rope", "rope", "rope"}},
        {"silk", 9, {}},
        {"gold", 125, {"coffer", "coffer", "purse", "purse"}},
        {"gems", 11, {"pouch", "pouch"}},
    };
    for (const auto& [type, value, ids] : cases) {
        EXPECT_EQ(data->GetObjectIdsWithOrderValue(type, value), ids) << value << " of " << type;
    }
    // The in-tier query is stricter: for these arguments it throws instead of returning a shorter
    // or empty list.
    EXPECT_THROW(data->GetObjectIdsWithOrderValueInTier("hemp", 4), ContentError);
}

// With this setting a level is worth a power of three, so twig, log and plank count 1, 3 and 9,
// and 14 becomes 9 + 3 + 1 + 1.
TEST_F(GridObjectQueriesTest, TiersAreWorthPowersOfThreeWhenThreeMerge) {
    config->mergeThreeEnabled = true;
    GiveChains();
    EXPECT_THAT(data->GetObjectIdsWithOrderValue("wood", 14), ElementsAre("plank", "log", "twig", "twig"));
    EXPECT_EQ(data->GetObjectIdWithOrderValue("wood", 9), "plank");
    // A value between two tiers rounds down, so 8 gives the log worth 3. 27 is the worth of level
    // 3, which wood does not have, and the result is empty instead of falling back to the plank.
    EXPECT_EQ(data->GetObjectIdWithOrderValue("wood", 8), "log");
    EXPECT_EQ(data->GetObjectIdWithOrderValue("wood", 27), "");
}

// The same split as above, grouped into pairs of id and count: 120 of gold is 2 * 50 + 2 * 10, and
// 10 of wood is 2 * 4 + 2. 9 of gold is less than the smallest container holds, so nothing is
// listed.
TEST_F(GridObjectQueriesTest, QuantitiesCountContainersByCapacity) {
    GiveChains();
    EXPECT_THAT(data->GetObjectsIdAndQuantitiesWithOrderValue("gold", 120),
                ElementsAre(Pair("coffer", 2), Pair("purse", 2)));
    EXPECT_THAT(data->GetObjectsIdAndQuantitiesWithOrderValue("wood", 10),
                ElementsAre(Pair("plank", 2), Pair("log", 1)));
    EXPECT_THAT(data->GetObjectsIdAndQuantitiesWithOrderValue("gold", 9), IsEmpty());
}

TEST_F(GridObjectQueriesTest, AnItemTypeIsHandedOutEvenWhenItStaysOnTheGrid) {
    GiveTable<ItemTypeDataRoot>("item_types_data_root",
                                R"([{"itemType": "wood"}, {"itemType": "map", "isInventoryStored": true}])");
    Ref<ItemTypeData> row;
    EXPECT_TRUE(data->IsInventoryItemType("map"));
    // False has two meanings that the row tells apart: a known type that is not stored in the
    // inventory still fills it.
    EXPECT_FALSE(data->IsInventoryItemType("wood", row));
    EXPECT_TRUE(row);
    // The row still holds "wood" from the call before, so this also shows that an unknown type
    // clears it.
    EXPECT_FALSE(data->IsInventoryItemType("silk", row));
    EXPECT_FALSE(row);
}

// An object on order is one level ahead of what is finished, so "sails_1" resolves to "sails_0". A
// part at level 0 has nothing below it, and an id without a row gives null.
TEST_F(GridObjectQueriesTest, AShipPartInForceIsTheLevelBelowTheOneOnOrder) {
    GiveTable<OffGridObjectDataRoot>("off_grid_objects_data_root", R"([
        {"objectId": "bowsprit_0", "typeId": "bowsprit"},
        {"objectId": "sails_0", "typeId": "sails"},
        {"objectId": "sails_1", "typeId": "sails", "level": 1}])");
    EXPECT_EQ(data->GetCompletedOrderOffGridObjectDataForId("sails_1")->objectId, "sails_0");
    EXPECT_FALSE(data->GetCompletedOrderOffGridObjectDataForId("sails_0"));
    EXPECT_FALSE(data->GetCompletedOrderOffGridObjectDataForId("keel"));

    const Ref<GameEntity> sails = Contexts::sharedInstance().game.CreateEntity();
    sails->AddObjectData({.objectId = "sails_1", .typeId = "sails"});
    sails->SetIsOffGrid(true);
    // Being off the grid is not enough; the entity must also be marked as a ship part before the
    // query takes it into account.
    EXPECT_FALSE(data->CurrentActiveOffGridDataForType("sails"));
    sails->SetIsShipPart(true);
    EXPECT_EQ(data->CurrentActiveOffGridDataForType("sails")->objectId, "sails_0");
    // A table row alone does not put a part in force: "bowsprit" has a row but no entity.
    EXPECT_FALSE(data->CurrentActiveOffGridDataForType("bowsprit"));
}

}  // namespace
}  // namespace brinehold
