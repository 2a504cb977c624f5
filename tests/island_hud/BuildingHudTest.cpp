/*
 * Checks the cards, badges and popups of the island's buildings and equipment against the data
 * behind them. Most tests put an object on the emptied grid, set its component fields directly,
 * tap it and wait for its card, so the card opens on the state under test. The popup tests change
 * the GUI state instead and call the presenter themselves. What is shown is read back as text,
 * visibility or rectangles, after a wait or a few steps where the view needs time to follow.
 */
#include <gtest/gtest.h>

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/config/ShipStatSettings.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/mail/MailBoxSystem.h"
#include "island_hud/buildings/FleetHUDs.h"
#include "island_hud/trade/TradeFleetHUDs.h"
#include "island_hud/upgrade/ShipPartInfoViewPresenter.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class BuildingHudTest : public IslandTest {
protected:
    // An empty grid keeps the fixed cells that the tests pass to Put free, and leaves no other
    // object of the same kind to be counted or found.
    void SetUp() override { ClearGrid(); }

    // The state change brings up the panel, so it has to come before the view is fetched.
    Handle<UpgradeViewPresenter> OpenUpgradePopup() {
        Get<GUIService>().ChangeState("equipment_upgrade_state");
        return Get<GUIService>().GetPanelView<UpgradeViewPresenter>("upgrade_equipment_panel");
    }
};

TEST_F(BuildingHudTest, AWondersGiftComesOutAsACrateEvenWithoutItsLootHolder) {
    const auto shrine = Put("pierce_wonder_3", 1, 1);
    // Time left on the command makes the card open in its progress state, which the test waits for
    // before it ends the countdown.
    shrine->timedCommand().remainingTime = 5;
    Tap(shrine);
    player.WaitFor("tribal_wonder_hud/progressStateSceneObject");
    // With the command switched off the gift is ready to collect. Collecting switches it on again,
    // which the last check relies on.
    shrine->timedCommand().enabled = false;
    // The holder is removed if there is one, so the crate's loot cannot come from it; the
    // collection must not leave a new one on the shrine either.
    if (shrine->hasLootHolder()) {
        shrine->RemoveLootHolder();
    }
    player.Tap("tribal_wonder_hud/collectButton");
    player.WaitUntil("the gift lands", [&] { return CountOf("wonder_crate_0") == 1; });
    EXPECT_FALSE(Find("wonder_crate_0")->lootHolder().remainingLoot.empty());
    EXPECT_FALSE(shrine->hasLootHolder());
    EXPECT_TRUE(shrine->timedCommand().enabled) << "the next gift is under way";
}

TEST_F(BuildingHudTest, TheMailboxShowsUnreadLettersAndOpensThem) {
    // A minimum level of 0 keeps the player's level from deciding whether the mailbox works.
    Config()->mailboxMinLevel = 0;
    const auto mailbox = Put("mail_building_0", 2, 2);
    EXPECT_FALSE(player.Sees("mailbox_idle_hud/notification"));
    // One letter is enough to bring up the dot, which was not there before it was sent.
    Get<MailBoxSystem>().SendMessage("noRoom", {{.gridObjectId = "wood_0", .icon = "wood_0", .quantity = 1}});
    player.WaitFor("mailbox_idle_hud/notification");
    Tap(mailbox);
    player.WaitFor("mailbox_panel");

    // The dot over the box opens them too, instead of the tap falling through to whatever stands behind it.
    player.Tap("mailbox_panel/closeButton");
    player.WaitUntilGone("mailbox_panel");
    player.Tap("mailbox_idle_hud/notification");
    player.WaitFor("mailbox_panel");
}

TEST_F(BuildingHudTest, ThePiersBadgeCountsFinishedSlotsAndItsCardWaitsForTheUnlock) {
    const auto pier = Put("trade_fleet_0", 2, 2);
    TradeFleetComponent& fleet = pier->tradeFleet();
    fleet.state = TradeFleetState::Order;
    fleet.orderSlots.clear();
    // Three slots have their 2 of 2 and the last has none, so the badge's fill is 3 / 4 = 0.75.
    for (const int delivered : {2, 2, 2, 0}) {
        fleet.orderSlots.push_back(MakeRef<TradeFleetComponent::OrderSlot>(TradeFleetComponent::OrderSlot{
            .id = "wood", .amount = delivered, .target = 2, .orderSlotType = OrderSlotType::Type}));
    }
    // The badge is assigned by hand, so its script can be fetched at once without waiting for the
    // game to show it.
    Get<HUD_Service>().AssignHUD("trade_fleet_idle_hud", pier);
    const auto badge = Get<HUD_Service>().GetHUD(pier)->GetNode().GetScript<TradeFleetIdleHUD>();
    EXPECT_FLOAT_EQ(badge->OrderFill(), 0.75f);

    // At level 0 the pier is still locked, so the tap must leave the badge in place. The tests
    // that open this card set level 12 first.
    Progress()->pirateLevel = 0;
    Tap(pier);
    EXPECT_EQ(HudOf(pier), "trade_fleet_idle_hud") << "a locked pier shows no card";
}

