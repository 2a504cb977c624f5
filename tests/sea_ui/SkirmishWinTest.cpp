/*
 * Checks the screen after a won battle, which grants the spoils at once and then plays a show
 * about them. The fixture brings the player to the sea, since the screen's taps arrive through the
 * sea's gestures. Each test opens the panel and sets it up for a skirmish, a stronghold stage or a
 * fort; the setup changes the purse, progress, crew or mail straight away, and the show moves from
 * the victory banner through one reveal per draw to the summary. Closing the screen restores the
 * hull, clears the rewards and, for a fort, frees the island. Most tests therefore note the
 * balances before setup and wait on the screen's state or visible text afterwards.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "commands/utilities/ConversionUtils.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {
namespace {

/// A won skirmish whose loot is gold, gems and reputation, with the player back in their zone afterwards.
class SkirmishWinTest : public FactoryTest {
protected:
    // The loot has three entries of different kinds, which is why the counters below read "1/3"
    // and the summary has three tiles.
    SkirmishWinTest() {
        AddRows<LootDataRoot>("loot_data", R"([{"lootId": "spoils", "guaranteedObjectLoot": [
            {"Key": "sc", "Value": 250}, {"Key": "hc", "Value": 5}, {"Key": "reputation", "Value": 30}]}])");
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "brawl", "lootId": "spoils"}])");
        // The screen hears its taps from the sea's gestures, so the battle ends at sea.
        bool arrived = false;
        // The load finishes later and reports through the callback, which writes to a local
        // variable by reference. The wait on the next line must stay inside the constructor, or
        // the callback could write to a variable that no longer exists.
        Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen("zone_level_0_rev", true, [&] { arrived = true; });
        player.WaitUntil("the sea", [&] { return arrived; });
        player.Wait(1);
    }

    // Asks for visibility first, so the text is only read when the view can be seen. That makes it
    // fit for polling in WaitUntil, where the view may not have appeared yet.
    bool Shows(const std::string& view, const std::string& text) {
        return player.Sees(view) && player.TextOf(view) == text;
    }

    Handle<SkirmishWinViewPresenter> Open() {
        return Get<GUIService>().OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL);
    }

    /// A double tap goes from the banner to the summary, and another out of the screen.
    void SkipToTheEndAndClose(const Handle<SkirmishWinViewPresenter>& screen) {
        player.DoubleTap("victoryBannerSceneObject");
        // The second double tap counts only once the summary is up, so the state is awaited in
        // between. The summary's node is also the target of that tap.
        player.WaitUntil("the summary", [&] { return screen->State() == WinAnimationState::Summary; });
        player.DoubleTap("summarySceneObject");
        player.WaitUntil("the screen closes", [&] { return !Get<GUIService>().IsPanelOpen("skirmish_win_panel"); });
    }

    // Both helpers fetch the record from its service on each call, so a check reads the current
    // data and not an earlier copy.
    Ref<RuntimeCurrencyData> Purse() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    Ref<RuntimeProgressionData> Progress() { return Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }
};

TEST_F(SkirmishWinTest, EveryRewardIsGrantedAtOnceAndTheShowEndsWithTheSummary) {
    // The balances are noted before setup, because setup itself pays out the spoils.
    const int gold = Purse()->softCurrency;
    const int gems = Purse()->hardCurrency;
    // The loot gives 30, which would make 120 without a limit.
    Progress()->reputationPoints = 90;
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("brawl"));
    ASSERT_EQ(screen->Rewards().size(), 3U);

    // No time has passed since setup, so these checks prove that the grant does not wait for the
    // show.
    EXPECT_EQ(Purse()->softCurrency, gold + 250);
    EXPECT_EQ(Purse()->hardCurrency, gems + 5);
    // Reputation stops at its ceiling.
    EXPECT_EQ(Progress()->reputationPoints, 100);
    EXPECT_EQ(screen->State(), WinAnimationState::VictoryBanner);
    EXPECT_TRUE(player.Sees("victoryBannerSceneObject"));

    player.WaitUntil("the first reveal", [&] { return player.Sees("rewardRevealSceneObject"); });
    EXPECT_EQ(player.TextOf("rewardCountText"), "1/3");
    EXPECT_EQ(player.TextOf("rewardAmountText"), "x250");
    // The purse counts up from the balance before the win.
    player.WaitUntil("the old balance", [&] { return Shows("softCurrencyText", ConversionUtils::FormatCost(gold)); });
    // Only the display counts up. The purse itself has held the new balance since setup.
    player.WaitUntil("the new balance",
                     [&] { return Shows("softCurrencyText", ConversionUtils::FormatCost(gold + 250)); });
    player.WaitUntil("the summary", [&] { return screen->State() == WinAnimationState::Summary; });
    // The tile shows the full draw of 30, although the ceiling let only 10 of it count.
    EXPECT_EQ(player.TextOf("summaryRewardRootContentTransform/reward_tab[2]/amountText"), "x30");
    // Nothing is granted twice.
    EXPECT_EQ(Purse()->softCurrency, gold + 250);
}

// Each card of the spoils flipped to the next a third of a second after it came to rest, too soon to be read.
TEST_F(SkirmishWinTest, EachCardOfTheSpoilsStaysAtRestLongEnoughToBeRead) {
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("brawl"));
    player.WaitUntil("the first reveal", [&] { return player.Sees("rewardRevealSceneObject"); });
    // The wait below is measured from the first card, so the test must stop if a different card is
    // already up.
    ASSERT_EQ(player.TextOf("rewardCountText"), "1/3");
    // Its picture has grown in within a second, and nearly two seconds after that it is still the card shown.
    player.Wait(2.4);
    EXPECT_EQ(player.TextOf("rewardCountText"), "1/3");
    // The card may not stay for good either: without a tap the show has to move on by itself.
    player.WaitUntil("the next card", [&] { return player.TextOf("rewardCountText") == "2/3"; });
    screen->Close();
}

TEST_F(SkirmishWinTest, RenownInTheSpoilsGoesToTheCaptainAtOnceAndNothingToTheMail) {
    // This loot holds nothing but xp, which is neither a currency nor an object, and must go to
    // the player's progress.
    AddRows<LootDataRoot>("loot_data",
                          R"([{"lootId": "renown", "guaranteedObjectLoot": [{"Key": "xp", "Value": 15}]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "hold", "lootId": "renown"}])");
    const int xp = Progress()->pirateXp;
    // The number of letters is noted first so that any new one would stand out, whatever the
    // mailbox held before.
    const std::size_t letters = Get<RuntimePlayerDataService>().GetRuntimePlayerData()->messages.size();
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("hold"));
    ASSERT_EQ(screen->Rewards().size(), 1U);
    // Leaves time for a letter that would arrive late, so that the unchanged count below means
    // something.
    player.Wait(1);
    EXPECT_EQ(Progress()->pirateXp, xp + 15);
    EXPECT_EQ(Get<RuntimePlayerDataService>().GetRuntimePlayerData()->messages.size(), letters);
    SkipToTheEndAndClose(screen);
}

TEST_F(SkirmishWinTest, ADoubleTapGoesToTheSummaryAndClosingRestoresTheShipsHitPoints) {
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    // PreviousHp stands for the hull before the battle and CurrentHp for what the battle left of
    // it. Closing must bring back 80 and not keep 12.
    ship->PreviousHp = 80;
    ship->CurrentHp = 12;
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("brawl"));
    SkipToTheEndAndClose(screen);
    EXPECT_FLOAT_EQ(ship->CurrentHp, 80);
    // The handle is still used after the panel has closed. The rewards must be gone by then, so
    // that a later win does not start with the old ones.
    EXPECT_TRUE(screen->Rewards().empty());
}

TEST_F(SkirmishWinTest, TheSummaryStandsOnAFramedBoardUnderItsRibbonWithEveryTileOnItAndATapOnItSailsOn) {
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("brawl"));
    player.DoubleTap("victoryBannerSceneObject");
    player.WaitUntil("the summary", [&] { return screen->State() == WinAnimationState::Summary; });
    // Gives the board and its tiles time to come to rest, since their rectangles are measured
    // below.
    player.Wait(1);

    const Handle<Image> board = screen->GetNode().FindDescendant("summarySceneObject")->GetScript<Image>();
    // Covers both a missing image component and an image without a sprite, before the sprite's
    // name is read.
    ASSERT_TRUE(board && board->GetSprite());
    EXPECT_EQ(board->GetSprite()->name, "kit_frame");
    const Rect frame = player.RectOf("summarySceneObject");
    // The ribbon lies across the board's top edge (the screen's y grows upwards), within its width.
    const Rect ribbon = player.RectOf("summaryRibbon");
    // The ribbon's lower edge lies below the board's top and its upper edge above it, so together
    // the two checks say that it crosses the edge.
    EXPECT_LT(ribbon.y, frame.YMax());
    EXPECT_GT(ribbon.YMax(), frame.YMax());
    EXPECT_GE(ribbon.x, frame.x);
    EXPECT_LE(ribbon.XMax(), frame.XMax());
    for (int i = 0; i < 3; ++i) {
        const Rect tile = player.RectOf("summaryRewardRootContentTransform/reward_tab[" + std::to_string(i) + "]");
        // The intersection equals the tile only if no part of the tile sticks out of the board.
        EXPECT_EQ(tile.Intersection(frame), tile) << "tile " << i;
        EXPECT_FALSE(tile.Overlaps(ribbon)) << "tile " << i;
    }
    // The board lets the tap through to the sea's gestures, which end the screen.
    player.DoubleTap("summarySceneObject");
    player.WaitUntil("the screen closes", [&] { return !Get<GUIService>().IsPanelOpen("skirmish_win_panel"); });
}

TEST_F(SkirmishWinTest, ALaterWinCountsUpFromItsOwnBalanceNotFromWhereTheLastOneEnded) {
    // The ship comes back to the zone with the hull that it went into battle with.
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    // Closing the screen writes PreviousHp over CurrentHp, so equal values keep the first win from
    // changing the hull.
    ship->PreviousHp = ship->CurrentHp;
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("brawl"));
    SkipToTheEndAndClose(screen);
    // Time for the return to the zone to finish before the next win is staged.
    player.Wait(3);

    // The purse moves between the two battles, as it does on an island.
    Purse()->softCurrency += 1000;
    // Noted after the extra 1000, so it already includes the first win's 250. A display that went
    // on from where the first one ended would start 1000 too low.
    const int gold = Purse()->softCurrency;
    Open()->SetupSkirmish(data.GetSkirmish("brawl"));
    player.WaitUntil("the first reveal", [&] { return player.Sees("rewardRevealSceneObject"); });
    // The first sight of the purse is what counts here, as the text is read before the numbers
    // start to climb.
    player.WaitUntil("the old balance", [&] { return player.Sees("softCurrencyText"); });
    // The balance is written as the top bar writes it: a four-figure purse read "1295" here and "1 295" there.
    ASSERT_GE(gold, 1000);
    EXPECT_EQ(player.TextOf("softCurrencyText"), ConversionUtils::FormatCost(gold));
    player.WaitUntil("the new balance",
                     [&] { return Shows("softCurrencyText", ConversionUtils::FormatCost(gold + 250)); });
}

TEST_F(SkirmishWinTest, AnObjectGoesToTheMailAndAPirateJoinsByNameWithTheStarsOfTheirRank) {
    // Two kinds of reward that take different ways: the wood is sent by mail, while the crew
    // member joins the crew directly.
    AddRows<LootDataRoot>("loot_data", R"([{"lootId": "hands", "guaranteedObjectLoot": [
        {"Key": "wood_2", "Value": 2}, {"Key": "crew_member_quartermaster_4", "Value": 1}]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "press_gang", "lootId": "hands"}])");
    const std::size_t crew = Get<RuntimeCrewDataService>().GetRuntimeCrewData()->availableCrewMembers.size();
    const std::size_t letters = save->messages.size();
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("press_gang"));
    // The exact count makes sure that the last entry, read on the next line, is the pirate who has
    // just joined.
    ASSERT_EQ(Get<RuntimeCrewDataService>().GetRuntimeCrewData()->availableCrewMembers.size(), crew + 1);
    // The loot row holds only an id. The name belongs to the recruited member, so it is taken from
    // the crew data and compared with what the screen shows.
    const std::string name = Get<RuntimeCrewDataService>().GetRuntimeCrewData()->availableCrewMembers.back()->name;
    // Two pieces of wood make a single letter, and the pirate adds none.
    EXPECT_EQ(save->messages.size(), letters + 1);

    player.WaitUntil("the wood", [&] { return Shows("rewardCountText", "1/2"); });
    EXPECT_EQ(player.TextOf("rewardTitleText"), Localization::Translate("GridObjects/wood_2"));
    EXPECT_EQ(player.TextOf("rewardAmountText"), "x2");
    player.WaitUntil("the pirate", [&] { return Shows("rewardCountText", "2/2"); });
    EXPECT_EQ(player.TextOf("rewardCrewNameText"), name);
    // A pirate is shown by name, so the amount left over from the wood's card must be hidden.
    EXPECT_FALSE(player.Sees("rewardAmountText"));

    player.WaitUntil("the summary", [&] { return screen->State() == WinAnimationState::Summary; });
    EXPECT_EQ(player.TextOf("summaryRewardRootContentTransform/reward_tab[0]/amountText"), "x2");
    EXPECT_EQ(player.TextOf("summaryRewardRootContentTransform/reward_tab[1]/crewNameText"), name);
    // Tiles keep the order of the loot, so the pirate is at index 1, after the wood.
    const Handle<Node> stars = screen->GetNode()
                                   .FindDescendant("summaryRewardRootContentTransform")
                                   ->Children()
                                   .at(1)
                                   ->FindDescendant("starLevelContainerSceneObject");
    int shown = 0;
    for (const Handle<Node>& star : stars->Children()) {
        shown += star->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 4);
    screen->Close();
}

// The reveal showed "Gold x40" for a draw that the summary then counted into "Gold x80": each tile is one draw, in the
// order and with the amount that its reveal showed.
TEST_F(SkirmishWinTest, TheSummaryShowsEachDrawAsItsRevealDid) {
    // Gold is drawn three times and wood twice, mixed together, so merging or sorting equal
    // rewards would change the list. Gold adds up to 3 * 40 = 120.
    AddRows<LootDataRoot>("loot_data", R"([{"lootId": "hoard", "guaranteedObjectLoot": [
        {"Key": "sc", "Value": 40}, {"Key": "wood_2", "Value": 2}, {"Key": "sc", "Value": 40},
        {"Key": "wood_2", "Value": 3}, {"Key": "sc", "Value": 40}]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "hoard", "lootId": "hoard"}])");
    const int gold = Purse()->softCurrency;
    const auto screen = Open();
    screen->SetupSkirmish(data.GetSkirmish("hoard"));
    ASSERT_EQ(screen->Rewards().size(), 5U);
    EXPECT_EQ(Purse()->softCurrency, gold + 120);
    std::vector<std::string> revealed;
    std::string count;
    // Each pass waits, notes the card if it is a new one, and taps to move on. The limit of 20
    // ends the loop if the show gets stuck, and the ASSERT after it then reports the failure.
    for (int tap = 0; tap < 20 && screen->State() != WinAnimationState::Summary; ++tap) {
        player.Wait(1);
        // Cards are told apart by their counter, such as "1/5", and not by their amount, because
        // "x40" comes up three times. The counter starts out empty, so the first card is always
        // noted.
        if (player.Sees("rewardRevealSceneObject") && player.TextOf("rewardCountText") != count) {
            count = player.TextOf("rewardCountText");
            revealed.push_back(player.TextOf("rewardAmountText"));
        }
        // Taps the middle of the screen rather than a named view, since the view on show differs
        // between the banner and the reveals.
        player.Tap(Vector2{Screen::Width() / 2.0f, Screen::Height() / 2.0f});
    }
    ASSERT_EQ(screen->State(), WinAnimationState::Summary);
    EXPECT_THAT(revealed, testing::ElementsAre("x40", "x2", "x40", "x3", "x40"));
    player.Wait(1);
    const std::string tiles = "summaryRewardRootContentTransform/reward_tab";
    std::vector<std::string> shown;
    // Walks the tiles until one is not visible, so a tile too many or too few shows up as a
    // difference in length below.
    for (std::size_t tile = 0; player.Sees(Format("{0}[{1}]", tiles, tile)); ++tile) {
        shown.push_back(player.TextOf(Format("{0}[{1}]/amountText", tiles, tile)));
    }
    EXPECT_EQ(shown, revealed);
    EXPECT_EQ(player.TextOf(tiles + "[0]/titleText"), Localization::Translate("General/Gold"));
    EXPECT_EQ(Purse()->softCurrency, gold + 120);
    screen->Close();
}

// A stronghold stage draws its prize three times: each draw of renown keeps its own tile, as on a raid.
TEST_F(SkirmishWinTest, AStrongholdStagesSpoilsShowEachDrawToo) {
    // "stage" names "fame" twice, which makes two separate draws of 4 besides the 90 xp, three
    // rewards in all.
    AddRows<LootDataRoot>("loot_data",
                          R"([{"lootId": "fame", "guaranteedObjectLoot": [{"Key": "reputation", "Value": 4}]},
        {"lootId": "stage", "guaranteedObjectLoot": [{"Key": "xp", "Value": 90}],
         "guaranteedLootId": ["fame", "fame"]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "outer_wall", "lootId": "stage"}])");
    // The hold's card arms the stage's record as its Attack is tapped.
    const auto stage = MakeRef<StrongholdAnalyticsState>();
    stage->SelectedDifficulty = MakeRef<StrongholdDifficultyData>();
    // The stage's record names the same skirmish that is handed to SetupStronghold below.
    stage->SelectedDifficulty->SkirmishData = data.GetSkirmish("outer_wall");
    Get<SkirmishSystem>().StrongholdAnalyticsState = stage;
    const int renown = Progress()->reputationPoints;
    const auto screen = Open();
    screen->SetupStronghold(data.GetSkirmish("outer_wall"));
    ASSERT_EQ(screen->Rewards().size(), 3U);
    // Both draws count, 4 + 4 = 8. As reputation stops at 100, this sum only holds when the save
    // starts at 92 or less.
    EXPECT_EQ(Progress()->reputationPoints, renown + 8);
    player.DoubleTap("victoryBannerSceneObject");
    player.WaitUntil("the summary", [&] { return screen->State() == WinAnimationState::Summary; });
    player.Wait(1);
    const std::string tiles = "summaryRewardRootContentTransform/reward_tab";
    // The table's own xp takes tile 0 and the nested draws follow at 1 and 2. A merged tile would
    // read "x8" and leave index 2 empty.
    EXPECT_EQ(player.TextOf(tiles + "[1]/amountText"), "x4");
    EXPECT_EQ(player.TextOf(tiles + "[2]/amountText"), "x4");
    EXPECT_FALSE(player.Sees(tiles + "[3]"));
    screen->Close();
}

TEST_F(SkirmishWinTest, AFortWinFreesTheIslandThatWasAttackedThoughAnotherHoldsTheSameFort) {
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "tribe_fort", "skirmishType": "Fort"}])");
    // Two islands hold the same fort, so the skirmish id alone cannot tell which one was attacked.
    save->tribesInvadedIslands["island_level_rev_13"] = {"harpooners", "tribe_fort"};
    save->tribesInvadedIslands["island_level_rev_2"] = {"harpooners", "tribe_fort"};
    const auto screen = Open();
    // Set before the screen closes, because closing is what picks the island to free.
    screen->SetAttackedIsland("island_level_rev_2");
    screen->SetupFort(data.GetSkirmish("tribe_fort"), nullptr);
    screen->Close();
    EXPECT_TRUE(save->tribesInvadedIslands.contains("island_level_rev_13"));
    EXPECT_FALSE(save->tribesInvadedIslands.contains("island_level_rev_2"));
    // Freeing an island also takes the player there. The level loads over several frames, so the
    // change is awaited.
    player.WaitUntil("the freed island", [&] { return save->currentLevelId == "island_level_rev_2"; });

    // Without a note of the attacked island the first that holds the fort is freed; without any, the camp is home.
    Open()->SetupFort(data.GetSkirmish("tribe_fort"), nullptr);
    // Opening the panel while it is already open has to return the same screen, because the fort
    // was set up through the call before this one.
    Open()->Close();
    // Only "island_level_rev_13" was left after the first win, so the fallback had a single island
    // to find.
    EXPECT_TRUE(save->tribesInvadedIslands.empty());
    // The record of invaded islands is empty by now, so this win finds nothing to free and must
    // say so in one report.
    Open()->SetupFort(data.GetSkirmish("tribe_fort"), nullptr);
    Open()->Close();
    EXPECT_EQ(reports.Take("Fort win cannot find invaded island"), 1);
}

}  // namespace
}  // namespace brinehold
