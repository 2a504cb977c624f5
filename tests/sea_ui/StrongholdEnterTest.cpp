/*
 * Fills the data tables with a few strongholds, opens the entry panel at a chosen pirate level and
 * checks what a player sees and can tap. The rows chain by id: a stronghold lists battles, a
 * battle names its skirmish and challenges, and those name loot tables. The pirate level decides
 * which battles are open, so each test picks a level and compares the stages against it. Results
 * are read from the presenter, from on-screen nodes addressed by path, and from the save, which
 * must change only when an attack goes through.
 */
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea/battles/StrongholdDifficultyData.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "support/FactoryTest.h"
#include "support/platform/driver/DriverError.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {
namespace {

/// A blast stronghold whose three difficulties open at pirate levels 5, 10 and 15.
class StrongholdEnterTest : public FactoryTest {
protected:
    StrongholdEnterTest() {
        player.PassStarterPackOffer();
        // drawn_loot gives 90 xp for certain and then draws from roll twice. One draw brings 40
        // gold, 60 gold or 4 reputation, with weights 3, 1 and 1. Two draws can therefore bring at
        // most 2 x 60 = 120 gold or 2 x 4 = 8 reputation, the ceilings that the drawn_pierce test
        // expects.
        AddRows<LootDataRoot>("loot_data", R"([{"lootId": "wall_loot", "guaranteedObjectLoot": [{"Key": "sc",
            "Value": 50}]}, {"lootId": "quick_loot", "guaranteedObjectLoot": [{"Key": "hc", "Value": 2}]},
            {"lootId": "mixed_loot", "guaranteedObjectLoot": [{"Key": "sc", "Value": 50}, {"Key": "reputation",
            "Value": 4}]},
            {"lootId": "roll_gold", "guaranteedObjectLoot": [{"Key": "sc", "Value": 40}]},
            {"lootId": "roll_gold_more", "guaranteedObjectLoot": [{"Key": "sc", "Value": 60}]},
            {"lootId": "roll_fame", "guaranteedObjectLoot": [{"Key": "reputation", "Value": 4}]},
            {"lootId": "roll", "chanceLootId": [{"Key": "roll_gold", "Value": 3}, {"Key": "roll_gold_more", "Value": 1},
             {"Key": "roll_fame", "Value": 1}]},
            {"lootId": "drawn_loot", "guaranteedObjectLoot": [{"Key": "xp", "Value": 90}],
             "guaranteedLootId": ["roll", "roll"]}])");
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([
            {"id": "keep_1", "lootId": "wall_loot"}, {"id": "keep_2", "lootId": "wall_loot"},
            {"id": "keep_3", "lootId": "wall_loot"}, {"id": "keep_4"}, {"id": "keep_5", "lootId": "mixed_loot"},
            {"id": "keep_6", "lootId": "drawn_loot"}])");
        // The second challenge points at a loot table that no row defines, so the loader of the
        // panel has to cope with a dangling id.
        AddRows<ChallengeDataRoot>("challenges_data", R"([{"challengeId": "quick", "duration": 60,
            "lootId": "quick_loot"}, {"challengeId": "lost", "duration": 90, "lootId": "no_such_loot"}])");
        // b2 and b4 share level 10 so that twin_pierce has a tie to settle. b5 and b6 open at
        // level 1, which leaves the loot tests free of any level concern.
        AddRows<StrongholdBattleDataRoot>("strongholds_battle_data", R"([
            {"id": "b1", "skirmishId": "keep_1", "unlockPirateLevel": 5, "challengeIds": ["quick", "lost"]},
            {"id": "b2", "skirmishId": "keep_2", "unlockPirateLevel": 10},
            {"id": "b3", "skirmishId": "keep_3", "unlockPirateLevel": 15},
            {"id": "b4", "skirmishId": "keep_4", "unlockPirateLevel": 10},
            {"id": "b5", "skirmishId": "keep_5", "unlockPirateLevel": 1},
            {"id": "b6", "skirmishId": "keep_6", "unlockPirateLevel": 1}])");
        // The type that the tests expect is the last part of the stronghold's id: keep_blast is
        // "blast", twin_pierce is "pierce".
        AddRows<StrongholdDataRoot>("strongholds_data", R"([
            {"strongholdId": "keep_blast", "strongholdBattleIds": ["b1", "b2", "b3"]},
            {"strongholdId": "twin_pierce", "strongholdBattleIds": ["b2", "b4"]},
            {"strongholdId": "fame_impact", "strongholdBattleIds": ["b5"]},
            {"strongholdId": "drawn_pierce", "strongholdBattleIds": ["b6"]}])");
    }

    // Opens the panel for one stronghold as a captain of the given level would find it. The level
    // must be in the progression data before SetData runs, since the choice of stage and the
    // locked looks follow from it.
    Handle<StrongholdBattleEnterViewPresenter> Open(const std::string& id, int pirateLevel) {
        Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = pirateLevel;
        const auto screen =
            Get<GUIService>().OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER);
        screen->SetData(id, 7, false, {}, StrongholdArrivalMethod::ZoneMap);
        // The strongholds of this test have no names.
        reports.Take("Forts/");
        return screen;
    }

    bool Sees(const std::string& view) { return player.Sees(view); }
};