TEST_F(BuildingHudTest, APiersSlotsCountWhatWentAboardAndALoadedOneReadsAsFull) {
    Progress()->pirateLevel = 12;
    const auto pier = Put("trade_fleet_0", 2, 2);
    TradeFleetComponent& fleet = pier->tradeFleet();
    fleet.state = TradeFleetState::Order;
    fleet.orderSlots = {
        MakeRef<TradeFleetComponent::OrderSlot>(TradeFleetComponent::OrderSlot{
            .id = "rope", .amount = 19, .target = 19, .orderSlotType = OrderSlotType::Type, .rewarded = true}),
        MakeRef<TradeFleetComponent::OrderSlot>(TradeFleetComponent::OrderSlot{
            .id = "wood_1", .amount = 1, .target = 3, .orderSlotType = OrderSlotType::Object})};
    Tap(pier);
    player.WaitFor("trade_fleet_hud/activeContainer");
    std::vector<std::string> counts;
    // The texts are gathered in the order in which the walk meets them, and the comparison below
    // expects the loaded slot before the open one.
    for (const Node* node : Get<HUD_Service>().GetHUD(pier)->GetNode().Descendants()) {
        if (node->name == "orderAmountText") {
            counts.push_back(node->GetScript<Text>()->GetText());
        }
    }
    // The loaded slot reads as full, in the colour of a slot that can be filled; the open one counts what it has.
    EXPECT_EQ(counts,
              (std::vector<std::string>{"<color=" + Config()->tradeFleetCanFillOrderUIColor + ">19/19</color>",
                                        "<color=" + Config()->tradeFleetCannotFillOrderUIColor + ">1/3</color>"}));
}

// With a single slot the card was as narrow as its one row, and the crate's words and loot ran out of it.
TEST_F(BuildingHudTest, APiersCardWithASingleSlotHoldsItsCrateAndItsWords) {
    Progress()->pirateLevel = 12;
    const auto pier = Put("trade_fleet_0", 2, 2);
    TradeFleetComponent& fleet = pier->tradeFleet();
    fleet.state = TradeFleetState::Order;
    fleet.orderSlots = {MakeRef<TradeFleetComponent::OrderSlot>(TradeFleetComponent::OrderSlot{
        .id = "wood_1", .amount = 1, .target = 3, .orderSlotType = OrderSlotType::Object})};
    fleet.loot = {{.objectId = "iron_0", .amount = 3}};
    Tap(pier);
    player.WaitFor("trade_fleet_hud/activeContainer");
    // The card is measured after a pause, so that its size and place have settled.
    player.Wait(1);
    // The drawn outline of the card's container is the limit that its contents are held to.
    const Rect card = Widgets::OutlineOf(*Get<HUD_Service>().GetHUD(pier)->Container).drawn;
    for (const VisibleWidget& shown : Widgets::Visible()) {
        // Widgets::Visible covers the whole screen, so whatever does not belong to this card is
        // passed over.
        if (shown.node->IsChildOf(Get<HUD_Service>().GetHUD(pier)->GetNode())) {
            EXPECT_FALSE(shown.overflows) << "\"" << shown.text << "\" overflows";
            // Left and right edges must lie within the card. In height an overlap is enough, so a
            // widget that reaches past the top or bottom still passes.
            EXPECT_TRUE(card.Overlaps(shown.rect) && shown.rect.x >= card.x && shown.rect.XMax() <= card.XMax())
                << "\"" << shown.text << shown.sprite << "\" at " << shown.rect.x << ".." << shown.rect.XMax()
                << " leaves the card at " << card.x << ".." << card.XMax();
        }
    }
}

