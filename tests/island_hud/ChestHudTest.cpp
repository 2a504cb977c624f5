/*
 * Chest locks are worked by taps on a chest's card over the island or on the page reached from
 * that card, and the results are read from the purse, the timer, the panels and the grid. The
 * preview lists are the exception: they are asked of the HUD scripts directly. Gems are compared
 * right after the tap, while opened chests and closing panels are waited for, since those may come
 * some frames later.
 */
#include <gtest/gtest.h>

#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/LockedGridObjectData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island_hud/chests/LockedChestLootPreviews.h"
#include "island_hud/chests/LockedObjectContentViewPresenters.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class ChestHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    Ref<RuntimeCurrencyData> Purse() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }

    /// A chest whose lock is running with the given time left.
    Ref<GameEntity> PutRunningChest(const std::string& objectId, float remaining) {
        const auto chest = Put(objectId, 3, 3);
        TimedCommandComponent& timer = chest->timedCommand();
        timer.enabled = true;
        timer.remainingTime = remaining;
        return chest;
    }

    // Adds a loot table for this test. The cache is cleared after the push so that a later lookup
    // cannot be answered from what was cached before the table existed.
    void AddLoot(const LootData& loot) {
        Get<DatabaseService>().GetTyped<Ref<LootDataRoot>>("loot_data_root")->root.push_back(MakeRef<LootData>(loot));
        Tables().ClearCache();
    }

    // The tap raises the chest's context card, and the info button on that card opens the page.
    // Waiting for the panel lets a test tap its buttons straight away.
    void OpenPage(const Ref<GameEntity>& chest) {
        Tap(chest);
        player.Tap("locked_object_context_hud/infoButton");
        player.WaitFor("locked_object_panel");
    }

    /// A premium chest's button, on its card or its page, with one gem in the purse: gems are offered at once, with
    /// no question first, and nothing is charged or opened.
    void ExpectGemsOfferedForOneGem(const std::string& premiumButton) {
        player.Tap(premiumButton);
        player.WaitFor("out_of_gems_panel");
        EXPECT_FALSE(Get<GUIService>().IsPanelOpen("confirmation_panel"));
        // The caller must have set the purse to 1 and placed locked_chest_premium_1, because both
        // checks are fixed to those.
        EXPECT_EQ(Purse()->hardCurrency, 1);
        EXPECT_EQ(CountOf("unlocked_chest_premium_1"), 0);
    }
};

TEST_F(ChestHudTest, ThePreviewsListWhatIsSureAndWhatMayComeOnce) {
    LootData sub{.lootId = "preview_sub", .guaranteedObjectLoot = {{"wood_1", 1}, {"rope_1", 1}}};
    LootData tooHigh{
        .lootId = "preview_high", .minPirateLevel = 99, .maxPirateLevel = 100, .guaranteedObjectLoot = {{"iron_3", 1}}};
    LootData sure{.lootId = "preview_sure", .guaranteedObjectLoot = {{"salt_1", 1}}};
    AddLoot(sub);
    AddLoot(tooHigh);
    AddLoot(sure);
    const auto top = MakeRef<LootData>(LootData{.lootId = "preview_top",
                                                .guaranteedObjectLoot = {{"sc_0", 2}, {"gem_0", 0}},
                                                .chanceLootId = {{"preview_sub", 2}, {"preview_high", 1}},
                                                .guaranteedLootId = {"preview_sure", "preview_sub"}});
    const auto chest = Put("locked_chest_silver", 3, 3);
    Get<HUD_Service>().AssignHUD("timed_locked_chest_expanded_hud", chest);
    const Node& hud = Get<HUD_Service>().GetHUD(chest)->GetNode();
    auto* guaranteed = hud.GetScriptInChildren<LockedChestGuaranteedCompHUD>(true).Get();
    auto* chance = hud.GetScriptInChildren<LockedChestChanceCompHUD>(true).Get();
    ASSERT_TRUE(guaranteed && chance);
    // The guaranteed list takes the table's own items first and then its guaranteed tables in
    // order: sc_0, then salt_1, then wood_1 and rope_1. gem_0 has an amount of 0 and is left out.
    EXPECT_EQ(guaranteed->GetGuaranteeddItemIds(top), (std::vector<std::string>{"sc_0", "salt_1", "wood_1", "rope_1"}));
    // The chance list starts with the chance tables, giving wood_1 and rope_1, and then the
    // guaranteed tables add salt_1. preview_sub is reached both ways but its items appear once.
    // sc_0 is absent, and so is iron_3, whose table begins at pirate level 99.
    EXPECT_EQ(chance->GetChancedItemIds(top), (std::vector<std::string>{"wood_1", "rope_1", "salt_1"}));
}

TEST_F(ChestHudTest, HalvingFromTheCardEndsAShortWait) {
    // Half of 62 is 31, and the lock runs on with that. Half of 61 is 30.5, which counts as short
    // and ends the wait. Either way the tap costs the 3 gems set below, so 10 becomes 7.
    const std::vector<std::pair<float, float>> cases = {{62, 31}, {61, -1}};
    Config()->timerSpeedUpGobalHC = 3;
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        ClearGrid();
        Purse()->hardCurrency = 10;
        const auto chest = PutRunningChest("locked_daily_chest", before);
        Tap(chest);
        player.WaitFor("timed_locked_chest_expanded_hud/speedUpButton");
        player.Tap("timed_locked_chest_expanded_hud/speedUpButton");
        EXPECT_EQ(Purse()->hardCurrency, 7);
        // A chest whose wait has ended may be disabled or have lost its timer, so the timer is
        // read only while the chest still has one.
        if (chest->isEnabled() && chest->hasTimedCommand()) {
            EXPECT_FLOAT_EQ(chest->timedCommand().remainingTime, after);
        }
    }
}

