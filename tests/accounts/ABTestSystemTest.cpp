/*
 * Checks how a variant's deltas are applied to stored game tables and tile maps, and how they are
 * taken back. Join hands a variant straight to the success handler, without the service or a
 * backend, and the tests then look at the stored text and at whether the system still counts as
 * active. A delta that does not fit ends the test instead of leaving half a change behind.
 */
#include "accounts/abtests/ABTestSystem.h"

#include <gtest/gtest.h>

#include "accounts/abtests/ABTestInstanceData.h"
#include "data/loader/DataLoader.h"
#include "data/store/DatabaseService.h"
#include "platform/device/Assets.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

constexpr char Table[] = R"({"v":1})";

class ABTestSystemTest : public GameTest {
protected:
    ABTestSystemTest() { store.Set("table", Table, true); }

    void Join(const std::string& variant) {
        system.RegisterSuccessHandler(MakeRef<ABTestInstanceData>(
            ABTestInstanceData{.testKey = "t", .variantData = JsonValue::Parse(variant), .testSlug = "generic_slug"}));
    }

    std::string Text(const std::string& key) { return store.Get<std::string>(key); }

    // Both references are bound before the constructor body runs, which is why the body can
    // already use store.
    ABTestSystem& system = Get<ABTestSystem>();
    DatabaseService& store = Get<DatabaseService>();
};

TEST_F(ABTestSystemTest, OneBadDeltaLeavesEveryTableAlone) {
    store.Set("other", "[]", true);
    // The delta for "table" fits, 1 to 2, but "other" holds an array and cannot take an object
    // delta. The good change must not be stored either.
    Join(R"({"game_configs": {"table": {"v": [1, 2]}, "other": {"v": [1, 2]}}})");
    system.ApplyGameConfigs();
    EXPECT_EQ(Text("table"), Table);
    EXPECT_FALSE(system.IsAbTestActive());
}

TEST_F(ABTestSystemTest, AVariantThatWasNeverAppliedIsNotReversed) {
    Join(R"({"game_configs": {"table": {"v": [7, 8]}}})");
    system.CleanUpVariant();
    EXPECT_EQ(Text("table"), Table);
    EXPECT_FALSE(system.IsAbTestActive());
}

TEST_F(ABTestSystemTest, AVariantThatCannotBeReversedIsDroppedAndTheTablesAreCopiedAgain) {
    Join(R"({"game_configs": {"table": {"v": [1, 2]}}})");
    system.ApplyGameConfigs();
    // The applied table holds 2 under "v"; putting an array in its place leaves the reverse delta
    // nothing to fit. Clearing DATABASE_LOADED is what makes the loader copy the tables again.
    store.Set("table", "[]", true);
    system.ExitTestHandler("t", "generic_slug");
    EXPECT_EQ(reports.Take("another kind of value"), 1);
    EXPECT_FALSE(system.IsAbTestActive());
    EXPECT_FALSE(store.Get<bool>(DataLoader::DATABASE_LOADED));
}

TEST_F(ABTestSystemTest, OnlyAReadableLocalVariantResetsThePlayer) {
    Assets::Add("Data/Diff/broken.json", "{");
    // The names stand for an absent file, one that does not parse, and a path that leads out of
    // the diff folder.
    for (const std::string name : {"missing", "broken", "../app_config_data"}) {
        Join(R"({"local_diff_file": ")" + name + R"("})");
        EXPECT_TRUE(store.Get<bool>("default_data")) << name;
        EXPECT_EQ(Text("ab_test_key"), "") << name;
    }
    Assets::Add("Data/Diff/good.json", R"({"game_configs": {}})");
    Join(R"({"local_diff_file": "good"})");
    EXPECT_FALSE(store.Get<bool>("default_data"));
    EXPECT_TRUE(system.IsAbTestActive());
}

TEST_F(ABTestSystemTest, AMapIsPatchedOnceOrElseLeftAsItIs) {
    Join(R"({"tile_maps_configs": {"isle": {"v": [1, 2]}, "reef": {"_t": "a"}}})");
    // A map without a delta comes back character for character, spaces included, so its text is
    // not parsed and written anew.
    EXPECT_EQ(system.ApplyTileMapVariant("other", " {} "), " {} ");
    EXPECT_TRUE(system.NeedsToApplyMapVariant("isle"));
    EXPECT_EQ(system.ApplyTileMapVariant("isle", Table), R"({"v":2})");
    EXPECT_FALSE(system.NeedsToApplyMapVariant("isle"));

    // An array delta cannot fit an object. The map is returned unchanged and the whole test is
    // dropped, not just this map.
    EXPECT_EQ(system.ApplyTileMapVariant("reef", Table), Table);
    EXPECT_FALSE(system.IsAbTestActive());
}

}  // namespace
}  // namespace brinehold