// At level 12, b1 (5) and b2 (10) are open and b3 (15) is not, so b2 is the highest that can be
// chosen.
TEST_F(StrongholdEnterTest, TheHighestOpenDifficultyIsChosenWithItsLootAndTheFaction) {
    const auto screen = Open("keep_blast", 12);
    ASSERT_EQ(screen->Difficulties().size(), 3U);
    EXPECT_EQ(screen->SelectedDifficulty()->StrongholdBattleId, "b2");
    // Despite its name, this holds the skirmish id of the highest open battle, not a number.
    EXPECT_EQ(Get<SkirmishSystem>().StrongholdAnalyticsState->MaxUnlockedStrongholdLevel, "keep_2");
    // The analytics index counts from 1 while the tiles count from 0: b2 is 2 here and tile [1]
    // below.
    EXPECT_EQ(Get<SkirmishSystem>().StrongholdAnalyticsState->SelectedDifficultyIndex, 2);
    EXPECT_EQ(screen->StrongholdType(), "blast");
    EXPECT_TRUE(Sees("blastFaction"));
    EXPECT_FALSE(Sees("impactFaction") || Sees("pierceFaction"));
    EXPECT_TRUE(Sees("levelsRoot/Stronghold_difficulty_component[2]/lockedState"));
    EXPECT_TRUE(Sees("levelsRoot/Stronghold_difficulty_component[1]/selectedState"));
    // The figure under a stage is the captain's level that opens it, and says so.
    EXPECT_EQ(player.TextOf("levelsRoot/Stronghold_difficulty_component[2]/lockedText"), "Level 15");

    // The first difficulty's challenge brings its loot with its seconds; the challenge without a table adds nothing.
    const Ref<StrongholdDifficultyData> first = screen->Difficulties().front();
    ASSERT_EQ(first->BonusRewards.size(), 1U);
    EXPECT_EQ(first->BonusRewards.front().objectId, "hc");
    EXPECT_EQ(first->BonusRewards.front().optional, 60);
}

// Level 5 opens b1 alone, so its 60-second challenge is the one on show.
TEST_F(StrongholdEnterTest, AChallengeOfAMinuteOrMoreGivesItsLimitInMinutes) {
    Open("keep_blast", 5);
    player.Step();
    EXPECT_EQ(player.TextOf("Stronghold_timed_rewards/timeText"), "01m 00s");
}

// b2 and b4 both open at level 10. A later battle replaces the choice only if its level is higher,
// so the one listed first stays.
TEST_F(StrongholdEnterTest, TwoDifficultiesOfOneLevelLeaveTheEarlierChosen) {
    const auto screen = Open("twin_pierce", 12);
    EXPECT_EQ(screen->SelectedDifficulty()->StrongholdBattleId, "b2");
    EXPECT_EQ(screen->StrongholdType(), "pierce");
}

// A locked stage, tapped to see its loot, left "Attack!" looking ready while it did nothing.
TEST_F(StrongholdEnterTest, ALockedDifficultyCanBeLookedAtButNotAttackedAndTheButtonSaysWhy) {
    Open("keep_blast", 12);
    player.Tap("levelsRoot/Stronghold_difficulty_component[2]");
    EXPECT_TRUE(Sees("attackButtonLocked"));
    EXPECT_EQ(player.TextOf("lockedLevelText"), "Opens at level 15");
    // The cover over the button makes the tap itself fail. The checks that follow make sure that
    // nothing happened behind it: the panel stays open, no battle is current and the stronghold
    // has no record of a played difficulty.
    EXPECT_THROW(player.Tap("attackButton"), DriverError) << "the attack lies under the locked look";
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_STRONGHOLD_ENTER));
    EXPECT_TRUE(save->currentStrongholdBattleId.empty());
    EXPECT_FALSE(save->playedStrongholdDifficulties.contains("keep_blast"));

    // An open stage chosen again, the attack is there to tap.
    player.Tap("levelsRoot/Stronghold_difficulty_component[1]");
    EXPECT_FALSE(Sees("attackButtonLocked"));
    player.Tap("attackButton");
    EXPECT_EQ(save->currentStrongholdBattleId, "b2");
}