// A tap on the sea put a card away, but a pan left it up: the pier's rode off with its pier and came to lie over the
// cloud button at the edge of the screen. The palm's card at the foot of the screen is put away by both.
TEST_F(BuildingHudTest, ACardIsPutAwayByATapOnTheSeaAndByAPan) {
    Progress()->pirateLevel = 12;
    const auto pier = Put("trade_fleet_0", 2, 2);
    const auto palm = Put("wood_raw_0", 4, 4);
    // The point must lie clear of the pier and the palm, or the tap would open a card instead of
    // putting one away.
    const Vector2 sea{300, 300};
    for (const bool pan : {false, true}) {
        SCOPED_TRACE(pan ? "a pan" : "a tap");
        // The same closing step serves both cards, and the pause at its end gives the card time to
        // go before the check.
        const auto putAway = [&] {
            if (pan) {
                player.Drag(sea, Vector2{700, 500});
            } else {
                player.Tap(sea);
            }
            player.Wait(0.5);
        };
        Tap(pier);
        player.WaitUntil("the pier's card", [&] { return Get<HUD_Service>().ShowsCardOf(pier); });
        putAway();
        // This asks for no card at all, not just for the pier's to be gone, so the palm's turn
        // starts from a clear screen.
        EXPECT_FALSE(Get<HUD_Service>().ShowsCard());
        Tap(palm);
        // The palm's card is recognised by the name written on it, and its absence afterwards is
        // checked in the same way.
        player.WaitFor(Target::Text("Young Palm"));
        putAway();
        EXPECT_FALSE(player.Sees(Target::Text("Young Palm")));
    }
}

TEST_F(BuildingHudTest, APiersCardBeforeTheFirstVisitShowsNeitherAVisitNorAVoyage) {
    Progress()->pirateLevel = 12;
    const auto pier = Put("trade_fleet_0", 2, 2);
    // The level is high enough, but a pier just put down is still Locked. The check guards that
    // premise: in another state one of the two containers could rightly be shown.
    ASSERT_EQ(pier->tradeFleet().state, TradeFleetState::Locked);
    Tap(pier);
    player.WaitFor("trade_fleet_hud");
    EXPECT_FALSE(player.Sees("trade_fleet_hud/activeContainer"));
    EXPECT_FALSE(player.Sees("trade_fleet_hud/cooldownContainer"));
}

TEST_F(BuildingHudTest, TheUpgradePopupRoundsHalvesToEvenAndShowsRamOnlyForRams) {
    const auto popup = OpenUpgradePopup();
    const WeaponData gun{.baseDamage = 10, .addedDamageValue = 2.5f};
    bool continued = false;
    // Levels count from 0 here and from 1 on screen, so 1 and 2 read as 2 and 3. The damage is 10
    // + 1 * 2.5 = 12.5, shown as 12 because halves go to the even side, and then 10 + 2 * 2.5 =
    // 15.
    popup->SetupWeapon("Harpoon Gun", MakeRef<WeaponData>(gun), 1, 2, [&] { continued = true; });
    player.WaitFor("upgrade_equipment_panel/oldLevelLabel");
    EXPECT_EQ(player.TextOf("upgrade_equipment_panel/oldLevelLabel"), "2");
    EXPECT_EQ(player.TextOf("upgrade_equipment_panel/newLevelLabel"), "3");
    EXPECT_EQ(
        player.TextOf(
            "upgrade_equipment_panel/statComponentParent/template_upgraded_equipment_stat_component/oldValueLabel"),
        "12");
    EXPECT_EQ(
        player.TextOf(
            "upgrade_equipment_panel/statComponentParent/template_upgraded_equipment_stat_component/newValueLabel"),
        "15");
    player.Tap("upgrade_equipment_panel/continueButton");
    EXPECT_TRUE(continued);

    const ArmorData shell{.baseResistance = 4, .addedResistanceValue = 1.5f};
    // The popup that has just shown the gun is set up again, so a row left over from the gun would
    // be counted below as well. The empty callback stands for no action on Continue.
    popup->SetupArmour("Turtle Shell", MakeRef<ArmorData>(shell), 0, 1, {});
    player.Step(2);
    const auto rows = Get<GUIService>()
                          .GetPanelView("upgrade_equipment_panel")
                          ->GetNode()
                          .GetScriptsInChildren<UpgradeComponentViewPresenter>();
    EXPECT_EQ(rows.size(), 1U) << "an armour without a ram shows only its resistance";
}

