/*
 * Plays the shop from the player's side: chests paid for with money, cards bought with gems or
 * gold, the starter pack, Coral's tent and the premium land. A test sets level, purse and visited
 * islands in the runtime records, opens a panel through the HUD or its system, taps by node path
 * or by visible text, and checks both the records and the screen. The store's open purchases and
 * its journal let tests halt between paying, granting and confirming. Tests that resize the screen
 * leave it at 1920 x 1080.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "app/base/time/GameTimeSystem.h"
#include "backend/Backend.h"
#include "backend/LocalBackend.h"
#include "backend/payments/RiskPeer.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeActiveShopItemData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/shop/ItemShopTabData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/BuildingComponents.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island/trade/BlackMarketSystem.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/vendors/PurchasingStore.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "progression/tutorial/TutorialService.h"
#include "store/purchases/IAPSystem.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "store/shop/cards/ShopItemTabHeader.h"
#include "support/IslandTest.h"
#include "support/Player.h"
#include "support/Wording.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/item_shop_panel.h"

namespace brinehold {
namespace {

// Fetches the record anew at each call instead of keeping a reference, so that it can be used on
// both sides of a restart.
int Gems(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
}

// Searches the save's list of premium purchases; an id that is not there gives false. The ids here
// are short ones such as "premiumland", unlike the longer product ids such as
// "brinehold.starter.small" that stand in the list of pending rewards.
bool Bought(Player& player, const std::string& objectId) {
    const auto& bought = player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->purchasedPremiumItems;
    return std::ranges::find(bought, objectId) != bought.end();
}

TEST(ShopJourney, APlayerShortOfGemsBuysAChestOfThemThatOutlivesARestart) {
    Player player;
    player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 0;
    player.Tap("hc_container");
    player.Tap("item_shop_tabs_content/item_shop_tab_header[0]/button");
    // A price in gems, tapped with an empty purse: instead of a purchase, the player gets a button
    // that leads to the shelf where gems are sold for money.
    player.Tap(Target::Text("20"));
    player.WaitFor("goToShopButton");
    player.Tap("goToShopButton");
    player.WaitFor(Target::Text("$4.99"));
    player.Wait(1);
    player.Tap(Target::Text("$4.99"));
    player.WaitFor("payButton");
    player.Tap("payButton");
    player.WaitFor("premium_purchase_complete_panel");
    player.Tap("close");
    // The purse was set to 0 at the start, so the whole 330 comes from the chest.
    EXPECT_EQ(Gems(player), 330);

    // The test does not flush the save itself, so the gems outlive the restart only if the
    // purchase had them saved.
    player.Restart();
    EXPECT_EQ(Gems(player), 330);
}

TEST(ShopJourney, ASanctionedAddressIsRefused) {
    Player player;
    player.Backend().Run(
        [](backend::Backend& peers) { peers.Get<backend::RiskPeer>().sanctioned.insert("127.0.0.1"); });
    player.Restart();
    const int before = Gems(player);
    player.Tap("hc_container");
    player.Tap(Target::Text("$0.99"));
    player.WaitFor(Target::Text("The purchase did not go through. You have not been charged."));
    EXPECT_EQ(Gems(player), before);
    // No purchase is left open either, so there is nothing that a later start could deliver.
    EXPECT_TRUE(purchasing::Store::Instance().OpenPurchases().empty());
}

TEST(ShopJourney, APurchaseInterruptedBetweenPaymentAndGrantArrivesOnceAfterARestart) {
    Player player;
    const int before = Gems(player);
    // Halts the purchase once it is paid: it stays open in the store, and the gems have not yet
    // come when the test looks.
    purchasing::Store::Instance().SetStopsAfterPayment(true);
    player.Tap("hc_container");
    player.Tap(Target::Text("$0.99"));
    player.Tap("payButton");
    player.WaitUntil("the payment", [&] { return !purchasing::Store::Instance().OpenPurchases().empty(); });
    EXPECT_EQ(Gems(player), before);

    player.Restart();
    // The new run finds the open purchase and grants its 60 gems without any tap from the player.
    player.WaitUntil("the gems to arrive", [&] { return Gems(player) == before + 60; });
    // A second restart would bring another 60 if the purchase were still open, and the purse would
    // then hold before + 120.
    player.Restart();
    player.Wait(2);
    EXPECT_EQ(Gems(player), before + 60) << "delivered once";
}

TEST(ShopJourney, APurchaseThatWasGrantedButNotYetConfirmedIsNotGrantedAgain) {
    Player player;
    const int before = Gems(player);
    const std::filesystem::path journal = DataFolder::File(IAPSystem::JournalFileName);
    purchasing::Store::Instance().SetStopsAfterPayment(true);
    player.Tap("hc_container");
    player.Tap(Target::Text("$0.99"));
    player.Tap("payButton");
    player.WaitUntil("the payment", [&] { return !purchasing::Store::Instance().OpenPurchases().empty(); });
    // Keeps a copy of the store's journal from the moment when the purchase is paid and still
    // open. Writing it back later turns the store back to that moment and leaves the player's save
    // as it is.
    const std::string paidAndOpen = Files::Read(journal);
    player.Restart();
    player.WaitUntil("the gems to arrive", [&] { return Gems(player) == before + 60; });
    player.Wait(1);

    // As when the game stops after saving the grant and before the shop hears of it: the purchase is open again.
    player.Quit();
    // The journal is put back between Quit and Start, while no game is running that could write
    // over it. The save already holds the 60 gems, yet the store lists the purchase as open.
    Files::Write(journal, paidAndOpen);
    player.Start();
    player.WaitUntilStarted();
    // The gems are counted after the purchase has closed, since until then a second grant could
    // still be on its way.
    player.WaitUntil("the purchase to close", [] { return purchasing::Store::Instance().OpenPurchases().empty(); });
    player.Wait(2);
    EXPECT_EQ(Gems(player), before + 60) << "granted once";
}

TEST(ShopJourney, PurchasesMadeInTwoRunsAreBothGranted) {
    Player player;
    const int before = Gems(player);
    // One whole purchase, from opening the panel until its confirmation has gone, so that the next
    // purchase or the restart begins from a closed panel.
    const auto buy = [&] {
        player.Tap("hc_container");
        player.Tap(Target::Text("$0.99"));
        player.Tap("payButton");
        player.WaitFor("premium_purchase_complete_panel");
        player.Tap("close");
        player.WaitUntilGone("premium_purchase_complete_panel");
    };
    buy();
    player.Restart();
    buy();
    // Two purchases of 60 gems each. If the second run's order were taken for the one already
    // granted, the sum would stop at before + 60.
    EXPECT_EQ(Gems(player), before + 120) << "the second order is a new one, not the first one again";
}

class ShopOffersJourney : public IslandTest {
protected:
    // Brinehold at level 8 with the fog over Coral's tent lifted, her shelves stocked and her board open.
    Ref<GameEntity> OpenCoralsTent() {
        Progress()->pirateLevel = 8;
        GoTo("camp_island_level");
        Get<GridCloudSystem>().TryUnlockCloud("camp_cloud_5", "", /*forced=*/true);
        Get<BlackMarketSystem>().InitialiseBlackMarket();
        Ref<GameEntity> tent = Get<BlackMarketSystem>().GetBlackMarketEntity();
        // The empty Ref goes back to the caller, whose ASSERT_TRUE ends the test. GoogleTest's
        // fatal assertions return without a value, so they cannot stand in a function that returns
        // one.
        if (!tent) {
            return tent;
        }
        LookAt(tent);
        Tap(tent);
        player.WaitFor("black_market_panel");
        return tent;
    }
};