// Each kind of loot is named under its picture, with its amount, and, on a tap, told about.
TEST_F(StrongholdEnterTest, EachChanceOfTheLootIsNamedAndReputationToo) {
    // b5 opens at level 1 and its skirmish carries mixed_loot: 50 of "sc", shown as Gold, and 4
    // reputation, both certain and so without "up to".
    Open("fame_impact", 3);
    player.Step();
    EXPECT_EQ(player.TextOf("rewardsRoot/template_quest_reward_item[0]"), "x50 Gold");
    EXPECT_EQ(player.TextOf("rewardsRoot/template_quest_reward_item[1]"), "x4 Reputation");
    player.Tap("rewardsRoot/template_quest_reward_item[1]");
    player.WaitFor("object_info_panel");
    EXPECT_NE(player.TextOf("object_info_panel").find("Coral"), std::string::npos)
        << player.TextOf("object_info_panel");
}

// The loot row showed four bare pictures: a win's renown is a sure figure, and what the draws decide is shown as the
// most that they can bring, the likeliest gold of a draw being less than the most.
TEST_F(StrongholdEnterTest, EachKindOfLootShowsWhatAWinBringsOrAtMostBrings) {
    Open("drawn_pierce", 3);
    player.Step();
    const std::string tiles = "rewardsRoot/template_quest_reward_item";
    EXPECT_EQ(player.TextOf(tiles + "[0]/amountText"), "x90");
    EXPECT_EQ(player.TextOf(tiles + "[1]/amountText"), "up to x120");
    EXPECT_EQ(player.TextOf(tiles + "[1]/nameText"), "Gold");
    EXPECT_EQ(player.TextOf(tiles + "[2]/amountText"), "up to x8");
    // Both draws are gathered into one tile for each kind of loot, so xp, gold and reputation make
    // three tiles and there is no fourth.
    EXPECT_FALSE(player.Sees(tiles + "[3]"));
}

TEST_F(StrongholdEnterTest, WithNothingOpenEveryTileIsLockedAndNothingIsOffered) {
    // The first opening, at level 12, puts loot and a faction on show, so the checks below also
    // prove that none of it carries over to the second.
    Open("keep_blast", 12);
    const auto screen = Open("keep_blast", 1);
    EXPECT_FALSE(screen->SelectedDifficulty());
    for (int tile = 0; tile < 3; ++tile) {
        EXPECT_TRUE(Sees("levelsRoot/Stronghold_difficulty_component[" + std::to_string(tile) + "]/lockedState"));
    }
    EXPECT_FALSE(Sees("rewardsRoot/template_quest_reward_item"));
    EXPECT_FALSE(Sees("blastFaction"));
    // With no stage open, the text names the lowest level that would open one: b1's 5.
    EXPECT_EQ(player.TextOf("lockedLevelText"), "Opens at level 5");
    // The handler is called directly because a tap would be stopped by the locked cover. With no
    // selected difficulty it must do nothing and leave the panel open.
    screen->OnEnterClicked();
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_STRONGHOLD_ENTER));
}

TEST_F(StrongholdEnterTest, ATutorialsDisabledAttackComesBackAtTheNextOpening) {
    auto screen = Open("keep_blast", 12);
    // The disabling belongs to one opening of the panel. If it outlived the close, the tap further
    // down would not start the battle.
    screen->DisableAttackButton();
    screen->OnCloseClicked();
    screen = Open("keep_blast", 12);
    player.Tap("attackButton");
    EXPECT_EQ(save->currentStrongholdBattleId, "b2");
    // Attacking also records the battle under its stronghold's id, once for this single attack.
    EXPECT_EQ(save->playedStrongholdDifficulties.at("keep_blast"), std::vector<std::string>{"b2"});
}

}  // namespace
}  // namespace brinehold
