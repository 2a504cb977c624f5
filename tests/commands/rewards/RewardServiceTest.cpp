/*
 * Checks which loot tables give something at a player level, how amounts are scaled and what the
 * previews list. The fixture stores four small tables that refer to each other and to a missing
 * one, chosen so that each roll has a single possible result despite the random draw. Roll turns
 * the loot into text, so that one comparison covers ids, amounts and order.
 */
#include "commands/rewards/RewardService.h"

#include <gtest/gtest.h>

#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "platform/core/Format.h"
#include "support/TablesTest.h"

namespace brinehold {

namespace {

class RewardServiceTest : public TablesTest {
protected:
    RewardServiceTest() {
        using Pairs = std::vector<std::pair<std::string, int>>;
        const auto root = MakeRef<LootDataRoot>();
        for (const LootData& table : std::vector<LootData>{
                 {.lootId = "late", .minPirateLevel = 5, .guaranteedObjectLoot = Pairs{{"gem", 1}}},
                 {.lootId = "early", .maxPirateLevel = 4, .guaranteedObjectLoot = Pairs{{"wood", 2}}},
                 {.lootId = "heap", .guaranteedObjectLoot = Pairs{{"a", 5}, {"b", 7}, {"c", 1}, {"d", 0}, {"tier", 2}}},
                 {.lootId = "chest",
                 .chanceLootId = Pairs{{"heap", 0}, {"late", 99}, {"lost", 9}, {"early", 1}},
                 .guaranteedLootId = {"lost", "late"}}}) {
            root->root.push_back(MakeRef<LootData>(table));
        }
        Store("loot_data_root", root);
        GiveTable<CrewMembersDataRoot>("crew_members_data_root", R"([{"objectId":"anne","tierId":"tier"}])");
    }

    std::string Roll(const std::string& lootId, float multiplier = 1) {
        std::string text;
        for (const Loot& loot : rewards.BuildLootFromData(data->GetLootData(lootId), multiplier)) {
            text += Format("{0}:{1} ", loot.objectId, loot.amount);
        }
        return text;
    }

    // Built before the constructor body stores the tables, so it has to look nested tables up at
    // the time of the call.
    RewardService rewards;
};

TEST_F(RewardServiceTest, OnlyTablesOpenAtThePlayersLevelGiveLoot) {
    progression->pirateLevel = 4;
    // At level 4 late is closed, lost does not exist and heap has weight 0, which leaves early for
    // the draw. At level 5 early is closed, so late comes once by chance and once guaranteed.
    EXPECT_EQ(Roll("chest"), "wood:2 ");
    progression->pirateLevel = 5;
    EXPECT_EQ(Roll("chest"), "gem:1 gem:1 ");
    EXPECT_EQ(Roll("lost"), "");
}

TEST_F(RewardServiceTest, TheMultiplierRoundsToEvenAndSparesCrew) {
    // Halves go to the even number: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. The entry d starts
    // at 0 and is dropped, while c stays with 0. The tier becomes two separate pirates, unscaled.
    EXPECT_EQ(Roll("heap", 0.5f), "a:2 b:4 c:0 anne:1 anne:1 ");
}

TEST_F(RewardServiceTest, EveryDrawUpToTheTotalPicksATable) {
    EXPECT_EQ(RewardService::IndexOfDraw({1, 3}, 0.99f), 0u);
    EXPECT_EQ(RewardService::IndexOfDraw({1, 3}, 1), 1u);
    // A draw equal to the total, 1 + 3 = 4, must still pick the last table and not run past the
    // end.
    EXPECT_EQ(RewardService::IndexOfDraw({1, 3}, 4), 1u);
}

TEST_F(RewardServiceTest, PreviewsListWhatATableCanGive) {
    using Ids = std::vector<std::string>;
    const Ref<LootData> chest = data->GetLootData("chest");
    EXPECT_TRUE(rewards.GetLootGuaranteedItems(chest).empty());
    // The chest has no guaranteed objects of its own; the gem comes from the table late, which the
    // plain call leaves out.
    EXPECT_EQ(rewards.GetLootGuaranteedItems(chest, true).Keys(), Ids{"gem"});
    // Although late is named twice, gem is listed once, and heap with its weight of 0 adds none of
    // its ids.
    EXPECT_EQ(rewards.GetUniqueLootDataItemIds(chest), (Ids{"wood", "gem"}));
    EXPECT_TRUE(rewards.DoesLootContainGuaranteedRewards(chest));
    EXPECT_TRUE(rewards.DoesLootContainChanceRewards(chest));
    EXPECT_FALSE(rewards.DoesLootContainChanceRewards(data->GetLootData("heap")));
}

}  // namespace

}  // namespace brinehold