class StarterPackJourney : public IslandTest {
protected:
    StarterPackJourney() : IslandTest({}, /*meetsStarterPack=*/true) {}
};

TEST_F(StarterPackJourney, TheStarterPackIsOfferedOnceTheShopOpensAndBoughtForGood) {
    Progress()->pirateLevel = 3;
    // Its goods come by mail to Brinehold: nothing is offered before the player has moored there.
    player.Wait(3);
    EXPECT_FALSE(player.Sees("starter_pack_panel"));
    EXPECT_FALSE(player.Sees("OpenButton"));
    // Level 3 was reached above, so the visit to Brinehold is the one condition that changes here.
    Progress()->visitedIslands.push_back("camp_island_level");
    // The offer opens by itself the first time, and afterwards from its button.
    player.WaitFor("starter_pack_panel");
    player.Tap("closeButton");
    player.WaitUntilGone("starter_pack_panel");
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "level_hud_state");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("starter_pack_panel")) << "only the first showing opens the offer";
    // At the longest time left, the button's timer still lies within the button.
    const Rect button = player.RectOf("OpenButton");
    const Rect timer = player.RectOf("timerLabel");
    EXPECT_GE(timer.x, button.x) << player.TextOf("timerLabel");
    EXPECT_LE(timer.XMax(), button.XMax()) << player.TextOf("timerLabel");
    player.Tap("OpenButton");
    player.WaitFor("starter_pack_panel");
    player.Wait(1);
    player.Tap(Target::Text("$1.99"));
    player.Tap("payButton");
    player.WaitUntil("the small pack", [&] { return Bought(player, "starterpacksmall"); });
    const auto& letters = Get<MailBoxSystem>().GetMessageData();
    EXPECT_TRUE(std::ranges::any_of(letters, [](const auto& letter) {
        return letter->templateId == "starterPackReward";
    })) << "the pack's letter is written with the grant";
    player.Wait(3);
    player.Tap("closeButton");
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "level_hud_state");

    player.Restart();
    // The reference to the letters belongs to the run that has ended, so the mailbox is asked for
    // anew after the restart, as Bought does with the player's record.
    EXPECT_TRUE(Bought(player, "starterpacksmall"));
    EXPECT_TRUE(std::ranges::any_of(Get<MailBoxSystem>().GetMessageData(),
                                    [](const auto& letter) { return letter->templateId == "starterPackReward"; }));
}

// The envelope of a bought pack and "It is waiting in your mailbox." lay over the panel's "Practice store: no money is
// charged."
TEST_F(StarterPackJourney, TheWordOnWhereABoughtPackWaitsLiesOverNoneOfThePanelsWordsInAnyWindow) {
    Progress()->pirateLevel = 3;
    Progress()->visitedIslands.push_back("camp_island_level");
    player.WaitFor("starter_pack_panel");
    player.Wait(1);
    player.Tap(Target::Text("$1.99"));
    player.Tap("payButton");
    player.WaitFor("premium_purchase_overlay/mailboxHolder");
    // The windows run from 4:3 to 20:9, because the places of the word and of the panel's texts
    // depend on the window's shape as well as on its size.
    for (const auto& [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Step(2);
        // Without the word on the screen the rectangles below would prove nothing, so its presence
        // is asserted afresh at each size.
        ASSERT_TRUE(player.Sees("premium_purchase_overlay/mailboxHolder"));
        const Rect word = player.RectOf("premium_purchase_overlay/mailboxHolder");
        for (const char* text : {"starter_pack_panel/practiceNote", "starter_pack_panel/description"}) {
            EXPECT_FALSE(word.Overlaps(player.RectOf(text))) << "the word on the mailbox lies over " << text;
        }
        // The part of a rectangle that lies on the screen equals the rectangle itself just when
        // the whole of it is on the screen; a word that stuck out would come back smaller.
        EXPECT_EQ(word.Intersection(Rect::FromMinMax({}, Screen::Size())), word) << "it runs off the screen";
    }
    Screen::Resize(1920, 1080);
}

// The goods of a pack had no details, touched or held, where the same goods in the hold have them.
TEST_F(StarterPackJourney, EachGoodOfAPackTellsWhatItIsWhenTouchedOrHeld) {
    Progress()->pirateLevel = 3;
    Progress()->visitedIslands.push_back("camp_island_level");
    player.WaitFor("starter_pack_panel");
    player.Wait(1);
    // The same steps run once with a tap and once with a hold of a second and a half. The details
    // are closed in between, so that the second round has to open them itself.
    for (const bool held : {false, true}) {
        // The small pack's two repair kits.
        const Target tile = Target::Text("X2");
        if (held) {
            player.Hold(tile, 1.5);
        } else {
            player.Tap(tile);
        }
        player.WaitFor("object_info_panel/nameText");
        EXPECT_FALSE(player.TextOf("object_info_panel/nameText").empty()) << (held ? "held" : "touched");
        EXPECT_FALSE(player.TextOf("object_info_panel/descriptionText").empty()) << (held ? "held" : "touched");
        player.Tap("object_info_panel/closeButton");
        player.WaitUntilGone("object_info_panel");
    }
    // The details lay over the offer, and closing them must not have closed the offer as well.
    EXPECT_TRUE(player.Sees("starter_pack_panel"));
}

// Collecting a chapter made level 3: the offer took the Tasks screen away and the level-up came over both.
TEST_F(StarterPackJourney, TheFirstOfferWaitsForTheTasksScreenAndTheLevelUp) {
    Progress()->visitedIslands.push_back("camp_island_level");
    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel");
    // 110 points are enough for level 3, so the offer becomes due while the Tasks screen is still
    // open.
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 110});
    player.WaitUntil("level 3", [&] { return Progress()->pirateLevel == 3; });
    // Five seconds in which an offer that did not wait would come up over the open screen.
    player.Wait(5);
    EXPECT_FALSE(player.Sees("starter_pack_panel"));
    EXPECT_TRUE(player.Sees("quest_panel"));

    player.Tap("quest_panel/closeButton");
    player.WaitFor("pirate_levelUp_dialog");
    EXPECT_EQ(player.TextOf("pirate_levelUp_dialog/levelText"), "3") << "the levels passed are celebrated once";
    EXPECT_FALSE(player.Sees("starter_pack_panel"));
    // The order is the Tasks screen, then the level-up, then the offer: the offer must be absent
    // while the dialog stands and come once it has gone.
    player.WaitUntilGone("pirate_levelUp_dialog");
    player.WaitFor("starter_pack_panel");
}

