/*
 * Checks how static records are read from JSON and how their random draws behave. The first tests
 * cover starting values, keys that differ from their members and enum spellings; the later ones
 * cover integer ranges and weighted draws, with exact boundaries where the result is fixed and
 * repeated draws where it is random.
 */
#include <limits>
#include <set>

#include "data/records/AllTables.h"
#include "data/records/common/WeightedDraw.h"
#include "platform/json/Json.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

using StaticRecordsTest = ApplicationTest;

TEST_F(StaticRecordsTest, MembersLeftOutKeepTheirStartingValues) {
    const auto command = FromJson<CommandData>(R"({"id": "spawn"})");
    EXPECT_TRUE(command.animate);
    EXPECT_TRUE(command.triggerSpawnCommand);
    EXPECT_FALSE(command.triggerLevelLoadCommand);
    EXPECT_EQ(FromJson<GameConfig>("{}").landHealerSpawnDelay, 4);
    // Nested ranges stay unset when absent, so users must check them before reading.
    EXPECT_FALSE(FromJson<WeaponData>("{}").aimAngleRange);
    EXPECT_FALSE(FromJson<AudioData>("{}").volumeRange);
    // An absent maximum is read as no limit, through the accessor and not as a zero.
    EXPECT_EQ(FromJson<LootData>("{}").MaxPirateLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(FromJson<LootData>(R"({"maxPirateLevel": 1})").MaxPirateLevel(), 1);
}

TEST_F(StaticRecordsTest, ReadsTheIrregularMembers) {
    // The key in the JSON is "ignoreId" although the member is ignoreIds; the plural key is passed
    // over without an error.
    EXPECT_THAT(FromJson<TradeFleetOrderData>(R"({"ignoreId": ["a"]})").ignoreIds, ElementsAre("a"));
    EXPECT_TRUE(FromJson<TradeFleetOrderData>(R"({"ignoreIds": ["a"]})").ignoreIds.empty());

    const auto pirate = FromJson<CrewMemberData>(
        R"({"objectId": "cook", "template": "crew/cook", "moveSpeedBuffed": 3, "startState": "IDLE_HIRED"})");
    EXPECT_EQ(pirate.objectId, "cook");
    EXPECT_EQ(pirate.viewTemplate, "crew/cook");
    // The JSON says 3 but the member stays at 0, so this key is not read.
    EXPECT_EQ(pirate.moveSpeedBuffed, 0);
    EXPECT_EQ(pirate.startState, CrewState::IdleHired);

    // The same currency may be written as a number, by its name or by a second name, and all three
    // forms must keep working.
    for (const char* gems : {"1", R"("Hard")", R"("HARD_CURR")"}) {
        EXPECT_EQ(FromJson<CurrencyType>(gems), CurrencyType::Hard) << gems;
    }
}

// The x, y and z parts become red, green and blue, absent parts count as 0, and alpha is set to 1.
TEST_F(StaticRecordsTest, RarityColoursAreOpaque) {
    const auto config =
        FromJson<GameConfig>(R"({"commonColor": {"x": 0.25, "y": 0.5, "z": 0.75}, "premiumColor": {"z": 1}})");
    EXPECT_EQ(config.CommonColor(), Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(config.PremiumColor(), Color(0, 0, 1, 1));
}

TEST_F(StaticRecordsTest, AnIntRangeHoldsItsMaximumButNeverDrawsIt) {
    // Drawing excludes the maximum while WithinRange includes it, so 5 is within the range but is
    // not drawn.
    const IntRange range{3, 5};
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(range.GetRange());
    }
    EXPECT_THAT(drawn, ElementsAre(3, 4));
    EXPECT_TRUE(range.WithinRange(5));
    EXPECT_FALSE(range.WithinRange(6));
    // An empty span returns its minimum. The outer parentheses are needed because the macro would
    // otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ((IntRange{3, 3}.GetRange()), 3);
}

// The weights are added up until the sum reaches the point. For {1, 3} the sums are 1 and 4, so 1
// falls on the first entry and 1.5 on the second. A zero weight can be chosen at the point 0, and
// an empty list gives no index.
TEST_F(StaticRecordsTest, ADrawFallsOnTheFirstWeightThatReachesIt) {
    EXPECT_EQ(IndexReaching({1, 3}, 1), 0u);
    EXPECT_EQ(IndexReaching({1, 3}, 1.5f), 1u);
    EXPECT_EQ(IndexReaching({1, 3, 0}, 4), 1u);
    EXPECT_EQ(IndexReaching({0, 2}, 0), 0u);
    EXPECT_EQ(IndexReaching({}, 0), std::nullopt);
}

TEST_F(StaticRecordsTest, TribesDrawByWeight) {
    TribeData tribe;
    EXPECT_EQ(tribe.GetRandomFort(), "");
    // When the weights add up to zero the first entry is returned, not an empty id.
    tribe.skirmishesWeighted = {{"a", 0}, {"b", 0}};
    EXPECT_EQ(tribe.GetRandomSkirmish(), "a");

    tribe.fortsWeighted = {{"rare", 1}, {"common", 3}};
    int common = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        common += tribe.GetRandomFort() == "common";
    }
    // Three quarters of 4000 draws is 3000, with a standard deviation of about 27, so a margin of
    // 200 leaves practically no chance of a random failure.
    EXPECT_NEAR(common, 3000, 200);
}

}  // namespace
}  // namespace brinehold