// A new ship's board offered "Skip animation" beside "Continue" while nothing moved: which one goes on? Skip stands
// only while the board still comes in, on each popup, and Continue alone is left.
TEST_F(BuildingHudTest, TheUpgradePopupsSkipStandsOnlyWhileTheBoardComesIn) {
    // Both popups use the same presenter under different panels, so one loop covers them.
    for (const char* state : {"equipment_upgrade_state", "evolution_state"}) {
        Get<GUIService>().ChangeState(state);
        const std::string panel =
            state == std::string("evolution_state") ? "evolve_equipment_panel" : "upgrade_equipment_panel";
        const auto popup = Get<GUIService>().GetPanelView<UpgradeViewPresenter>(panel);
        ASSERT_TRUE(popup);
        popup->SetupShipPart("Mast", 1, 2, {}, {});
        // Two steps are early enough to catch the board still coming in; after the further 0.8 it
        // must have arrived.
        player.Step(2);
        EXPECT_TRUE(player.Sees(panel + "/skipButton")) << panel;
        player.Wait(0.8);
        EXPECT_FALSE(player.Sees(panel + "/skipButton")) << panel;
        EXPECT_TRUE(player.Sees(panel + "/continueButton")) << panel;
        // Back to the level's HUD, so that the second popup opens from the same state as the
        // first.
        Get<GUIService>().ChangeState("level_hud_state");
        player.Step(2);
    }
}

// A new ship's card spoke of gun slots beside crossed swords, the mark of battles, and its picture showed only empty
// mounts: the row shows a gun that the player can mount there.
TEST_F(BuildingHudTest, TheShipUpgradesGunSlotsRowShowsAGun) {
    const ShipStatSettings slots = Get<DataProviderSystem>().GetShipStatSettings(ShipStatType::EquipmentSlot);
    // The icon's name is looked up as an equipment id. An icon that is no piece of equipment gives
    // an empty reference, which the assertion reports by name before the type is read.
    const Ref<EquipmentData> gun = Get<DataProviderSystem>().GetEquipmentData(slots.icon);
    ASSERT_TRUE(gun) << slots.icon << " is no gun";
    EXPECT_EQ(gun->type, EquipmentType::Weapon);
}

TEST_F(BuildingHudTest, TheEvolutionsMedalsCarryEveryRarityAtItsOwnSizeInsideTheWindow) {
    Get<GUIService>().ChangeState("evolution_state");
    const auto popup = Get<GUIService>().GetPanelView<UpgradeViewPresenter>("evolve_equipment_panel");
    ASSERT_TRUE(popup);
    // Four steps from one rarity to the next cover the five values 0 to 4, each middle one both as
    // the old and as the new rarity. The casts rely on the enum's values being consecutive.
    for (int from = 0; from < 4; ++from) {
        const auto was = MakeRef<EquipmentData>(EquipmentData{.rarity = static_cast<RarityType>(from)});
        const auto will = MakeRef<EquipmentData>(EquipmentData{.rarity = static_cast<RarityType>(from + 1)});
        popup->SetupEquipment("Fine Cannon", was, will, 0, {});
        player.Step(2);
        for (const auto& [name, rarity] : {std::pair{"oldLevelLabel", was->rarity}, {"newLevelLabel", will->rarity}}) {
            const auto label = popup->GetNode().FindDescendant(name)->GetScript<Text>();
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetText(), GameUtils::RarityName(rarity));
            // A box narrower than the word at its own size would shrink it.
            EXPECT_GE(label->GetNode().GetScript<RectTransform>()->Size().x + 0.5f, label->PreferredSize({}).x)
                << label->GetText();
            // The medal is the label's parent. Its world rectangle is held against all four edges
            // of the screen, so a medal that is pushed partly out fails even if its word still
            // fits.
            const Rect medal = label->GetNode().Parent()->GetScript<RectTransform>()->WorldRect();
            EXPECT_TRUE(medal.x >= 0 && medal.y >= 0 && medal.XMax() <= Screen::Width() &&
                        medal.YMax() <= Screen::Height())
                << label->GetText();
        }
    }
}