TEST_F(StarterPackJourney, APacksTilesCountWhatTheyHoldWithACapitalX) {
    Progress()->pirateLevel = 3;
    Progress()->visitedIslands.push_back("camp_island_level");
    player.WaitFor("starter_pack_panel");
    for (const char* pack : {"leftRewardsParent", "rightRewardsParent"}) {
        const std::string quantity =
            player.TextOf(fmt::format("{}/template_premium_reward_tab[0]/objectQuantity", pack));
        EXPECT_EQ(quantity.substr(0, 1), "X") << quantity;
        EXPECT_GT(quantity.size(), 1U);
        // Looks from the second character on for anything that is not a digit; npos means that
        // there is none. "X2" passes, "x2" fails the first check, "X" alone the second, and "X 2"
        // this one.
        EXPECT_EQ(quantity.find_first_not_of("0123456789", 1), std::string::npos) << quantity;
    }
}

TEST_F(ShopOffersJourney, ACardBuysDownItsOwnSlotWhenOneObjectFillsTwo) {
    const Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    record->enabledUI.push_back("level_hud.item_shop");
    record->hasOpenedTab["resources"] = true;
    // With an hour to go until the restock, the offers written below are not replaced while the
    // test runs.
    record->shopTabsRefreshRemainingTimes["resources"] = 3600;
    // Two slots hold the same object with 3 left in each. The last argument is the slot's index,
    // which is the one thing that tells the two offers apart.
    record->shopTabsActiveShopItems["resources"] = {MakeRef<RuntimeActiveShopItemData>("wood_1", 3, 0),
                                                    MakeRef<RuntimeActiveShopItemData>("wood_1", 3, 1)};
    // The tab is chosen before the panel opens, so that the panel comes up on this shelf.
    Get<ShopItemPanelSystem>().OnSelectTab(Get<DataProviderSystem>().GetItemShopTabData("resources"));
    Get<ShopItemPanelSystem>().OpenPanel();
    player.WaitFor("item_shop_content/item_shop_tab[1]/buyButton");
    player.Wait(1);
    // The restock bubble stands above the tabs with its tail over the selected one, the resources' third.
    const auto headers =
        Get<GUIService>().GetPanelView("item_shop_panel")->GetNode().GetScriptsInChildren<ShopItemTabHeader>();
    const auto selected = std::ranges::find_if(headers, [](const auto& header) { return header->IsSelected(); });
    ASSERT_NE(selected, headers.end());
    ASSERT_EQ((*selected)->TabId(), "resources");
    const Rect tab = player.RectOf(Handle<Node>(&(*selected)->GetNode()));
    const Rect tail = player.RectOf("refreshTail");
    EXPECT_GT(tail.Center().x, tab.x);
    EXPECT_LT(tail.Center().x, tab.XMax());
    // y runs upwards, so a bubble whose lower edge is at or above the tab's upper edge leaves the
    // tab free.
    EXPECT_GE(player.RectOf("refreshTimePopup").y, tab.YMax()) << "the bubble covers the tabs";
    player.Tap("item_shop_content/item_shop_tab[1]/buyButton");
    player.WaitUntil("the purchase",
                     [&] { return record->shopTabsActiveShopItems["resources"].at(1)->amountLeft == 2; });
    // The tapped card is the second, whose stock went from 3 to 2. A purchase that looked its
    // offer up by the object's id alone would have found the first slot and taken from that.
    EXPECT_EQ(record->shopTabsActiveShopItems["resources"].at(0)->amountLeft, 3);
    player.Tap("close");
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "level_hud_state");
}

TEST_F(ShopOffersJourney, ABattleTokenPackIsRefusedWhileTheTokensAreFullAndFillsPastThemOtherwise) {
    const Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    record->enabledUI.push_back("level_hud.item_shop");
    record->hasOpenedTab["landing"] = true;
    record->shopTabsRefreshRemainingTimes["landing"] = 3600;
    const Ref<RuntimeCurrencyData> wallet = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    const int full = Get<DataProviderSystem>().GetGameConfig()->pvpMaxBattleTokens;
    wallet->hardCurrency = 100;
    wallet->battleTokensCurrency = full;
    Get<ShopItemPanelSystem>().OnSelectTab(Get<DataProviderSystem>().GetItemShopTabData("landing"));
    Get<ShopItemPanelSystem>().OpenPanel();
    const std::string buy = "item_shop_content/item_shop_tab[2]/buyButton";
    player.Tap(buy);
    player.WaitFor("information_panel/infoText");
    EXPECT_EQ(player.TextOf("information_panel/infoText"),
              "Your battle tokens are full. Spend some in a battle first.");
    EXPECT_EQ(wallet->hardCurrency, 100);
    EXPECT_EQ(wallet->battleTokensCurrency, full);
    player.Tap("information_panel/okButton");

    wallet->battleTokensCurrency = full - 1;
    // With an hour left on the recharge, no token comes back by itself and disturbs the sum below.
    wallet->battleTokensRechargeTimeLeft = 3600;
    player.Tap(buy);
    // One token below the limit is enough for the pack to be sold, and its 5 tokens are added
    // whole: full - 1 + 5 = full + 4, which is past the maximum. The price is 8 gems, hence the 92
    // left of 100.
    player.WaitUntil("the tokens", [&] { return wallet->battleTokensCurrency == full + 4; });
    EXPECT_EQ(wallet->hardCurrency, 92);
    const auto& offers = record->shopTabsActiveShopItems["landing"];
    // The offer is found by its slot's index and not by its place in the list, since the two
    // differ as soon as an earlier slot is empty.
    const auto pack = std::ranges::find_if(offers, [](const auto& offer) { return offer->index == 2; });
    ASSERT_NE(pack, offers.end());
    EXPECT_EQ((*pack)->objectId, "battle_tokens_pack");
    EXPECT_EQ((*pack)->amountLeft, 5) << "the stock stays";
}

