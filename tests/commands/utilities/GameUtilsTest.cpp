/*
 * Checks helpers for prices, type ids, description texts, distinct ranges, amounts and rectangles
 * against literal results. The gem prices depend on a rate set in the fixture's config, and the
 * description test fills a table and then counts the error reports it caused. The other tests only
 * call a helper and compare.
 */
#include "commands/utilities/GameUtils.h"

#include <gtest/gtest.h>

#include "commands/utilities/ConversionUtils.h"
#include "commands/utilities/RectUtils.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "support/TablesTest.h"

namespace brinehold {

namespace {

using GameUtilsTest = TablesTest;

TEST_F(GameUtilsTest, GemPricesCountWholeMinutes) {
    config->timeGemConvertion = 3;
    // 59 seconds hold no whole minute, and the last argument is the share taken off, yet the price
    // is still 1. Below, 10.9 minutes count as 10, which at 3 a minute makes 30, and half off 10
    // minutes makes 15.
    EXPECT_EQ(GameUtils::ConvertToHardCurrency(config, TimeSpan::FromSeconds(59), 1), 1);
    EXPECT_EQ(GameUtils::ConvertToHardCurrency(config, TimeSpan::FromMinutes(10.9), 0), 30);
    EXPECT_EQ(GameUtils::ConvertToHardCurrency(config, TimeSpan::FromMinutes(10), 0.5f), 15);
    EXPECT_EQ(GameUtils::GetHCCostForSC(25, 10), 3);
    EXPECT_EQ(GameUtils::GetHCCostForSC(-25, 10), 0);
}

TEST_F(GameUtilsTest, TypeIdsMatchWhole) {
    EXPECT_TRUE(GameUtils::IsRawResource("salt_raw"));
    EXPECT_FALSE(GameUtils::IsRawResource("salt_raw_harvested"));
    EXPECT_FALSE(GameUtils::IsRawResource("gold_raw"));
    EXPECT_TRUE(GameUtils::IsTypeSeed("seed_rope"));
    EXPECT_FALSE(GameUtils::IsTypeSeed("seed"));
}

TEST_F(GameUtilsTest, DescriptionsGetTheObjectsFigures) {
    GiveTable<CommandDataRoot>("command_data_root", "[]");
    const auto object = MakeRef<GridObjectData>();
    object->level = 3;
    // Both @unit_value marks are filled in. The mark without a figure stays in the text and
    // accounts for the one report.
    EXPECT_EQ(GameUtils::UpdateGridObjectDescriptionText(object, "@unit_value, @unit_value, @ship_repair_value"),
              "8, 8, @ship_repair_value");
    EXPECT_EQ(reports.Take("String replacement error"), 1);
}

TEST_F(GameUtilsTest, DistinctByKeepsTheFirstOfEachKeyOnEveryWalk) {
    // The last digit is the key, so 21 and 31 give way to 11. The vector is a temporary, so the
    // result has to hold the numbers itself, and a second walk must not remember the keys of the
    // first.
    const auto firsts = GameUtils::DistinctBy(std::vector{11, 21, 12, 31, 13}, [](int n) { return n % 10; });
    std::vector<int> walked;
    for (int walk = 0; walk < 2; ++walk) {
        for (const int number : firsts) {
            walked.push_back(number);
        }
    }
    EXPECT_EQ(walked, (std::vector{11, 12, 13, 11, 12, 13}));
}

TEST_F(GameUtilsTest, AmountsAreGroupedAndAbbreviated) {
    EXPECT_EQ(ConversionUtils::FormatCost(0), "0");
    EXPECT_EQ(ConversionUtils::FormatCost(999.6), "1 000");
    EXPECT_EQ(ConversionUtils::FormatCost(1234567), "1 234 567");
    // Numbers up to 9999 are written out. Surplus digits are cut, not rounded, so 12349 gives
    // 12.34K, and aa counts in units of 1e15.
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{0.5, "0.5"},
                                                                                 {9999, "9999"},
                                                                                 {1e4, "10K"},
                                                                                 {12349, "12.34K"},
                                                                                 {1e7, "10000K"},
                                                                                 {1e8, "100M"},
                                                                                 {2e20, "200000aa"}}) {
        EXPECT_EQ(ConversionUtils::ToAA(value, 2), text);
    }
}

TEST_F(GameUtilsTest, ARayLeavesARectangleClockwiseFromTheRight) {
    for (const auto& [degrees, exit] :
         std::vector<std::pair<float, Vector2>>{{0, {2, 0}}, {45, {1, -1}}, {180, {-2, 0}}, {270, {0, 1}}}) {
        // Exits are measured from the middle of the 4 by 2 rectangle. At 45 degrees the ray meets
        // y = -1 at x = 1, before it can reach the side at x = 2.
        const Vector2 point = RectUtils::RadialRectIntersection(degrees, {0, 0, 4, 2});
        EXPECT_NEAR(point.x, exit.x, 1e-4) << degrees;
        EXPECT_NEAR(point.y, exit.y, 1e-4) << degrees;
    }
}

}  // namespace

}  // namespace brinehold