TEST_F(BuildingHudTest, AGunsCardComparesThisLevelWithTheNextAndItsBadgeShowsTheOrder) {
    const auto gun = Put("weapon_0_rarity_1", 3, 3);
    // This is the table's own record, found through the equipment id on the gun, so the numbers
    // set on it are the ones that the card reads. They have to be in place before the tap.
    const auto weapon = Tables().GetWeaponData(gun->gridEquipment().EquipmentId);
    ASSERT_TRUE(weapon);
    weapon->baseDamage = 10;
    weapon->addedDamageValue = 2.5f;
    // Stored level 1 is shown as Level 2. The damage goes from 10 + 2.5 = 12.5, shown as 12, to 10
    // + 5 = 15 at the next level.
    gun->gridEquipment().Level = 1;
    player.WaitFor("equipment_idle_hud/fillingState");
    EXPECT_FALSE(player.Sees("equipment_idle_hud/equippedState")) << "it lies on the island, not on the deck";
    Tap(gun);
    player.WaitFor("equipment_hud/equipmentUpgradeParent");
    EXPECT_EQ(player.TextOf("equipment_hud/currentLevelText"), "Level 2");
    EXPECT_EQ(player.TextOf("equipment_hud/statOldValueText"), "12");
    EXPECT_EQ(player.TextOf("equipment_hud/statNewValueText"), "15");
    // The chip under the gun's name says what its icon means, not the name once more.
    EXPECT_EQ(player.TextOf("equipment_hud/specialtyText"), "Pierce damage");
}

TEST_F(BuildingHudTest, AnArmoursCardChipNamesWhatItResists) {
    const auto plate = Put("resist_0_rarity_0", 3, 3);
    Tap(plate);
    player.WaitFor("equipment_hud/specialtyText");
    // Armour shares the gun's card, and the same chip has to speak of resistance here instead of
    // damage.
    EXPECT_EQ(player.TextOf("equipment_hud/specialtyText"), "Pierce resistance");
}

TEST_F(BuildingHudTest, TheFlagTowerCallsOnlyForAnUnseenInvasionOrAReward) {
    const auto tower = Put("fleet_building_0", 1, 1);
    Get<HUD_Service>().AssignHUD("fleet_idle_hud", tower);
    const auto badge = Get<HUD_Service>().GetHUD(tower)->GetNode().GetScript<FleetIdleHUD>();
    // With no invasion noted as opened, an active one counts as unseen.
    PlayerData()->lastOpenedInvasionId.clear();
    // Each state is paired with whether the badge should call. An invasion calls even while it is
    // unavailable, and a cooldown calls when a reward waits; a plain cooldown, an expired invasion
    // and a refresh stay quiet.
    const std::vector<std::pair<FleetInvasionState, bool>> cases = {
        {FleetInvasionState::NotInFleet, false},        {FleetInvasionState::InitialCooldown, false},
        {FleetInvasionState::InvasionActive, true},     {FleetInvasionState::InvasionActiveButUnavailable, true},
        {FleetInvasionState::TimeExpired, false},       {FleetInvasionState::Cooldown, false},
        {FleetInvasionState::CooldownWithReward, true}, {FleetInvasionState::Refreshing, false}};
    for (const auto& [state, calls] : cases) {
        EXPECT_EQ(badge->NeedsAttention(state), calls) << EnumName(state);
    }
    // The same state that called a moment ago now stays quiet, so the answer depends on the noted
    // id as well as on the state.
    PlayerData()->lastOpenedInvasionId = "seen";
    EXPECT_FALSE(badge->NeedsAttention(FleetInvasionState::InvasionActive)) << "no fleet, so nothing new to see";
}

TEST_F(BuildingHudTest, AShipPartsPageShowsItsStatAndTheLevelThatItNeeds) {
    // The panel is opened first, because its presenter is fetched from the open view and then
    // filled by Setup.
    Get<GUIService>().OpenPanelView("ship_part_info_panel");
    const auto page = Get<GUIService>().GetPanelView<ShipPartInfoViewPresenter>("ship_part_info_panel");
    // The order carries just the level requirement. The page must show its required level state
    // and print the 9 unchanged, without the shift by one that equipment levels get.
    const auto order = MakeRef<OrderListData>(OrderListData{.minShipLevel = 9});
    page->Setup(ObjectDataComponent{.objectId = "sail_ship_part_0"}, order);
    player.WaitFor("ship_part_info_panel/requiredLevelStateObject");
    EXPECT_EQ(player.TextOf("ship_part_info_panel/requirementLevelLabel"), "9");
    player.Tap("ship_part_info_panel/closeButton");
    player.WaitUntilGone("ship_part_info_panel");
}

}  // namespace
}  // namespace brinehold