TEST_F(ShopOffersJourney, ARestockFillsEachSlotOnItsOwnAndGoldNeverSellsOut) {
    auto& shop = Get<ShopItemPanelSystem>();
    auto& tables = Get<DataProviderSystem>();
    const Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    // Records the single offer as bought before the shelf is filled, so that the restock has to
    // pass it over.
    Get<DatabaseService>().Set("purchase_locked_chest_premium_1", true, true, false);
    shop.RefreshItems(tables.GetItemShopTabData("chests"));
    std::vector<int> slots;
    for (const auto& entry : record->shopTabsActiveShopItems["chests"]) {
        slots.push_back(entry->index);
    }
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2})) << "a bought single offer leaves its slot empty";

    shop.RefreshItems(tables.GetItemShopTabData("gold"));
    ASSERT_EQ(record->shopTabsActiveShopItems["gold"].size(), 3U);
    for (const auto& entry : record->shopTabsActiveShopItems["gold"]) {
        // An amount of -1 stands for a stock without a limit, unlike 0, which is sold out.
        EXPECT_EQ(entry->amountLeft, -1) << entry->objectId;
    }
}

TEST_F(ShopOffersJourney, AHoardBoughtWithNoRoomOnTheIslandWaitsInTheSaveUntilThereIsRoom) {
    GoTo("camp_island_level");
    // A full grid has no cell for the chest, so the reward cannot be laid down yet.
    FillGrid();
    // A reference into the save's own list, so the checks below see the entry stay or go without
    // fetching the list again.
    std::vector<std::string>& pending = PlayerData()->pendingRewardPurchasedPremiumItems;
    pending.push_back("brinehold.chest.hoard");
    Get<IAPSystem>().TryRewardPendingPurchases();
    // The attempt places nothing and leaves the entry where it was. Were it dropped here, the
    // purchase would be paid for and its chest lost.
    EXPECT_EQ(pending, std::vector<std::string>{"brinehold.chest.hoard"});
    EXPECT_EQ(CountOf("unlocked_chest_premium_2"), 0);

    ClearGrid();
    Get<IAPSystem>().TryRewardPendingPurchases();
    EXPECT_TRUE(pending.empty());
    // With room on the grid the same call lays down one chest and takes the entry out, so a
    // further call would find nothing left to grant.
    EXPECT_EQ(CountOf("unlocked_chest_premium_2"), 1);
}

// "Get better guns" sold a gun case for gems that then asked for as many again to open; bought open, its card said
// nothing of what it held, and once bought nothing said where it had gone.
TEST_F(ShopOffersJourney, AGunCaseBoughtForGemsComesOpenAndTheCameraShowsWhereItLies) {
    ClearGrid();
    Progress()->pirateLevel = 5;
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 100;
    Get<ShopItemPanelSystem>().ShowEquipmentPanel();
    const std::string card = "item_shop_content/item_shop_tab[1]";
    player.WaitFor(card + "/buyButton");
    EXPECT_EQ(player.TextOf(card + "/description"), "A gun or armour, and 8 gunpowder. Unlocked: no more to pay.");
    player.Tap(card + "/buyButton");
    const std::string island = Localization::Translate("Islands/" + PlayerData()->currentLevelId);
    player.WaitFor(Target::Text("On " + island + ": close the stall to see it"));
    // The case may be of rarity 0, 1 or 2, so the three counts are added up and must come to one.
    player.WaitUntil("the case", [&] {
        return CountOf("unlocked_equip_chest_premium_rarity_0") + CountOf("unlocked_equip_chest_premium_rarity_1") +
                   CountOf("unlocked_equip_chest_premium_rarity_2") ==
               1;
    });
    // None of the locked kinds may lie on the island, as the gems have already paid for an open
    // case.
    for (int rarity = 0; rarity < 3; ++rarity) {
        EXPECT_EQ(CountOf("locked_equip_chest_premium_rarity_" + std::to_string(rarity)), 0);
    }
    Ref<GameEntity> bought;
    for (int rarity = 0; rarity < 3 && !bought; ++rarity) {
        bought = Find("unlocked_equip_chest_premium_rarity_" + std::to_string(rarity));
    }
    // The camera is first moved well away, at its own height. Its arrival over the case is then a
    // movement that follows the closing of the stall, and not a place where it already stood.
    Get<CameraService>().SetPosition({-20, Get<CameraService>().position().y, -20});
    player.Tap("item_shop_panel/close");
    player.WaitUntil("the camera on the case", [&] {
        const Vector3 at = Get<CameraService>().position();
        // Compares the ground position alone, to within half a unit on either axis; the camera's
        // height is left out.
        return std::abs(at.x - bought->HUDPivot().x) < 0.5f && std::abs(at.z - bought->HUDPivot().z) < 0.5f;
    });
}

// Bought goods landed on the cell behind a pedlar, whose figure and badge hid them and their count.
TEST_F(ShopOffersJourney, WhatIsBoughtLandsWhereNothingStandsInFrontOfIt) {
    ClearGrid();
    Progress()->pirateLevel = 5;
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 100;
    // The free cell nearest the view, where it would land, gets a pedlar in front of it.
    const Ref<GameEntity> spot = Grid().GetClosestCell(Get<CameraService>().position(), /*empty=*/true);
    ASSERT_TRUE(spot);
    // The reverse of the camera's forward direction, so it points from the scene towards the
    // viewer.
    const Vector3 viewer = -Get<CameraService>().activeCamera()->GetNode().Forward();
    Ref<GameEntity> front;
    // Starting from 0 rules out neighbours that lie to the side or behind, whose dot product is 0
    // or less.
    float best = 0;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const Ref<GameEntity> cell = Cell(spot->row() + row, spot->column() + column);
            // A place outside the grid gives no cell, and the spot itself has no direction from
            // itself, so both are passed over.
            if (!cell || cell == spot) {
                continue;
            }
            const Vector3 away = cell->position() - spot->position();
            // The offset is flattened and normalised, so that direction counts and distance does
            // not. With a viewer at (0.5, 0.7, 0.5), a neighbour in direction (1, 0, 0) scores 0.5
            // and the one along the diagonal about 0.71, so the diagonal one is taken as the cell
            // in front.
            const float ahead = Vector3::Dot(Vector3(away.x, 0, away.z).Normalized(), viewer);
            if (ahead > best) {
                best = ahead;
                front = cell;
            }
        }
    }
    ASSERT_TRUE(front);
    const Ref<GameEntity> pedlar = Put("dynamic_trader_1", front->row(), front->column());
    player.Wait(0.5);

    Get<ShopItemPanelSystem>().ShowEquipmentPanel();
    const std::string card = "item_shop_content/item_shop_tab[1]";
    player.WaitFor(card + "/buyButton");
    player.Tap(card + "/buyButton");
    Ref<GameEntity> bought;
    player.WaitUntil("the case", [&] {
        // The search runs inside the wait and stops at the first rarity found, so the case is
        // awaited and kept for the check in one go.
        for (int rarity = 0; rarity < 3 && !bought; ++rarity) {
            bought = Find("unlocked_equip_chest_premium_rarity_" + std::to_string(rarity));
        }
        return bought != nullptr;
    });
    player.Tap("item_shop_panel/close");
    player.WaitUntilGone("item_shop_panel");
    player.Wait(1);
    const Rect hides = player.RectOf(pedlar->viewObject());
    // The centre of the case must lie outside the pedlar's rectangle on the screen; their edges
    // may still overlap.
    EXPECT_FALSE(hides.Contains(player.RectOf(bought->viewObject()).Center())) << "the case lies behind the pedlar";
}

