/*
 * Checks the panel that stands before a battle: the chances it reads out of nested loot tables,
 * what it writes to the save when the player attacks, and how it treats invasions and forts. The
 * fixture adds small loot tables and skirmishes, each test opens the panel through GUIService, and
 * one of the setup methods then fills it for a battle. The same open panel is often set up again,
 * so whatever one setup shows must be cleared by the next. Results are read both from the
 * presenter's rates and from the text the player would see, and problems with the data are read
 * from the collected reports.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/records/AllTables.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/markers/SeaEntryScreens.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_enter_panel.h"

namespace brinehold {
namespace {

/// Skirmishes whose loot tables nest: chances over tables that guarantee gems, and a crew tier.
class SkirmishEnterTest : public FactoryTest {
protected:
    // The values in chanceLootId are weights, not percentages. In "some_gems" the weights 1 and 3
    // give gems 1/4 and gold 3/4, while both branches of "both_gems" lead to gems, so 1/4 + 3/4
    // makes them certain. The table "loop" guarantees itself and would never end if it were
    // followed without a stop.
    SkirmishEnterTest() {
        AddRows<LootDataRoot>("loot_data", R"([
            {"lootId": "gems", "guaranteedObjectLoot": [{"Key": "hc", "Value": 3}]},
            {"lootId": "gold", "guaranteedObjectLoot": [{"Key": "sc", "Value": 30}]},
            {"lootId": "both_gems", "chanceLootId": [{"Key": "gems", "Value": 1}, {"Key": "gems", "Value": 3}]},
            {"lootId": "some_gems", "chanceLootId": [{"Key": "gems", "Value": 1}, {"Key": "gold", "Value": 3}]},
            {"lootId": "loop", "guaranteedLootId": ["loop"]}])");
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([
            {"id": "gem_brawl", "lootId": "both_gems", "name": "Battle/zone_stronghold_type_blast_1", "tiledId": "stronghold_blast_battle"},
            {"id": "gold_brawl", "lootId": "some_gems", "name": "Battle/zone_stronghold_type_blast_1"},
            {"id": "endless", "lootId": "loop", "name": "Battle/zone_stronghold_type_blast_1"}])");
    }

    Handle<SkirmishEnterViewPresenter> Open() {
        return Get<GUIService>().OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL);
    }
};

// A win rolls its table once (see the win screen), so a reward that every branch gives reads as certain.
TEST_F(SkirmishEnterTest, TheChancesOfNestedTablesAddUpAndStartAfreshEachTime) {
    const auto screen = Open();
    screen->SkirmishSetup(data.GetSkirmish("gem_brawl"), 1);
    EXPECT_FLOAT_EQ(screen->HardCurrencyDropRate(), 1);
    EXPECT_EQ(player.TextOf("hcDropRates"), "100%");
    // Gold and reputation never come of it, so neither stands there at "0%".
    EXPECT_FALSE(player.Sees("scDropRates"));
    EXPECT_FALSE(player.Sees("reputationDropRates"));
    EXPECT_TRUE(player.Sees(Target::Text("Chances of the loot")));
    // The same skirmish is set up twice on one panel. If the sums of the first setup were kept,
    // the second would add another whole chance on top of them.
    screen->SkirmishSetup(data.GetSkirmish("gem_brawl"), 1);
    EXPECT_EQ(player.TextOf("hcDropRates"), "100%");

    screen->SkirmishSetup(data.GetSkirmish("gold_brawl"), 1);
    EXPECT_FLOAT_EQ(screen->HardCurrencyDropRate(), 0.25F);
    EXPECT_EQ(player.TextOf("hcDropRates"), "25%");
    EXPECT_EQ(player.TextOf("scDropRates"), "75%");
    // Neither branch of this table gives a crew member, so no crew row may show.
    EXPECT_FALSE(player.Sees("crewRates/SkirmishCrewDropRateViewPresenter"));

    // Half the wins give a deckhand of three stars, on the third row; gold that two branches give is still certain.
    AddRows<CrewMembersDataRoot>("crew_members_data",
                                 R"([{"objectId": "mate", "tierId": "deckhands", "starLevel": 3}])");
    // These rows join the fixture's rows instead of replacing the table: "deckhand_or_gold" still
    // draws on "gold", and "gold_brawl" is set up again further down.
    AddRows<LootDataRoot>("loot_data",
                          R"([{"lootId": "deckhand", "guaranteedObjectLoot": [{"Key": "deckhands", "Value": 1}]},
        {"lootId": "deckhand_or_gold", "guaranteedLootId": ["gold"],
         "chanceLootId": [{"Key": "deckhand", "Value": 1}, {"Key": "gold", "Value": 1}]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "crew_brawl", "lootId": "deckhand_or_gold",
        "name": "Battle/zone_stronghold_type_blast_1"}])");
    // Gold comes once as a guarantee and again in one of two even branches, so plainly adding the
    // chances would give 1 + 0.5 = 1.5. The text must still read 100%, while the deckhand keeps
    // its 1/2.
    screen->SkirmishSetup(data.GetSkirmish("crew_brawl"), 1);
    EXPECT_EQ(player.TextOf("crewRates/percentageText"), "50%");
    EXPECT_EQ(player.TextOf("scDropRates"), "100%");
    const Handle<Node> row = screen->GetNode().FindDescendant("crewRates")->Children().at(2);
    EXPECT_TRUE(row->ActiveSelf());
    const std::vector<Handle<Node>> stars = row->Find("stars")->Children();
    // The row's star nodes are counted by whether they are active, since the number of children
    // alone would not tell the star level.
    EXPECT_EQ(std::ranges::count_if(stars, [](const Handle<Node>& star) { return star->ActiveSelf(); }), 3);

    EXPECT_TRUE(player.Sees("scDropRates"));
    // The gems line was visible for the skirmish before this one, so the setup has to hide it
    // again.
    EXPECT_FALSE(player.Sees("hcDropRates"));

    // A table that names itself ends the walk instead of the game; with no chance at all, no line on the chances.
    screen->SkirmishSetup(data.GetSkirmish("endless"), 1);
    EXPECT_FLOAT_EQ(screen->HardCurrencyDropRate(), 0);
    EXPECT_FALSE(player.Sees("currencyRates"));
    EXPECT_FALSE(player.Sees(Target::Text("Chances of the loot")));
    // The next table's chances show again.
    screen->SkirmishSetup(data.GetSkirmish("gold_brawl"), 1);
    EXPECT_TRUE(player.Sees("hcDropRates"));
    EXPECT_TRUE(player.Sees(Target::Text("Chances of the loot")));
}

// The raid's card gave only "gold 100%", yet its spoils held powder and rope.
TEST_F(SkirmishEnterTest, TheChancesNameTheGoodsAWinMayBringFromTheLikeliest) {
    // Traced through, gold and powder are guaranteed, and the nested table splits its weights 3
    // and 1 into rope 3/4 and cloth 1/4. The amounts, such as 2 of each, do not change the
    // chances.
    AddRows<LootDataRoot>("loot_data", R"([
        {"lootId": "rope_or_cloth", "chanceLootId": [{"Key": "rope", "Value": 3}, {"Key": "cloth", "Value": 1}]},
        {"lootId": "rope", "guaranteedObjectLoot": [{"Key": "rope_1", "Value": 2}]},
        {"lootId": "cloth", "guaranteedObjectLoot": [{"Key": "cloth_1", "Value": 2}]},
        {"lootId": "raid", "guaranteedObjectLoot": [{"Key": "sc", "Value": 15}, {"Key": "gunpowder_pierce_1", "Value": 2}],
         "guaranteedLootId": ["rope_or_cloth"]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "raid", "lootId": "raid",
        "name": "Battle/zone_stronghold_type_blast_1"}])");
    const auto screen = Open();
    screen->SkirmishSetup(data.GetSkirmish("raid"), 1);
    const std::vector<std::pair<std::string, float>> goods = {
        {"gunpowder_pierce_1", 1.0F}, {"rope_1", 0.75F}, {"cloth_1", 0.25F}};
    // Compares order as well as values, the likeliest first. Exact equality of the floats works
    // because 1, 0.75 and 0.25 have exact binary forms. Gold is missing from the list because
    // currencies have their own lines.
    EXPECT_EQ(screen->GoodsDropRates(), goods);
    EXPECT_EQ(player.TextOf("scDropRates"), "100%");
    const Handle<Node> cells = screen->GetNode().FindDescendant("goodsRates")->Children().at(0);
    const char* shown[] = {"100%", "75%", "25%"};
    for (std::size_t index = 0; index < 3; ++index) {
        const Handle<Node> cell = cells->Children().at(index);
        EXPECT_TRUE(cell->ActiveInHierarchy()) << index;
        EXPECT_EQ(cell->FindDescendant("goodsDropRate")->GetScript<Text>()->GetText(), shown[index]);
        EXPECT_TRUE(cell->FindDescendant("goodsIcon")->GetScript<Image>()->GetSprite()) << index;
    }
    // The fourth cell exists in the layout but has no goods to show, so it must be switched off.
    EXPECT_FALSE(cells->Children().at(3)->ActiveSelf());
    // The cells stand inside the card.
    const Rect card = player.RectOf("skirmishContainer");
    // An intersection equals the first rectangle only when that rectangle lies wholly inside the
    // other.
    EXPECT_EQ(player.RectOf(cells).Intersection(card), player.RectOf(cells));

    // A table of currencies alone shows no goods.
    screen->SkirmishSetup(data.GetSkirmish("gold_brawl"), 1);
    EXPECT_TRUE(screen->GoodsDropRates().empty());
    EXPECT_FALSE(player.Sees("goodsRates"));
}

TEST_F(SkirmishEnterTest, ClosingChangesNothingAndAttackingFromTheMapKeepsOnlyTheHeading) {
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    // Values unlike any likely default, so that finding them again under the Previous fields
    // proves that they were copied.
    ship->CurrentHp = 42;
    ship->CurrentRotation = 30;
    auto screen = Open();
    screen->SkirmishSetup(data.GetSkirmish("gem_brawl"), 5);
    screen->OnClosePanel();
    // An empty level id means that no battle was chosen, so closing must leave it empty.
    EXPECT_TRUE(save->currentSkirmishLevelId.empty());

    // Closing ended the first panel, so the attack needs a newly opened one.
    screen = Open();
    // The position passed here is the one to come back to after the battle, and the last argument
    // becomes the unique id of the skirmish in the save.
    screen->SkirmishSetupFromMap(data.GetSkirmish("gem_brawl"), FloatVector3(8, 0, -6), 5);
    screen->OnAttack();
    EXPECT_EQ(save->currentSkirmishLevelId, "gem_brawl");
    EXPECT_EQ(save->currentSkirmishUniqueId, 5U);
    // The win screen's tests rely on the same field: closing that screen writes PreviousHp back
    // into CurrentHp.
    EXPECT_FLOAT_EQ(ship->PreviousHp, 42);
    EXPECT_FLOAT_EQ(ship->PreviousPosition.x, 8);
    EXPECT_FLOAT_EQ(ship->PreviousPosition.z, -6);
    // The ship's rotation is a single number, the heading. It goes into y, the axis that points up
    // from the water, and x stays 0 so that the ship does not come back tilted.
    EXPECT_FLOAT_EQ(ship->PreviousRotation.y, 30);
    EXPECT_FLOAT_EQ(ship->PreviousRotation.x, 0);
    EXPECT_FALSE(Get<GUIService>().IsPanelOpen(Constants::PANEL_SKIRMISH_ENTER_PANEL));
}

TEST_F(SkirmishEnterTest, AnInvasionSpendsItsAttemptAndWithoutOneHoldsBackAndShowsWhenTheNextComes) {
    const Ref<TribeData> tribe = data.GetTribeData("tribe_pierce");
    const Ref<SkirmishData> raid = data.GetSkirmish("skirmish_tribe_pierce");
    // This test adds neither record itself, so it stops here if the loaded tables lack one of
    // them.
    ASSERT_TRUE(tribe && raid);
    save->tribeInvasionAttempts = 0;
    save->tribeInvasionAttemptsRefillRemainingTime = 90;
    // The only pending tutorial belongs to this tribe. Setting up the invasion removes it, and
    // with none left the notification icon goes out too. The fort test below covers the case where
    // another one remains.
    save->tribesConvoyInvasionTutorialsPendingTriggerData = {{tribe->convoyTutorialId, "a"}};
    save->showTribeConvoyInvasionNotificationIcon = true;
    const auto screen = Open();
    screen->InvasionSetup(tribe, raid, 9, "island_rev_2");
    // The attempts are read after the panel has had a frame to update.
    player.Step();
    EXPECT_TRUE(player.Sees("skirmish_enter_panel/noAttemptsSceneObject"));
    EXPECT_FALSE(player.Sees("skirmish_enter_panel/attemptsText"));
    EXPECT_TRUE(save->tribesConvoyInvasionTutorialsPendingTriggerData.empty());
    EXPECT_FALSE(save->showTribeConvoyInvasionNotificationIcon);
    screen->OnAttack();
    // The count must stay at 0 and not drop to -1. The attack is refused as a whole: no level is
    // chosen and the panel stays open.
    EXPECT_EQ(save->tribeInvasionAttempts, 0);
    EXPECT_TRUE(save->currentSkirmishLevelId.empty());
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_SKIRMISH_ENTER_PANEL));

    // The attempts change while the panel is open, and the second setup has to swap the notice for
    // the count.
    save->tribeInvasionAttempts = 2;
    screen->InvasionSetup(tribe, raid, 9, "island_rev_2");
    player.Step();
    EXPECT_EQ(player.TextOf("skirmish_enter_panel/attemptsText"), "Attempts left: 2");
    EXPECT_FALSE(player.Sees("skirmish_enter_panel/noAttemptsSceneObject"));
    screen->OnAttack();
    // One attack costs one attempt, so 2 becomes 1.
    EXPECT_EQ(save->tribeInvasionAttempts, 1);
    EXPECT_EQ(save->currentSkirmishLevelId, raid->id);
    EXPECT_EQ(save->currentSkirmishUniqueId, 9U);
}

TEST_F(SkirmishEnterTest, AFortShowsItsConvoyLootAndReportsWhatItCannotShow) {
    // Three rewards are listed, and "ghost_key" is the one that cannot be shown. It must lead to
    // one report without keeping the others off the panel.
    AddRows<LootDataRoot>("loot_data", R"([{"lootId": "fort_loot", "guaranteedObjectLoot": [
        {"Key": "sc", "Value": 10}, {"Key": "wood_2", "Value": 1}, {"Key": "ghost_key", "Value": 1}]}])");
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "tribe_fort", "skirmishType": "Fort",
        "lootId": "fort_loot", "name": "Battle/zone_stronghold_type_blast_1"}])");
    AddRows<TribesDataRoot>("tribes_data", R"([{"id": "kegs", "fortTutorialId": "fort_tut"}])");
    // Only "fort_tut" belongs to the tribe's fort. Setup removes that entry and leaves "other", so
    // one remains and the icon stays lit.
    save->tribesConvoyInvasionTutorialsPendingTriggerData = {{"fort_tut", "a"}, {"other", "b"}};
    save->showTribeConvoyInvasionNotificationIcon = true;

    Open()->FortSetup(data.GetTribeData("kegs"), data.GetSkirmish("tribe_fort"), 3, "island_level_rev_13");
    EXPECT_EQ(reports.Take("Fort/Convoy is trying to reward ghost_key"), 1);
    EXPECT_TRUE(player.Sees("fortRewardContainer/template_fort_reward_item"));
    EXPECT_TRUE(player.Sees("fortRewardContainer/template_quest_reward_item[2]"));
    EXPECT_EQ(save->tribesConvoyInvasionTutorialsPendingTriggerData.size(), 1U);
    EXPECT_TRUE(save->showTribeConvoyInvasionNotificationIcon);
    // A fort has its own reward container, so the card of an ordinary skirmish must stay hidden.
    EXPECT_FALSE(player.Sees("skirmishContainer"));
}

TEST_F(SkirmishEnterTest, AnIslandHeldByAFortTheTablesLackOpensNoGateAndSaysSo) {
    AddRows<TribesDataRoot>("tribes_data", R"([{"id": "kegs"}])");
    // The id passed as the fort's skirmish is that of an island level, which has no skirmish
    // record. OpenFort has to notice this before it opens the panel, since a panel opened without
    // data would have nothing to attack.
    SeaEntryScreens::OpenFort(Get<GUIService>(), data.GetTribeData("kegs"), data.GetSkirmish("island_level_rev_13"), 3,
                              "island_level_rev_2");
    EXPECT_EQ(reports.Take("Fort: Fort data missing."), 1);
    EXPECT_FALSE(Get<GUIService>().IsPanelOpen(Constants::PANEL_SKIRMISH_ENTER_PANEL));
}

}  // namespace
}  // namespace brinehold