TEST_F(ChestHudTest, AnExpiringChestIsBoughtNotLeftToSink) {
    Purse()->hardCurrency = 25;
    const auto chest = PutRunningChest("locked_chest_premium_island", 1800);
    Tap(chest);
    player.WaitFor("locked_object_context_hud/timedInProgressExpiringStateSceneObject");
    // The price shown is also the price charged: 25 gems less 20 leaves 5.
    EXPECT_EQ(player.TextOf("locked_object_context_hud/timedInProgressStateCostText"), "20");
    player.Tap("locked_object_context_hud/timedInProgressStateButton");
    EXPECT_EQ(Purse()->hardCurrency, 5);
    player.WaitUntil("the chest opens", [&] { return CountOf("unlocked_chest_premium_island") == 1; });
}

TEST_F(ChestHudTest, TheChestPageBuysAnExpiringChestWithItsPremiumUnlock) {
    Purse()->hardCurrency = 25;
    const auto chest = PutRunningChest("locked_chest_premium_island", 1800);
    OpenPage(chest);
    player.Tap("locked_object_panel/timedInProgressStateButton");
    EXPECT_EQ(Purse()->hardCurrency, 5);
    player.WaitUntilGone("locked_object_panel");
    player.WaitUntil("the chest opens", [&] { return CountOf("unlocked_chest_premium_island") == 1; });
}

TEST_F(ChestHudTest, TheChestPageHalvesUntilTheWaitIsShort) {
    // The record is changed before the chest is placed, so that this chest halves its wait for 2
    // gems a press.
    Tables().GetLockedGridObjectData("locked_chest_wooden")->speedUpType = SpeedUpType::HalveTime;
    Config()->timerSpeedUpGobalHC = 2;
    Purse()->hardCurrency = 10;
    const auto chest = PutRunningChest("locked_chest_wooden", 40);
    OpenPage(chest);
    player.Tap("locked_object_panel/timedInProgressStateButton");
    // The lock runs on while the finger moves.
    EXPECT_NEAR(chest->timedCommand().remainingTime, 20, 2);
    EXPECT_TRUE(player.Sees("locked_object_panel"));
    // The second press halves about 20 to about 10, which is short enough to end the wait and
    // close the page. Two presses at 2 gems take 10 down to 6.
    player.Tap("locked_object_panel/timedInProgressStateButton");
    player.WaitUntilGone("locked_object_panel");
    EXPECT_EQ(Purse()->hardCurrency, 6);
}

TEST_F(ChestHudTest, APremiumChestWithoutGemsOffersGemsAndAsksNothing) {
    Purse()->hardCurrency = 1;
    const auto chest = Put("locked_chest_premium_1", 3, 3);
    Tap(chest);
    ExpectGemsOfferedForOneGem("locked_object_context_hud/premiumStateButton");
}

TEST_F(ChestHudTest, APremiumChestOpensAfterTheQuestion) {
    Purse()->hardCurrency = 40;
    const auto chest = Put("locked_chest_premium_1", 3, 3);
    Tap(chest);
    player.WaitFor("locked_object_context_hud/premiumStateButton");
    player.Tap("locked_object_context_hud/premiumStateButton");
    // From the card the purchase waits for this answer; the purse then falls from 40 to 10, a
    // price of 30.
    player.Tap("confirmationButton");
    EXPECT_EQ(Purse()->hardCurrency, 10);
    player.WaitUntil("the chest opens", [&] { return CountOf("unlocked_chest_premium_1") == 1; });
}

TEST_F(ChestHudTest, ThePageOfAPremiumChestOffersGemsWhenShortAndOtherwiseOpensItAtOnce) {
    Purse()->hardCurrency = 1;
    const auto chest = Put("locked_chest_premium_1", 3, 3);
    OpenPage(chest);
    ExpectGemsOfferedForOneGem("locked_object_panel/premiumStateButton");

    // The same chest is used again, since the refused purchase left it locked. The gem panel is
    // closed first so that it is not in the way of the next tap on the page.
    Get<GUIService>().ClosePanelView("out_of_gems_panel");
    Purse()->hardCurrency = 40;
    player.Tap("locked_object_panel/premiumStateButton");
    EXPECT_FALSE(Get<GUIService>().IsPanelOpen("confirmation_panel"));
    EXPECT_EQ(Purse()->hardCurrency, 10);
    player.WaitUntilGone("locked_object_panel");
    player.WaitUntil("the chest opens", [&] { return CountOf("unlocked_chest_premium_1") == 1; });
}

TEST_F(ChestHudTest, StartingALockFromThePageShowsItsTimerAndWhatItHolds) {
    const auto chest = Put("locked_chest_gold", 3, 3);
    OpenPage(chest);
    player.Tap("locked_object_panel/timedIdleStateButton");
    EXPECT_TRUE(chest->timedCommand().enabled);
    player.WaitFor("locked_object_panel/timedInProgressStateSceneObject");
    const auto page = Get<GUIService>().GetPanelView("locked_object_panel");
    // At least three content entries must be found under the page, so a page that shows the timer
    // but lists nothing fails.
    EXPECT_GT(page->GetNode().GetScriptsInChildren<LockedObjectContentViewPresenter>().size(), 2U);
}

}  // namespace
}  // namespace brinehold