// "Tap Shop and buy a wooden chest": the stall opened on its first shelf, without a chest; the chest's card said how to
// open it rather than what it holds; and once bought, nothing said where it had gone.
TEST_F(ShopOffersJourney, ATaskForAChestOpensTheStallAtItsCardWhichSaysWhatItHoldsAndWhereTheBoughtOneWent) {
    Get<TutorialService>().CompleteAllTutorials();
    Progress()->pirateLevel = 3;
    Get<CommandSystem>().Execute(nullptr, "ui_enable_item_shop", Ref<GameEntity>());
    player.WaitFor("item_shop", 5);
    player.Tap("item_shop");
    player.WaitFor("item_shop_content/item_shop_tab[0]/buyButton");
    EXPECT_EQ(Get<ShopItemPanelSystem>().CurrentTab()->tabId, "landing") << "with no task for the shop, as ever";
    player.Tap("item_shop_panel/close");
    player.WaitUntilGone("item_shop_panel");

    // The chapters that come before are written in as completed, and a command then begins
    // chapter_tobias_3 on the third thread. From here on the player has a task for a chest, which
    // changes the shelf on which the stall opens.
    Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->completedChapters = {
        "chapter_camp_1", "chapter_camp_2", "chapter_tobias_1", "chapter_tobias_2"};
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_tobias_3,Three"});
    const auto& chapters = Get<RuntimeChaptersProgressionDataService>().GetCurrentChapters();
    // The thread is checked before at() is called, which needs the key to be there.
    ASSERT_TRUE(chapters && chapters->contains(ChapterThreadType::Three));
    // The Ref keeps the chapter alive, so its completed flag can still be read after it has left
    // the current chapters.
    const Ref<RuntimeChapterData> chapter = chapters->at(ChapterThreadType::Three);
    ASSERT_EQ(chapter->chapterId, "chapter_tobias_3");
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 500;
    player.Tap("item_shop");
    player.WaitFor("item_shop_content/item_shop_tab[0]/buyButton");
    EXPECT_EQ(Get<ShopItemPanelSystem>().CurrentTab()->tabId, "chests");
    const std::string card = "item_shop_content/item_shop_tab[0]";
    ASSERT_EQ(player.TextOf(card + "/displayName"), "Wooden Chest");
    EXPECT_EQ(player.TextOf(card + "/description"), "Gold, goods, a trinket and gunpowder.");

    // Counted before the purchase, since such chests may lie on the island already; the check is
    // for one more.
    const int chests = CountOf("unlocked_chest_wooden");
    player.Tap(card + "/buyButton");
    const std::string island = Localization::Translate("Islands/" + PlayerData()->currentLevelId);
    player.WaitFor(Target::Text("On " + island + ": close the stall to see it"), 5);
    EXPECT_EQ(CountOf("unlocked_chest_wooden"), chests + 1);
    // The word went in under a second and a half, before it could be read.
    player.Wait(2.5);
    EXPECT_TRUE(player.Sees(Target::Text("On " + island + ": close the stall to see it")));
    // The chapter is completed by the purchase alone: the chest has been bought, but the test has
    // not opened it.
    player.WaitUntil(
        "the chapter done", [&] { return chapter->completed; }, 5);
}

class SmallScreenShopJourney : public IslandTest {
protected:
    // The size is part of the installation, so the game starts on a small screen instead of being
    // resized to one later.
    SmallScreenShopJourney() : IslandTest({.installation = {.screen = {1280, 720}}}) {}
};

// On a small screen the word over the first card is wider than the card, and it began off the screen's left edge.
TEST_F(SmallScreenShopJourney, TheWordOverTheFirstCardOfWhereTheBoughtChestWentStaysOnTheScreen) {
    Get<TutorialService>().CompleteAllTutorials();
    Progress()->pirateLevel = 3;
    Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->completedChapters = {
        "chapter_camp_1", "chapter_camp_2", "chapter_tobias_1", "chapter_tobias_2"};
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_tobias_3,Three"});
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 500;
    Get<CommandSystem>().Execute(nullptr, "ui_enable_item_shop", Ref<GameEntity>());
    player.WaitFor("item_shop", 5);
    player.Tap("item_shop");
    const std::string card = "item_shop_content/item_shop_tab[0]";
    player.WaitFor(card + "/buyButton");
    player.Tap(card + "/buyButton");
    const std::string island = Localization::Translate("Islands/" + PlayerData()->currentLevelId);
    const Target word = Target::Text("On " + island + ": close the stall to see it");
    player.WaitFor(word, 5);
    player.Wait(1);
    // Where the whole line lies, as the screen would cut it at its edge.
    Rect drawn;
    // Searches the floating layer for the very line and takes the full extent of its own
    // transform, so that a start to the left of 0 would show as a negative x.
    for (const Handle<Text>& text : Get<GUIService>().FloatingUiLayer->GetScriptsInChildren<Text>()) {
        if (text->GetText() == "On " + island + ": close the stall to see it") {
            drawn = text->GetNode().GetOrAddScript<RectTransform>()->WorldRect();
        }
    }
    // If no text matched, the rectangle would still be empty, with both edges at 0, and would pass
    // the two checks below unnoticed.
    ASSERT_FALSE(drawn.IsEmpty());
    EXPECT_GE(drawn.x, 0);
    EXPECT_LE(drawn.XMax(), Screen::Size().x);
}

