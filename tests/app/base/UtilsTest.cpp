/*
 * Exercises the general helpers: range lookup, unique ids, version comparison, JSON, asset
 * loading, text lists and random picks. Each test stands alone and concentrates on the edges, such
 * as empty input, duplicates, missing assets and differences in case. Asset tests register their
 * own texts first, and asynchronous loads are read after a step of the frame loop.
 */
#include "app/base/utils/Utils.h"

#include "app/base/utils/AssetUtils.h"
#include "app/base/utils/ExtensionMethods.h"
#include "app/base/utils/JsonUtils.h"
#include "data/store/DatabaseService.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Assets.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using UtilsTest = ApplicationTest;

TEST_F(UtilsTest, FindsTheLastValueAtOrBelowAKey) {
    // The pairs are out of order and hold 5 twice. Key 9 takes the greatest key not above it, 5,
    // and of its two values the later one, 'c'. Key -1 lies below them all and gets the fallback.
    const std::vector<std::pair<int, char>> ranges{{10, 'a'}, {5, 'x'}, {0, 'b'}, {5, 'c'}};
    for (const auto& [key, expected] : {std::pair{-1, '?'}, {0, 'b'}, {4, 'b'}, {5, 'c'}, {9, 'c'}, {99, 'a'}}) {
        EXPECT_EQ(Utils::FindValueInKeyRange(ranges, key, '?'), expected) << key;
    }
}

TEST_F(UtilsTest, UniqueIdsCountUpFromZeroInTheSave) {
    DatabaseService database;

    EXPECT_EQ(Utils::GenerateUniqueId(database), 0u);
    EXPECT_EQ(Utils::GenerateUniqueId(database), 1u);
    // The counter is kept in the persisted data under this key, so renaming the key would start
    // the ids at zero again.
    EXPECT_TRUE(database.GetAllPersistData().contains("global_unique_id"));
}

TEST_F(UtilsTest, ComparesVersionsByNumber) {
    // As text "1.10" would sort before "1.9", but as numbers 10 is greater than 9. A trailing zero
    // makes no version later, and with no version to compare against the answer is false.
    EXPECT_TRUE(Utils::IsEarlierVersion({1, 9}, Version(1, 10)));
    EXPECT_FALSE(Utils::IsEarlierVersion({1, 2, 0}, Version(1, 2)));
    EXPECT_FALSE(Utils::IsEarlierVersion({0, 0}, std::nullopt));
}

TEST_F(UtilsTest, OnlyWholeObjectsAndArraysAreValidJson) {
    // Bare values are refused although JSON itself allows them. "{nonsense}" has matching
    // brackets, so it shows that the contents are parsed too.
    for (const char* text : {"", "  ", "12", "\"text\"", "{", "{]", "{nonsense}"}) {
        EXPECT_FALSE(Utils::IsValidJson(text)) << text;
    }
    EXPECT_TRUE(Utils::IsValidJson(" {} "));
    EXPECT_TRUE(Utils::IsValidJson("[1, 2]"));
}

TEST_F(UtilsTest, OnlyTheBasicFormWritesDefaults) {
    EXPECT_EQ(Utils::SerializeJson(IntVector2(0, 4), true), R"({"x":0,"y":4})");
    EXPECT_EQ(Utils::SerializeJson(IntVector2(0, 4), false), R"({"y":4})");
}

TEST_F(UtilsTest, LoadsAssetsByAddressAndByLabel) {
    Assets::Add("cells/a.json", R"({"x": 1})");
    Assets::Add("cells/b.json", R"({"y": 2})");

    // A field left out of the text reads as 0, which gives (1, 0) and (0, 2).
    EXPECT_THAT(Utils::ReadAllJsonResourcesDirectory<IntVector2>("cells"),
                ElementsAre(IntVector2(1, 0), IntVector2(0, 2)));
    // For a missing address the plain loader returns null, while the JSON loader throws.
    EXPECT_FALSE(Utils::LoadAddressableAssetSync<TextAsset>("cells/c"));
    EXPECT_THROW(Utils::LoadJsonAddressableSync<IntVector2>("cells/c"), ContentError);

    const auto one = Utils::LoadAddressableAssetAsync<TextAsset>("cells/b");
    const auto none = Utils::LoadAddressableAssetsByLabelAsync<TextAsset>("nowhere");
    // The results are read only after this frame. A label that matches nothing resolves to an
    // empty list and does not fail.
    Slot<FrameLoop>().Step(0.03);
    EXPECT_EQ(one.Result()->text, R"({"y": 2})");
    EXPECT_TRUE(none.Result().empty());
}

TEST_F(UtilsTest, ListsOfTextsCompareExactly) {
    using ExtensionMethods::Collect;
    using ExtensionMethods::ContainsAtLeastOneSame;

    // Every match is kept, in the order of the first list, so a repeated "a" comes back twice.
    EXPECT_THAT(Collect({"a", "b", "a"}, {"a"}), ElementsAre("a", "a"));
    EXPECT_TRUE(Collect({"a"}, {"A"}).empty());
    EXPECT_TRUE(ContainsAtLeastOneSame({"rum", "gold"}, {"gold"}));
    EXPECT_FALSE(ContainsAtLeastOneSame({"rum", "gold"}, {"Gold"}));
    EXPECT_FALSE(ContainsAtLeastOneSame({}, {"gold"}));
}

TEST_F(UtilsTest, FindsTheFirstOrLastOfSeveralWordsInAnyCase) {
    // "gold" and "GOLD C" both match at position 0. The one listed earlier wins, and it is
    // returned as the list spells it.
    const auto first = ExtensionMethods::IndexOfAny("Gold Chest", {"chest", "gold", "GOLD C"});
    const auto last = ExtensionMethods::LastIndexOfAny("Gold Chest", {"gold", "chest"});
    const auto neither = ExtensionMethods::IndexOfAny("Gold Chest", {"rum"});

    EXPECT_THAT(first, testing::FieldsAre(0, "gold"));
    EXPECT_THAT(last, testing::FieldsAre(5, "chest"));
    EXPECT_THAT(neither, testing::FieldsAre(-1, std::nullopt));
}

TEST_F(UtilsTest, PicksNoMoreThanThereIs) {
    const std::vector<int> numbers{1, 2, 3};

    // Asking for nine of three gives each number once, in any order, with no repeats to fill the
    // gap.
    EXPECT_THAT(ExtensionMethods::PickRandom(numbers, 9), testing::UnorderedElementsAreArray(numbers));
    EXPECT_EQ(ExtensionMethods::PickRandom(numbers, 2).size(), 2u);
    EXPECT_THROW(ExtensionMethods::PickFirstRandom(std::vector<int>()), InvalidOperationError);
}

TEST_F(UtilsTest, CellsTruncateTowardZeroAndKeyMaps) {
    const std::unordered_map<IntVector2, char> grid{{{1, -1}, 'a'}, {{2, -2}, 'b'}};

    // Truncation turns -1.9 into -1. Rounding would reach the cell of 'b', and rounding down would
    // find no cell at all.
    EXPECT_EQ(grid.at(ExtensionMethods::ToIntVector2({1.9f, -1.9f})), 'a');
}

}  // namespace
}  // namespace brinehold
