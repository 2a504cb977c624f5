/*
 * Plays out through a scripted player what a stall that buys goods and a yard that scraps guns
 * show and do for the thing on their mat. PutMerchant lays out merchant, mat and goods, and keeps
 * the last two in fixture fields that the tests read back. A test waits for a state of the HUD,
 * then acts on it or checks what it shows, and looks at the entity, the purse or the hold for the
 * result.
 */
#include <gtest/gtest.h>

#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/components/GridComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island_hud/merchants/SalvageHUD.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "support/IslandTest.h"
#include "support/Wording.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class MerchantHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    /// The merchant, with its mat laid in its own tiles, and what lies on the mat.
    Ref<GameEntity> PutMerchant(const std::string& merchantId, const std::string& tile, const std::string& goods) {
        const auto merchant = Put(merchantId, 2, 2);
        // The pivot keeps its own type and the other cells take the merchant's tile. mat ends as
        // the last of them visited, so the merchant must cover at least one cell beyond its pivot
        // for goods to have a place.
        for (const auto& cell : Grid().GetAllCells(merchant->grid().pivot, merchant->grid().footprint, 2)) {
            if (cell && cell != merchant->grid().pivot) {
                cell->SetTypeId(tile);
                mat = cell;
            }
        }
        // With an empty name nothing is laid, and placed still holds the entity of the call
        // before.
        if (!goods.empty()) {
            placed = Put(goods, mat->row(), mat->column());
        }
        return merchant;
    }

    Ref<RuntimeCurrencyData> Purse() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }

    Ref<GameEntity> mat;
    Ref<GameEntity> placed;
};

TEST_F(MerchantHudTest, TheStallBuysWhatHasAPriceAndRefusesTheRest) {
    const auto stall = PutMerchant("shop_0", "shop", "crate_0");
    player.WaitFor("shop_hud/nonInteractableStateSceneObject");
    Tap(stall);
    EXPECT_TRUE(placed->isEnabled());

    ClearGrid();
    // Starting from zero, the balance after the sale must equal the price itself.
    Purse()->softCurrency = 0;
    PutMerchant("shop_0", "shop", "treasury_2");
    player.WaitFor("shop_hud/softCurrencyPrice");
    // Read before the tap, while the price is still on show: the sale ends this state of the HUD.
    const int price = std::stoi(player.TextOf("shop_hud/softCurrencyPrice"));
    player.Tap("shop_hud/interactableButton");
    player.WaitUntil("the trinket is sold", [&] { return !placed->isEnabled(); });
    EXPECT_GT(price, 0);
    EXPECT_EQ(Purse()->softCurrency, price);
    EXPECT_EQ(mat->cell().occupant, nullptr);
    player.WaitUntilGone("shop_hud/interactableStateSceneObject");
}

// Tobias says that he buys goods and gear but not open chests or crates, and the stall must keep to his word.
TEST_F(MerchantHudTest, TheStallTakesGoodsAndGearAndRefusesOpenChestsAndCratesAsTobiasSays) {
    for (const char* goods : {"wood_2", "rope_1", "weapon_0_rarity_0", "locked_chest_wooden"}) {
        ClearGrid();
        PutMerchant("shop_0", "shop", goods);
        // Waiting for the button proves that the HUD is up, so the absent refusal below is not
        // just a HUD yet to be drawn.
        player.WaitFor("shop_hud/interactableButton");
        EXPECT_FALSE(player.Sees("shop_hud/nonInteractableStateSceneObject")) << goods;
    }
    for (const char* refused : {"unlocked_chest_wooden", "crate_0"}) {
        ClearGrid();
        PutMerchant("shop_0", "shop", refused);
        player.WaitFor("shop_hud/nonInteractableStateSceneObject");
        EXPECT_TRUE(player.Sees(Target::Text("Tobias won't buy this"))) << refused;
        EXPECT_FALSE(player.Sees("shop_hud/interactableButton")) << refused;
    }
}

// "Tobias won't buy" on one line and "this" alone below it: a refusal on a plate reads as one phrase.
TEST_F(MerchantHudTest, ARefusalOnTheMatLeavesNoWordAloneOnALine) {
    PutMerchant("shop_0", "shop", "crate_0");
    player.WaitFor(Target::Text("Tobias won't buy this"));
    EXPECT_TRUE(KeepsNoWordAlone(player, "Tobias won't buy this"));
}

TEST_F(MerchantHudTest, APlainNewGunIsScrappedAtOnceAndABetterOneAsksFirst) {
    PutMerchant("salvage_building", "salvage", "weapon_0_rarity_0");
    player.Tap("salvage_hud/salvageButton");
    player.WaitUntil("the gun is scrapped", [&] { return !placed->isEnabled(); });
    // The hold gets a wait of its own, as the gun's going does not promise that the scrap has been
    // counted yet.
    player.WaitUntil("scrap reaches the hold",
                     [&] { return Get<InventoryService>().GetItemQuantity("salvage_type_0") > 0; });

    ClearGrid();
    PutMerchant("salvage_building", "salvage", "weapon_0_rarity_0");
    // Level 1 is the one thing that differs from the gun scrapped above, and it is enough to bring
    // the question.
    placed->gridEquipment().Level = 1;
    player.Tap("salvage_hud/salvageButton");
    player.WaitFor("salvage_hud/confirmationStateSceneObject");
    EXPECT_TRUE(placed->isEnabled());
    player.Tap("salvage_hud/confirmationCancelButton");
    player.WaitFor("salvage_hud/salvageButton");
}

TEST_F(MerchantHudTest, TheScrapyardShowsOneCellPerKindOfReward) {
    const auto yard = PutMerchant("salvage_building", "salvage", "weapon_0_rarity_2");
    player.WaitFor("salvage_hud/salvageButton");
    const auto hud = Get<HUD_Service>().GetHUD(yard)->GetNode().GetScript<SalvageHUD>();
    const auto cells = hud->GetNode().GetScriptsInChildren<QuestRewardViewPresenter>();
    // The data is keyed by kind with an amount as its value, so three or more scrap of one kind
    // still make one cell.
    EXPECT_EQ(cells.size(), hud->RewardTypeData().size());
    EXPECT_GE(hud->RewardTypeData().at("salvage_type_0"), 3);
    // A tap on the yard itself opens its information and must leave the gun whole.
    Tap(yard);
    player.WaitFor("salvage_information_panel");
    EXPECT_TRUE(placed->isEnabled());
}

}  // namespace
}  // namespace brinehold