// The last Deckhand in a Barrel bought, the word of where it went was printed across the "Sold out" ribbon that then
// lay over the card's picture. The word keeps off every word of the stall.
TEST_F(SmallScreenShopJourney, TheWordOfWhereTheLastOfACardWentKeepsOffItsSoldOutRibbon) {
    Get<TutorialService>().CompleteAllTutorials();
    Progress()->pirateLevel = 5;
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 100;
    Get<ShopItemPanelSystem>().ShowCrewPanel();
    const std::string card = "item_shop_content/item_shop_tab[0]";
    player.WaitFor(card + "/buyButton");
    ASSERT_EQ(player.TextOf(card + "/displayName"), "Deckhand in a Barrel");
    player.Tap(card + "/buyButton");
    const std::string said =
        "On " + Localization::Translate("Islands/" + PlayerData()->currentLevelId) + ": close the stall to see it";
    player.WaitFor(Target::Text(said), 5);
    // The ribbon has to be there, or the word would have nothing to cover and the test would prove
    // nothing.
    ASSERT_TRUE(player.Sees(Target::Text("Sold out")));
    // Through its whole time, as it grows, stands and rises.
    const GUIService& gui = Get<GUIService>();
    std::string covered;
    // Looks 30 times a second for four seconds, 120 times in all, and stops at the first overlap.
    // What was found stays in covered and appears in the failure message.
    for (int frame = 0; frame < 4 * 30 && covered.empty(); ++frame) {
        player.Wait(1.0 / 30);
        covered = FloatingWordsOverPanelWords(*gui.FloatingUiLayer, *gui.PanelLayer);
    }
    EXPECT_EQ(covered, "");
}

TEST_F(ShopOffersJourney, AStarterPackGrantedAtSeaClosesBackToTheSea) {
    GoTo("zone_level_0_rev");
    player.WaitUntil("the sea", [&] { return Get<GUIService>().CurrentStateId() == "zone_ui_state"; });
    // The product id goes straight into the list of pending rewards, so the grant happens at sea
    // without a payment in this test.
    PlayerData()->pendingRewardPurchasedPremiumItems.push_back("brinehold.starter.small");
    Get<IAPSystem>().TryRewardPendingPurchases();
    EXPECT_TRUE(PlayerData()->pendingRewardPurchasedPremiumItems.empty());
    player.WaitFor("starter_pack_panel/closeButton");
    player.Wait(3);
    player.Tap("starter_pack_panel/closeButton");
    player.WaitUntilGone("starter_pack_panel/closeButton");
    // Closing the pack returns to the state from which it opened. On an island that is
    // level_hud_state, so a fixed return there would put the wrong HUD over the sea.
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "zone_ui_state");
}

TEST_F(ShopOffersJourney, ThePremiumLandIsBoughtOnTheHomeIsland) {
    Progress()->pirateLevel = 7;
    GoTo("camp_island_level");
    const Ref<GameEntity> cloud = Get<SceneSystem>().GetEntityWithObjectId("premium_land_0_UI");
    ASSERT_TRUE(cloud);
    // Its gold sign with a level on it was taken for a fog's: it says that the land is for sale.
    player.WaitFor(Target::Text("For sale"));
    Tap(cloud);
    player.WaitFor("premium_land_panel");
    player.Wait(1);
    player.Tap(Target::Text("$4.99"));
    player.Tap("payButton");
    player.WaitUntil("the land", [&] { return Bought(player, "premiumland"); });
    // Nothing of the land is left to be granted later: with the purchase recorded, the list of
    // pending rewards is empty.
    EXPECT_TRUE(Get<RuntimePlayerDataService>().GetRuntimePlayerData()->pendingRewardPurchasedPremiumItems.empty());
}

TEST_F(ShopOffersJourney, CoralSellsForGoldAndKeepsHerBetterGoodsForTheReputable) {
    const Ref<GameEntity> tent = OpenCoralsTent();
    ASSERT_TRUE(tent);
    player.Wait(1);
    // A reference into the tent's component, so the amounts read after a purchase are the current
    // ones.
    const auto& items = tent->blackMarket().items;
    // front() needs at least one item, so an empty stall ends the test here.
    ASSERT_FALSE(items.empty());
    const int stock = items.front()->amountLeft;
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 0;
    player.Tap("itemContainer/template_black_market_item_component[0]/buyButton");
    player.WaitFor("goToCampButton");
    player.Tap("out_of_gold_panel/closeButton");
    EXPECT_EQ(items.front()->amountLeft, stock) << "nothing is bought without the gold";
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 1000;
    player.Tap("itemContainer/template_black_market_item_component[0]/buyButton");
    player.WaitUntil("the purchase", [&] { return items.front()->amountLeft == stock - 1; });
    // The cost is read from the item and not written into the test: at a cost of 150, for example,
    // 850 would be left.
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency, 1000 - items.front()->cost);
    EXPECT_FALSE(player.Sees("itemContainer/template_black_market_item_component[5]/buyButton"))
        << "the last slot waits for more reputation";
    player.Tap("black_market_panel/infoButton");
    player.WaitFor("black_market_information_panel");
    player.Tap("black_market_information_panel/closeButton");
    player.Tap("black_market_panel/closeButton");
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "level_hud_state");
}

// The last of Coral's cards stood half past the board's edge, to be found only by dragging the row.
TEST_F(ShopOffersJourney, EveryCardOfCoralsTentShowsWholeOnItsBoardOnEveryScreen) {
    const Ref<GameEntity> tent = OpenCoralsTent();
    ASSERT_TRUE(tent);
    const std::size_t cards = tent->blackMarket().items.size();
    // Demands six cards, so that the loop below cannot pass on a board that is empty or half
    // filled.
    ASSERT_GE(cards, 6U);
    for (const auto& [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(0.5);
        // The screen and the shelf are measured again after each resize, since the rectangles of
        // the size before no longer hold.
        const Rect screen = Rect::FromMinMax({}, Screen::Size());
        const Rect shown = player.RectOf("black_market_panel/shelf");
        for (std::size_t i = 0; i < cards; ++i) {
            const Rect card =
                player.RectOf("itemContainer/template_black_market_item_component[" + std::to_string(i) + "]");
            EXPECT_EQ(card.Intersection(shown), card) << "card " << i << " is cut off by its board";
            EXPECT_EQ(card.Intersection(screen), card) << "card " << i << " runs off the screen";
        }
    }
    Screen::Resize(1920, 1080);
}

TEST_F(ShopOffersJourney, GemsRestockAShelfAtOnceAndTheBadgeTellsOfNewOffers) {
    const Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    record->enabledUI.push_back("level_hud.item_shop");
    auto& shop = Get<ShopItemPanelSystem>();
    shop.OnSelectTab(Get<DataProviderSystem>().GetItemShopTabData("resources"));
    shop.OpenPanel();
    player.WaitFor("speed_up_button");
    const int gems = Gems(player);
    player.Tap("speed_up_button");
    player.WaitUntil("the restock", [&] { return record->shopTabsRefreshRemainingTimes["resources"] > 3500; });
    EXPECT_EQ(Gems(player), gems - 5);
    EXPECT_FALSE(Get<DatabaseService>().Get<bool>("new_shop_item", true)) << "the open shop has shown the new offers";

    // The restock before cost 5 gems. With an empty purse the same button leads to the way into
    // the gem shop instead.
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 0;
    player.Tap("speed_up_button");
    player.WaitFor("out_of_gems_panel/goToShopButton");
}

TEST_F(ShopOffersJourney, TheDeferredNoticeHoldsTheGameUntilItIsClosed) {
    Get<GUIService>().OpenPanelView("deferred_purchase_information");
    player.WaitFor("deferred_purchase_information/okButton");
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    player.Tap("deferred_purchase_information/okButton");
    player.WaitUntilGone("deferred_purchase_information/okButton");
    // The time stopped by the notice must run again once it is closed, or the game would stand
    // still behind it.
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
}

// The ribbon of a sold-out offer reached past both sides of its card, over the cards beside it.
TEST_F(ShopOffersJourney, ASoldOutRibbonLiesAcrossItsOwnCard) {
    const Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    record->enabledUI.push_back("level_hud.item_shop");
    record->hasOpenedTab["resources"] = true;
    record->shopTabsRefreshRemainingTimes["resources"] = 3600;
    // The second slot has 0 left and so wears the ribbon; the first, with 3 left, is the neighbour
    // that a ribbon too wide would cover.
    record->shopTabsActiveShopItems["resources"] = {MakeRef<RuntimeActiveShopItemData>("wood_1", 3, 0),
                                                    MakeRef<RuntimeActiveShopItemData>("wood_1", 0, 1)};
    Get<ShopItemPanelSystem>().OnSelectTab(Get<DataProviderSystem>().GetItemShopTabData("resources"));
    Get<ShopItemPanelSystem>().OpenPanel();
    const std::string card = "item_shop_content/item_shop_tab[1]";
    player.WaitFor(card + "/soldOut");
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(0.5);
        const Rect shown = player.RectOf(card);
        const Rect ribbon = player.RectOf(card + "/soldOutRibbon");
        EXPECT_GE(ribbon.x, shown.x);
        EXPECT_LE(ribbon.XMax(), shown.XMax());
        EXPECT_TRUE(player.Sees(Target::Text("Sold out")));
    }
    Screen::Resize(1920, 1080);
}

// A barrel bought at sea was refused as on an island, by the words "Merge or sell something to free a cell"; bought
// at home it lands open where the camera shows it, and the pirate in it is hired where the Crew screen lists them.
TEST_F(ShopOffersJourney, ABarrelOfPiratesSaysWhereItCanGoAndThePirateShowsOnTheCrewScreen) {
    GoTo("zone_level_0_rev");
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 100;
    Get<ShopItemPanelSystem>().ShowCrewPanel();
    const std::string card = "item_shop_content/item_shop_tab[0]";
    player.WaitFor(card + "/buyButton");
    EXPECT_EQ(player.TextOf(card + "/displayName"), "Deckhand in a Barrel");
    EXPECT_EQ(player.TextOf(card + "/description"), "A 1-star pirate for your crew. Unlocked: no more to pay.");
    player.Tap(card + "/buyButton");
    player.WaitFor(Target::Text("No room at sea: buy it on an island"));
    // The purchase is refused before the price is taken, so the purse still holds its 100.
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency, 100);
    player.Tap("item_shop_panel/close");

    // Moves to the ship's own level, whose grid is then cleared to make room for the barrel. The
    // notice below accordingly speaks of the deck and not of an island's name.
    GoTo(PlayerData()->currentShipLevelId);
    ClearGrid();
    player.RunCommand("ui_enable_crew_HUD");
    Get<ShopItemPanelSystem>().ShowCrewPanel();
    player.WaitFor(card + "/buyButton");
    player.Tap(card + "/buyButton");
    player.WaitUntil("the barrel", [&] { return CountOf("unlocked_chest_crew_0") == 1; });
    player.WaitFor(Target::Text("On your deck: close the stall to see it"));
    // The barrel costs 15 gems, so 85 of the 100 are left.
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency, 85);
    player.Tap("item_shop_panel/close");
    player.WaitUntilGone("item_shop_panel");
    Tap(Find("unlocked_chest_crew_0"));
    player.WaitUntil("the pirate hired", [&] { return Crew()->availableCrewMembers.size() == 1; });
    player.Tap("crew_selection");
    player.WaitFor("management_panel/template_crew_card_component");
}

// The tavern's barrel asked for 20 gems saying only that somebody snored inside: its card says what the gems buy, and
// opened, the pirate in it joins the crew.
TEST_F(ShopOffersJourney, TheTavernsSnoringBarrelSaysThatItsGemsBuyAPirateWhoJoinsTheCrew) {
    ClearGrid();
    player.RunCommand("ui_enable_crew_HUD");
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency = 100;
    Tap(Put("locked_tavern_chest", 2, 2));
    player.WaitFor("unlockButton");
    EXPECT_TRUE(player.Sees(Target::Text("A pirate is snoring inside. Open the barrel, and they join your crew.")))
        << player.Tree();
    player.Tap("unlockButton");
    // The unlocked barrel takes the place of the locked one, and 20 of the 100 gems go with it.
    // Opening it hires nobody yet: the pirate joins with the tap on the open barrel further down.
    player.WaitUntil("the barrel open", [&] { return CountOf("unlocked_tavern_chest") == 1; });
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency, 80);
    player.Wait(1);
    Tap(Find("unlocked_tavern_chest"));
    player.WaitUntil("the pirate hired", [&] { return Crew()->availableCrewMembers.size() == 1; });
}

// A gem chest's card, which says that it comes open, pushed its chances out of the bottom.
TEST_F(ShopOffersJourney, AChestCardForGemsHasRoomForItsWordsAndChances) {
    Progress()->pirateLevel = 12;
    Get<RuntimePlayerDataService>().GetRuntimePlayerData()->enabledUI.push_back("level_hud.item_shop");
    Get<ShopItemPanelSystem>().OnSelectTab(Get<DataProviderSystem>().GetItemShopTabData("chests"));
    Get<ShopItemPanelSystem>().OpenPanel();
    const std::string card = "item_shop_content/item_shop_tab[3]";
    player.WaitFor(card + "/buyButton");
    EXPECT_EQ(player.TextOf(card + "/description"), "Gold, gems, goods and a gun. Unlocked: no more to pay.");
    // Any text that overflows is reported, and fails the test.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        Screen::Resize(width, height);
        player.Wait(0.5);
        // Index 2 is the third of the chances, so seeing it shows that the list has room down to
        // that line at this size.
        EXPECT_TRUE(player.Sees(card + "/dropRatesRoot/equipment_drop_rate[2]"));
    }
}

// The stall's board sat in the middle of the water, so that it rose or sank as a shelf of taller or shorter cards came
// up: the tabs moved under the finger between one tap and the next, and between one opening and the next.
TEST_F(ShopOffersJourney, TheTabsAndTheBoardsTopStayPutFromShelfToShelfAndOpeningToOpening) {
    Progress()->pirateLevel = 12;
    Get<RuntimePlayerDataService>().GetRuntimePlayerData()->enabledUI.push_back("level_hud.item_shop");
    Screen::Resize(1280, 720);
    auto& shop = Get<ShopItemPanelSystem>();
    const auto tabs = Get<DataProviderSystem>().GetItemShopTabsData();
    ASSERT_GT(tabs.size(), 2u);
    std::optional<Rect> first;
    // The first call stores the layout, and later calls compare with it to within 1. The stored
    // rectangle is put together: place and width from the row of tabs, and as height the distance
    // from the row's lower edge to the board's top. With the row at y 600 and the top at 700 it is
    // 100; if the top alone rose by 20, it would be 120.
    const auto expectInPlace = [&](const std::string& where) {
        const Rect row = player.RectOf("item_shop_tabs_content");
        const Rect board = player.RectOf("item_shop_panel/screenBoard");
        const Rect now(row.x, row.y, row.width, board.YMax() - row.y);
        if (!first) {
            first = now;
            return;
        }
        EXPECT_NEAR(now.y, first->y, 1) << "the tabs moved, " << where;
        EXPECT_NEAR(now.x, first->x, 1) << "the tabs moved, " << where;
        EXPECT_NEAR(now.height, first->height, 1) << "the board's top moved, " << where;
    };
    // The first round opens the shop once and taps from tab to tab; the second opens and closes it
    // for each tab. Both compare with the same first layout, so a shift between the two ways is
    // found too.
    for (const bool byTap : {true, false}) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            SCOPED_TRACE(tabs[i]->tabId);
            if (byTap) {
                if (i == 0) {
                    shop.OnSelectTab(tabs[0]);
                    shop.OpenPanel();
                    player.WaitFor("item_shop_content");
                    player.Wait(0.5);
                }
                const auto headers = Get<GUIService>()
                                         .GetPanelView("item_shop_panel")
                                         ->GetNode()
                                         .GetScriptsInChildren<ShopItemTabHeader>();
                // The header is matched by its tab's id, so the test does not rely on the headers
                // standing in the order of the data.
                const auto header =
                    std::ranges::find_if(headers, [&](const auto& each) { return each->TabId() == tabs[i]->tabId; });
                ASSERT_NE(header, headers.end());
                player.Tap(Handle<Node>(&(*header)->GetNode()));
            } else {
                shop.OnSelectTab(tabs[i]);
                shop.OpenPanel();
                player.WaitFor("item_shop_content");
            }
            player.Wait(0.5);
            expectInPlace(byTap ? "after a tap on a tab" : "on opening");
            if (!byTap) {
                player.Tap("item_shop_panel/close");
                player.WaitUntilGone("item_shop_panel");
            }
        }
        // The round of taps leaves the panel open, so it is closed here before the second round
        // opens it anew.
        if (byTap) {
            player.Tap("item_shop_panel/close");
            player.WaitUntilGone("item_shop_panel");
        }
    }
    Screen::Resize(1920, 1080);
}

// Every card of every shelf stands whole on the board at every window's size, a shelf of up to four at rest and any
// more as the shelf is scrolled to them; and the board is as tall as its tabs and cards, without empty parchment below.
TEST_F(ShopOffersJourney, EveryCardOfEveryShelfStandsWholeOnABoardAsTallAsItsCards) {
    Progress()->pirateLevel = 12;
    Get<RuntimePlayerDataService>().GetRuntimePlayerData()->enabledUI.push_back("level_hud.item_shop");
    auto& shop = Get<ShopItemPanelSystem>();
    for (const Ref<ItemShopTabData>& tab : Get<DataProviderSystem>().GetItemShopTabsData()) {
        SCOPED_TRACE(tab->tabId);
        shop.OnSelectTab(tab);
        shop.OpenPanel();
        player.WaitFor("item_shop_content");
        for (const auto& [width, height] :
             {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080), std::pair(2400, 1080)}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            Screen::Resize(width, height);
            player.Wait(0.5);
            const Handle<Node> shelf = player.Get<GUIService>()
                                           .GetPanelView(Constants::PANEL_ID_SHOP_ITEM)
                                           ->GetNode()
                                           .FindDescendant("item_shop_content");
            // The shelf's parent is the window through which the cards are seen; the shelf moves
            // inside it as it is scrolled.
            const Rect shown = player.RectOf(Handle<Node>(shelf->Parent()));
            const Rect board = player.RectOf("item_shop_panel/screenBoard");
            const Rect screen = Rect::FromMinMax({}, Screen::Size());
            // True if inner lies within outer, give or take 1 on each side. With an outer from 0
            // to 100, an inner from -0.5 to 100.8 still passes, while one that begins at -2 does
            // not.
            const auto whole = [](const Rect& inner, const Rect& outer) {
                return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.XMax() <= outer.XMax() + 1 &&
                       inner.YMax() <= outer.YMax() + 1;
            };
            // Begins at the upper edge of the window and is brought down by each card, so it ends
            // at the lowest edge of them. A shelf without active cards would leave it at the top,
            // and the check for empty parchment would then measure the whole height.
            float lowest = shown.YMax();
            int index = 0;
            for (int i = 0; i < shelf->ChildCount(); ++i) {
                const Handle<Node> card(&shelf->ChildAt(i));
                if (!card->ActiveSelf()) {
                    continue;
                }
                // index counts the active cards alone, whereas i counts the inactive children too.
                // The first four see 0 to 3 and must be whole without scrolling; from the fifth
                // on, the shelf is first scrolled to the card.
                if (index++ >= 4) {
                    player.ScrollTo(Handle<Node>(shelf->Parent()), card);
                }
                // Where the card lies whole, not the part of it that the shelf shows.
                const Rect each = card->GetScript<RectTransform>()->WorldRect();
                lowest = std::min(lowest, each.y);
                EXPECT_TRUE(whole(each, shown)) << "card " << i << " is cut off by the shelf";
                EXPECT_TRUE(whole(each, board)) << "card " << i << " is cut off by the board";
                EXPECT_TRUE(whole(each, screen)) << "card " << i << " runs off the screen";
            }
            // The scale is the smaller of the two ratios to 1920 x 1080. At 1280 x 720 both are
            // about 0.67, which allows some 67 units below the cards; at 1024 x 768 the width
            // decides with 0.53, and at 2400 x 1080 the height with 1.
            const float scale = std::min(static_cast<float>(width) / 1920, static_cast<float>(height) / 1080);
            EXPECT_LT(lowest - board.y, 100 * scale) << "empty parchment below the cards (y runs upwards)";
        }
        // The size is put back before the panel closes, so that the next shelf opens under the
        // same conditions as this one.
        Screen::Resize(1920, 1080);
        player.Tap("item_shop_panel/close");
        player.WaitUntilGone("item_shop_panel");
    }
}

}  // namespace
}  // namespace brinehold
