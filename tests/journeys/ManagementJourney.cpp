/*
 * Plays the management panel by simulated touches and checks that the screen, the ship's records
 * and the saved levels agree. The fixture's helpers carry the common path: a ship is built, pieces
 * are laid on the grid, a tab is opened from the HUD, and a card is turned over to use a button on
 * its back. The tests then look at a piece from several sides: the cell under its entity, the
 * ship's lists and the saved level records, tied together by its unique id. Order matters: slots
 * exist only once the ship is built, and cards can be looked up only while the panel is open.
 * After a change of island or a kill, entities and records are looked up again instead of being
 * reused.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/shop/ItemShopTabData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/crew/CrewService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "management_ui/collection/CrewCollectionPanelView.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/crew/CrewManagementPanelViewPresenter.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "management_ui/equipment/EquipmentManagementPanelViewPresenter.h"
#include "management_ui/figurehead/FigureheadCardViewPresenter.h"
#include "management_ui/figurehead/FigureheadManagementPanelViewPresenter.h"
#include "management_ui/fusion/FusionPanelViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "platform/core/Numbers.h"
#include "platform/core/Variant.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "store/shop/ShopItemPanelSystem.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_collection_panel.h"
#include "ui/panel_ids/crew_fusion_panel.h"
#include "ui/panel_ids/crew_member_card_panel.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold {

namespace {

/// The ship's management, played by touches on the first island.
class ManagementJourney : public IslandTest {
protected:
    // Enables the HUD button that Open taps. It is done in the constructor because googletest
    // builds a new fixture for every test, so no test body has to ask for it.
    ManagementJourney() { Execute({.type = "ENABLE_UI", .output = "level_hud.crew_selection"}); }

    // The level is joined into the command's output name, so 2 gives "ship_level_2". The tests
    // rely on what a level brings: one equipment slot at level 1, two at level 2, and a figurehead
    // holder at level 3.
    void BuildShip(int level) {
        Execute({.type = "UPDATE_SHIP", .output = "ship_level_" + std::to_string(level)});
        player.Wait(3);
        // The continue button is tapped only when it is on screen, so the helper works whether or
        // not the upgrade puts one up. Left there, it would stand between the tests and the HUD.
        if (player.Sees("continueButton")) {
            player.Tap("continueButton");
            player.Wait(2);
        }
    }

    // Looks the view up on every call instead of keeping it, because tests close the panel and
    // restart the game. The result is dereferenced at once, so call this after Open has waited for
    // the panel.
    ManagementPanelViewPresenter& Panel() {
        return *Get<GUIService>().GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL);
    }

    // The tab is the lower-case prefix shared by the names of the tab's button and its view:
    // "crew" gives "crewManagementPanelTabViewPresenter" and "crewManagementPanelViewPresenter".
    // The HUD must be on screen, since the way in is its crew button.
    void Open(const std::string& tab) {
        player.Tap("crew_selection");
        player.WaitFor("management_panel");
        player.WaitUntilGone("loading");
        // The tab is tapped only if its view is not showing yet, as the panel may already come up
        // on it. The check follows the end of loading, so it judges the tab on which the panel has
        // settled.
        if (!player.Sees(tab + "ManagementPanelViewPresenter")) {
            player.Tap(tab + "ManagementPanelTabViewPresenter/selectButton");
            player.WaitFor(tab + "ManagementPanelViewPresenter");
            player.WaitUntilGone("loading_opaque");
        }
    }

    // Waits until the panel is gone, so that a following Open cannot take the closing panel for
    // the newly opened one, and so that HUD taps find the HUD.
    void Close() {
        player.Tap("management_panel/closeButton");
        player.WaitUntilGone("management_panel");
    }

    // Parses the number the player reads, so the panel must be open. With the panel closed, tests
    // read ShipStrength from the ship's data instead.
    int Strength() { return Numbers::ParseInt(player.TextOf("shipStrengthText")); }

    /// Turns the card over and presses the button of its back.
    void Press(const Handle<Node>& card, const std::string& button) {
        // The button on the back can be tapped only after the front has turned the card, so the
        // card must show its front when this is called. The wait at the end gives the action time
        // to take effect before callers check it.
        player.Tap(card->FindDescendant("frontStateButton"));
        player.Tap(card->FindDescendant(button));
        player.Wait(1);
    }

    // Finds the first unmounted card of a kind, armour as well as guns. Once a piece is mounted,
    // its card moves to the active row and is no longer found here, so tests that follow a card
    // across the move keep the one they got before.
    EquipmentManagementPanelViewPresenter::Card GunCard(const std::string& id) {
        const auto& cards = Panel().EquipmentTab()->AvailableCards();
        const auto found =
            std::ranges::find_if(cards, [&](const auto& card) { return card->GetShipEquipmentData()->Id == id; });
        // Null when no card matches. Most callers dereference the result directly, so they must
        // have laid the piece and opened the equipment tab first.
        return found == cards.end() ? nullptr : *found;
    }

    // Searches the list of all owned equipment, which holds mounted pieces too. A missing id gives
    // null, and the callers read a field straight from the result, so pass ids of pieces the ship
    // is known to own.
    Ref<RuntimeShipEquipmentData> Owned(std::uint64_t uniqueId) {
        for (const auto& record : ShipData()->AvailableEquipments) {
            if (record->UniqueId == uniqueId) {
                return record;
            }
        }
        return nullptr;
    }

    // Counts a piece in a level's saved record; the ship's own level id works as well as an
    // island's. Counting instead of finding tells a lost piece (0) and a doubled one (2) from a
    // piece saved once (1). A level with no record counts as 0.
    int SavedCopies(const std::string& levelId, std::uint64_t uniqueId) {
        const Ref<RuntimeLevelData> level = Get<RuntimeLevelDataService>().GetRuntimeLevelData(levelId);
        return level ? static_cast<int>(std::ranges::count_if(
                           level->runtimeGridObjects, [&](const auto& object) { return object->uniqueId == uniqueId; }))
                     : 0;
    }

    // Ends the game and starts it again, so what is read afterwards comes from the save. Entities,
    // records and views obtained before the kill belong to the earlier run; fetch them again
    // through the accessors, and carry only plain values such as ids and counts across.
    void KillAndStart() {
        player.Kill();
        player.Start();
        player.WaitUntilStarted();
        player.Wait(2);
    }
};

}  // namespace

TEST_F(ManagementJourney, GunsAreMountedSwappedAndImprovedWhileTheStrengthFollows) {
    BuildShip(1);
    // The swaps below depend on there being a single slot, so any other count stops the test here.
    ASSERT_EQ(Grid().GetAllCellsWithTypeId("extension").size(), 1u);
    const Ref<GameEntity> harpoon = Put("weapon_0_rarity_0", 1, 1);
    const Ref<GameEntity> shell = Put("resist_0_rarity_0", 4, 1);
    // The armour's event is recorded although a gun is mounted first. The exact comparison below
    // then proves both that the gun's two events came, in that order, and that the armour's did
    // not.
    EventRecorder<Variant> tasks({"event_HaveEquipped", "event_HaveEquippedWeapon", "event_HaveEquippedArmor"});

    Open("equipment");
    const int bare = Strength();
    EXPECT_EQ(player.TextOf("equipmentCountText"), "0/1");
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    EXPECT_EQ(harpoon->grid().pivot->typeId(), "extension");
    EXPECT_EQ(player.TextOf("equipmentCountText"), "1/1");
    EXPECT_EQ(tasks.ids, (std::vector<std::string>{"event_HaveEquipped", "event_HaveEquippedWeapon"}));
    const int armed = Strength();
    EXPECT_GT(armed, bare);

    // With one slot, mounting the armour swaps it with the gun, which takes the armour's place.
    const Ref<GameEntity> shellCell = shell->grid().pivot;
    Press(&GunCard("resist_0_rarity_0")->GetNode(), "equipButton");
    player.Wait(1);
    EXPECT_EQ(shell->grid().pivot->typeId(), "extension");
    // The gun must lie on the very cell the armour left. That cell was noted before the swap,
    // because by now the armour's pivot is the slot.
    EXPECT_EQ(harpoon->grid().pivot, shellCell);
    // An assertion, not an expectation: front() on an empty list is undefined, so the test must
    // stop if nothing is mounted. The same guard stands before the cards' front() below.
    ASSERT_EQ(ShipData()->ActiveEquipments.size(), 1u);
    EXPECT_EQ(ShipData()->ActiveEquipments.front()->Id, "resist_0_rarity_0");
    ASSERT_EQ(Panel().EquipmentTab()->ActiveCards().size(), 1u);
    EXPECT_EQ(Panel().EquipmentTab()->ActiveCards().front()->GetShipEquipmentData()->Id, "resist_0_rarity_0")
        << "the cards change rows with their pieces";
    // The stats follow the swap both ways: the armour now counts, and the gun taken off no longer
    // adds any damage.
    EXPECT_NE(player.TextOf("pierceStateResistValueText"), "0");
    EXPECT_EQ(player.TextOf("pierceStateDamageValueText"), "0");

    // The last piece on deck stays.
    const auto mounted = Panel().EquipmentTab()->ActiveCards().front();
    Press(&mounted->GetNode(), "unequipButton");
    EXPECT_EQ(shell->grid().pivot->typeId(), "extension");
    // The slot is still full, so this is a second swap. It puts the gun back on deck, which the
    // levelling below needs.
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    EXPECT_EQ(harpoon->grid().pivot->typeId(), "extension");
    Close();

    // A level later, the mounted gun counts for more.
    const int before = ShipData()->ShipStrength;
    Execute("LEVEL_UP_EQUIPMENT_COMMAND", harpoon);
    // The level-up puts up a screen with a continue button. The HUD's crew button has to be back
    // before Open can tap it.
    player.WaitFor("continueButton");
    player.Tap("continueButton");
    player.WaitFor("crew_selection");
    EXPECT_EQ(harpoon->gridEquipment().Level, 1);
    Open("equipment");
    // The earlier strength came from the ship's record while the panel was closed, and this one is
    // the text on the panel, so the comparison relies on both using the same scale.
    EXPECT_GT(Strength(), before);
    Close();
}

// The yard's task asks for a gun broken up, and its pay is a gun that fits the sloop's free ring: a player who mounted
// it found nothing to scrap, since a mounted gun cannot be dragged off its ring. Taken off under Crew, Guns, as the
// task's words say, it goes to the deck, and from there onto the scrapyard's mat.
TEST_F(ManagementJourney, AGunTakenOffTheDeckUnderGunsIsBrokenUpAtTheScrapyard) {
    // Two slots are needed: the last mounted piece cannot be taken off, so a second gun has to
    // stay on deck while this one leaves.
    BuildShip(2);
    ASSERT_EQ(Grid().GetAllCellsWithTypeId("extension").size(), 2u);
    Put("weapon_1_rarity_0", 1, 1);
    const Ref<GameEntity> spare = Put("weapon_0_rarity_0", 4, 1);
    Open("equipment");
    Press(&GunCard("weapon_1_rarity_0")->GetNode(), "equipButton");
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    ASSERT_EQ(spare->grid().pivot->typeId(), "extension");
    const auto& mounted = Panel().EquipmentTab()->ActiveCards();
    const auto card = std::ranges::find_if(
        mounted, [](const auto& each) { return each->GetShipEquipmentData()->Id == "weapon_0_rarity_0"; });
    ASSERT_NE(card, mounted.end());
    // The iterator points into the row of mounted cards and must not be used after this press,
    // which takes the card out of that row.
    Press(&(*card)->GetNode(), "unequipButton");
    // "ship" is a plain deck cell and "extension" a slot. The piece has to be on the former before
    // it can be dragged to the mat.
    EXPECT_EQ(spare->grid().pivot->typeId(), "ship");
    Close();

    // The scrapyard's mat, laid in its own tile round the yard.
    const Ref<GameEntity> yard = Put("salvage_building", 3, 2);
    Ref<GameEntity> mat;
    // The neighbouring cells may include null entries, which are skipped, as is the yard's own
    // pivot cell, so that it keeps its type. Every other cell becomes part of the mat, and the
    // last one serves as the goal of the drag.
    for (const auto& cell : Grid().GetAllCells(yard->grid().pivot, yard->grid().footprint, 2)) {
        if (cell && cell != yard->grid().pivot) {
            cell->SetTypeId("salvage");
            mat = cell;
        }
    }
    ASSERT_TRUE(mat);
    Drag(spare, mat);
    player.Tap("salvage_hud/salvageButton");
    // Waits for the result itself instead of a fixed time, so the checks below run once the gun
    // has really been turned into scrap.
    player.WaitUntil("scrap reaches the hold",
                     [&] { return Get<InventoryService>().GetItemQuantity("salvage_type_0") > 0; });
    // The reference taken at the start keeps the entity within reach after it is broken up, so it
    // can still be asked whether it is enabled. The other gun must remain mounted.
    EXPECT_FALSE(spare->isEnabled());
    EXPECT_EQ(ShipData()->ActiveEquipments.size(), 1u);
}

// The notice is checked before and after mounting, so neither one that is always shown nor one
// that never appears could pass.
TEST_F(ManagementJourney, TheBoxOfGunsInTheHoldAndAshoreSaysWhenTheLastOneGoesOnDeck) {
    BuildShip(1);
    Put("weapon_0_rarity_0", 1, 1);
    Open("equipment");
    EXPECT_FALSE(player.Sees("noGunsSpare"));
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    EXPECT_EQ(player.TextOf("equipmentCountText"), "1/1");
    EXPECT_TRUE(player.Sees("noGunsSpare"));
    Close();
}

// A full deck with one slot trades pieces, as the first journey shows; with two slots it refuses
// the newcomer. Both refusals are checked here: no room for a third piece, and no leave for the
// last one.
TEST_F(ManagementJourney, WithEverySlotTakenAPieceFindsNoRoomAndTheLastOneStaysMounted) {
    BuildShip(2);
    const std::size_t slots = Grid().GetAllCellsWithTypeId("extension").size();
    ASSERT_EQ(slots, 2u);
    Put("weapon_0_rarity_0", 1, 1);
    // A different rarity gives the second gun an id of its own. GunCard searches by that id, so it
    // can tell the two guns apart.
    Put("weapon_0_rarity_1", 4, 1);
    const Ref<GameEntity> spare = Put("resist_0_rarity_0", 4, 3);
    // Noted so that the refusal can be shown to leave the piece exactly where it lay, and not
    // merely off the deck.
    const Ref<GameEntity> spareCell = spare->grid().pivot;

    Open("equipment");
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    Press(&GunCard("weapon_0_rarity_1")->GetNode(), "equipButton");
    EXPECT_EQ(player.TextOf("equipmentCountText"), "2/2");
    // The refusal says which room is lacking and how to free it: a cell on the island would not help.
    Press(&GunCard("resist_0_rarity_0")->GetNode(), "equipButton");
    EXPECT_TRUE(player.Sees(Target::Text("All 2 slots on deck are taken. Unmount a piece there first.")));
    EXPECT_EQ(spare->grid().pivot, spareCell);
    EXPECT_EQ(ShipData()->ActiveEquipments.size(), 2u);
    EXPECT_EQ(player.TextOf("equipmentCountText"), "2/2");

    // Taken off, a piece goes to the deck; the last one cannot leave.
    Press(&Panel().EquipmentTab()->ActiveCards().front()->GetNode(), "unequipButton");
    EXPECT_EQ(player.TextOf("equipmentCountText"), "1/2");
    EXPECT_EQ(Panel().EquipmentTab()->EmptySlotCount(), 1u);
    // Read again after the first piece left, since the old front card is no longer in the row.
    // Keeping the card itself lets the check below prove that the same card stayed, and not just
    // that one card is left.
    const auto last = Panel().EquipmentTab()->ActiveCards().front();
    Press(&last->GetNode(), "unequipButton");
    EXPECT_TRUE(player.Sees(Target::Text("The ship needs one gun!")));
    EXPECT_EQ(ShipData()->ActiveEquipments.size(), 1u);
    EXPECT_EQ(Panel().EquipmentTab()->ActiveCards().front(), last);
    Close();
}

TEST_F(ManagementJourney, PiecesOnTheLoadedLevelAreListedWhereTheyLieAndAMountedOneOnlyInItsSlot) {
    BuildShip(2);
    const Ref<GameEntity> mounted = Put("weapon_0_rarity_0", 1, 2);
    const Ref<GameEntity> loose = Put("weapon_0_rarity_2", 1, 1);
    Open("equipment");
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    Close();

    // The panel is closed and opened again, so the lists checked here are those of a new opening
    // and not the rows as the mounting rearranged them.
    Open("equipment");
    const EquipmentManagementPanelViewPresenter& tab = *Panel().EquipmentTab();
    // Counts by unique id, so a piece listed twice fails as surely as one not listed at all.
    const auto listed = [&](std::uint64_t uniqueId) {
        return std::ranges::count_if(
            tab.AvailableCards(), [&](const auto& card) { return card->GetShipEquipmentData()->UniqueId == uniqueId; });
    };
    EXPECT_EQ(listed(loose->uniqueId()), 1);
    EXPECT_EQ(Owned(loose->uniqueId())->LevelLocatedId, PlayerData()->currentLevelId);
    EXPECT_EQ(listed(mounted->uniqueId()), 0);
    EXPECT_TRUE(std::ranges::any_of(tab.ActiveCards(), [&](const auto& card) {
        return card->GetShipEquipmentData()->UniqueId == mounted->uniqueId();
    }));
    // Away from home every piece of the level carries its name, the mounted one too.
    ASSERT_NE(PlayerData()->currentLevelId, Constants::CAMP_LEVEL_ID);
    // This reads the record's field after the panel was reopened. The place written on a card
    // right after mounting is checked in the next journey.
    EXPECT_EQ(Owned(mounted->uniqueId())->LevelLocatedId, PlayerData()->currentLevelId);
    Close();
}

// A harpoon mounted from the island went on reading the island's name under it, while the cannon beside it read the
// ship's: the card named where the piece had been. Mounted, or swapped off the one slot, each card names where its
// piece now lies.
TEST_F(ManagementJourney, AMountedOrSwappedPieceNamesWhereItNowLies) {
    BuildShip(1);
    Put("weapon_0_rarity_0", 1, 1);
    Put("resist_0_rarity_0", 4, 1);
    const std::string island = Localization::Translate("Islands/" + PlayerData()->currentLevelId);
    const std::string ship = Localization::Translate("Islands/" + PlayerData()->currentShipLevelId);
    // If the two places had the same name, the checks below could not tell one from the other, so
    // the test stops here.
    ASSERT_NE(island, ship);
    // Reads the place from a given card instead of searching a row, so it works for a card that
    // has moved between the rows.
    const auto place = [&](const EquipmentManagementPanelViewPresenter::Card& card) {
        return player.TextOf(card->GetNode().FindDescendant("islandLocationText"));
    };

    Open("equipment");
    // Kept for the whole test, because GunCard finds only unmounted cards, and this one is read
    // again while mounted and after it is swapped off.
    const auto harpoon = GunCard("weapon_0_rarity_0");
    EXPECT_EQ(place(harpoon), island);
    Press(&harpoon->GetNode(), "equipButton");
    EXPECT_EQ(place(harpoon), ship) << "mounted into the empty slot";

    const auto shell = GunCard("resist_0_rarity_0");
    Press(&shell->GetNode(), "equipButton");
    player.Wait(1);
    EXPECT_EQ(place(shell), ship) << "swapped onto the deck";
    EXPECT_EQ(place(harpoon), island) << "swapped off to where the other lay";
    Close();
}

// After the change of island, the gun exists only in the old island's saved record. Mounting it
// must take it out of that record and put it on the ship: home goes from 1 copy to 0, and the ship
// holds 1.
TEST_F(ManagementJourney, AGunOnAnIslandThatIsNotLoadedIsFetchedAndNeverLostOrDoubled) {
    BuildShip(2);
    const Ref<GameEntity> harpoon = Put("weapon_0_rarity_0", 1, 1);
    // The id and the home level are noted before leaving, since afterwards currentLevelId names
    // the new island and the gun has to be looked up by its id.
    const std::uint64_t id = harpoon->uniqueId();
    const std::string home = PlayerData()->currentLevelId;
    GoTo("island_level_tut_rev_3");
    // Makes sure the gun was saved with the island it lies on. Without that, a later count of 0
    // would prove nothing about its being moved.
    ASSERT_EQ(SavedCopies(home, id), 1);
    EventRecorder<Variant> tasks({"event_HaveEquipped"});

    Open("equipment");
    const int bare = Strength();
    const auto card = GunCard("weapon_0_rarity_0");
    ASSERT_TRUE(card);
    // A piece on an island that is not loaded shows its card in the locked state, yet the equip
    // button on its back must still mount it.
    EXPECT_TRUE(card->GetNode().FindDescendant("lockedStateSceneObject")->ActiveSelf());
    Press(&card->GetNode(), "equipButton");

    // Looked up by id, because the reference taken at the start belongs to the island that was
    // left.
    const Ref<GameEntity> fetched = Get<SceneSystem>().GetEntityWithUniqueId(id);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->grid().pivot->typeId(), "extension");
    // Checked before the restart as well as after it, so the old record must give up the gun as
    // soon as it is mounted.
    EXPECT_EQ(SavedCopies(home, id), 0);
    EXPECT_EQ(Owned(id)->LevelLocatedId, PlayerData()->currentShipLevelId);
    EXPECT_EQ(tasks.ids.size(), 1u) << "equipment tasks count a piece fetched from another island";
    EXPECT_GT(Strength(), bare);

    // Killed at once: the piece is on the ship's record and nowhere else.
    KillAndStart();
    EXPECT_EQ(SavedCopies(home, id), 0);
    EXPECT_EQ(SavedCopies(PlayerData()->currentShipLevelId, id), 1);
    // The ship's list of owned equipment is counted apart from the level records, since a piece
    // could be saved in one level and still stand twice in this list.
    const auto owned = std::ranges::count_if(ShipData()->AvailableEquipments,
                                             [&](const auto& record) { return record->UniqueId == id; });
    EXPECT_EQ(owned, 1);
}

TEST_F(ManagementJourney, AFigureheadIsMountedOnTheBowAndBoostsTheShip) {
    BuildShip(3);
    ASSERT_FALSE(Grid().GetAllCellsWithTypeId("figurehead_holder").empty());
    const Ref<GameEntity> swordfish = Put("pierce_figurehead_2", 1, 1);
    Put("weapon_0_rarity_0", 4, 1);

    Open("figurehead");
    const int bare = Strength();
    const auto& cards = Panel().FigureheadTab()->AvailableCards();
    // Stops the test unless there is exactly one card, so that front() is valid and can only be
    // the swordfish.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FALSE(player.Sees("noFigureheadsSpare"));
    EXPECT_EQ(cards.front()->GetNode().FindDescendant("figureheadLevelText")->GetScript<Text>()->GetText(), "2");
    Press(&cards.front()->GetNode(), "equipButton");
    EXPECT_EQ(swordfish->grid().pivot->typeId(), "figurehead_holder");
    ASSERT_TRUE(ShipData()->ActiveFigurehead);
    EXPECT_EQ(ShipData()->ActiveFigurehead->UniqueId, swordfish->uniqueId());
    // An unchanged strength is allowed: the gun laid above was not mounted.
    EXPECT_GE(Strength(), bare);
    EXPECT_TRUE(player.Sees("noFigureheadsSpare")) << "the only figurehead went on the bow";

    const auto active = Panel().FigureheadTab()->ActiveCard();
    // Unlike the last gun, the only figurehead may be taken off. The empty slot comes back, and
    // the notice about spares goes away again.
    Press(&active->GetNode(), "unequipButton");
    EXPECT_FALSE(ShipData()->ActiveFigurehead);
    EXPECT_NE(swordfish->grid().pivot->typeId(), "figurehead_holder");
    EXPECT_TRUE(player.Sees("template_figurehead_empty_slot_component"));
    EXPECT_FALSE(player.Sees("noFigureheadsSpare"));
    Close();
}

// The same path as for a gun on an island that is not loaded, but ending in the figurehead holder.
// Besides the counts of saved copies, the ship must still know after the restart which figurehead
// is active.
TEST_F(ManagementJourney, AFigureheadOnAnIslandThatIsNotLoadedGoesOnTheBowAndSurvivesAKill) {
    BuildShip(3);
    const Ref<GameEntity> swordfish = Put("pierce_figurehead_2", 1, 1);
    const std::uint64_t id = swordfish->uniqueId();
    const std::string home = PlayerData()->currentLevelId;
    GoTo("island_level_tut_rev_3");
    ASSERT_EQ(SavedCopies(home, id), 1);

    Open("figurehead");
    const auto& cards = Panel().FigureheadTab()->AvailableCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_TRUE(cards.front()->GetNode().FindDescendant("lockedStateSceneObject")->ActiveSelf());
    Press(&cards.front()->GetNode(), "equipButton");
    const Ref<GameEntity> fetched = Get<SceneSystem>().GetEntityWithUniqueId(id);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->grid().pivot->typeId(), "figurehead_holder");
    EXPECT_EQ(SavedCopies(home, id), 0);

    KillAndStart();
    EXPECT_EQ(SavedCopies(home, id), 0);
    EXPECT_EQ(SavedCopies(PlayerData()->currentShipLevelId, id), 1);
    ASSERT_TRUE(ShipData()->ActiveFigurehead);
    EXPECT_EQ(ShipData()->ActiveFigurehead->UniqueId, id);
}

// A pirate's "+15% pierce resistance" left the stats' pierce resistance at 0: the share strengthens pierce armour,
// and the ship had none. The pirate's boost is named for what it works on, and it shows once such armour is aboard.
TEST_F(ManagementJourney, APiratesShareOnASpecialtysArmourShowsOnThatArmour) {
    BuildShip(2);
    const Ref<RuntimePlayerCrewMemberData> pete = Get<CrewService>().CreateRuntimeCrewMember("crew_member_gunner_2");
    // Replaces whatever skills the pirate was created with, so that the one boost under test is
    // known.
    pete->skills = {"PierceResist"};
    // Adding the pirate straight to the active list goes round the panel, so the ship's boosts
    // have to be recalculated by hand on the next line. It must happen before the tab is opened
    // and its stats are read.
    Crew()->activeCrewMembers.push_back(pete);
    Get<RuntimeShipDataService>().UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
    Put("resist_0_rarity_4", 4, 1);

    Open("equipment");
    const auto& cards = Panel().EquipmentTab()->AvailableCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(player.TextOf("pierceStateResistValueText"), "0") << "nothing of pierce is mounted";
    // The rows say beside them why a pirate's share reads 0 until a piece of its kind is aboard.
    EXPECT_THAT(player.TextOf("shipRPSStatsNoteText"), testing::HasSubstr("crew bonus in per cent raises these"));
    // Mounting the armour gives the share something to work on: 6 with 15 per cent more is 6.9,
    // which the panel shows as 7.
    Press(&cards.front()->GetNode(), "equipButton");
    // Six, and a sixth again less a little.
    EXPECT_EQ(player.TextOf("pierceStateResistValueText"), "7");

    // The tab is changed by hand, because Open starts from the HUD button and the panel is already
    // open.
    player.Tap("crewManagementPanelTabViewPresenter/selectButton");
    player.WaitFor("crewManagementPanelViewPresenter");
    // The pirate was pushed last onto the active list, so his card is expected at the end of the
    // row.
    const auto aboard = Panel().CrewTab()->ActiveCards().back();
    player.Tap(aboard->GetNode().FindDescendant("hiredFrontButton"));
    player.Tap(aboard->GetNode().FindDescendant("hiredInfoButton"));
    player.WaitFor("template_crew_boost_info_component");
    EXPECT_EQ(player.TextOf("template_crew_boost_info_component"), "Pierce armour +15%");
}

TEST_F(ManagementJourney, CrewIsHiredBoughtABerthBoardedAndFused) {
    BuildShip(2);
    Get<RuntimeCurrencyDataService>().GainSC(5000);
    Get<RuntimeCurrencyDataService>().GainHC(200);
    // The fixed unique id, 9001, tells this pirate from the others of the same kind created later.
    // Created this way he waits to be hired: the checks below find him unavailable until the fee
    // is agreed to.
    Get<CrewService>().CreateRuntimeCrewMember("crew_member_gunner_2", 9001, "Description1", "Salty Pete", 30);
    const Ref<RuntimeCrewData> record = Crew();
    const int size = record->shipCrewSize;

    // Hired from the info view, the pirate goes aboard while there is a berth. The card's back opens that view, and
    // says so: a "Hire" there that only opened another "Hire" was a tap more than the player meant to make. The one
    // button that says "Hire" hires.
    Open("crew");
    const auto& waiting = Panel().CrewTab()->AvailableCards();
    ASSERT_EQ(waiting.size(), 1u);
    player.Tap(waiting.front()->GetNode().FindDescendant("notHiredFrontButton"));
    player.WaitFor("notHiredHireButton");
    EXPECT_FALSE(player.Sees(Target::Text("Hire"))) << "the card's back hires nobody";
    player.Tap(Target::Text("See fee"));
    player.WaitFor("crewInfoManagementPanelViewPresenter");
    // Opening the info view must not hire him. The same question is asked again after "Hire" is
    // tapped, so the change can only come from that tap.
    EXPECT_FALSE(record->IsCrewMemberAvailable("crew_member_gunner_2", 9001));
    player.Tap(Target::Text("Hire"));
    player.Wait(1);
    ASSERT_TRUE(record->IsCrewMemberAvailable("crew_member_gunner_2", 9001));
    EXPECT_TRUE(record->IsCrewMemberActive("crew_member_gunner_2", 9001));
    EXPECT_EQ(Panel().CrewTab()->ActiveCards().size(), record->activeCrewMembers.size());

    // Sent ashore and back aboard, through the card's back.
    const auto aboard = Panel().CrewTab()->ActiveCards().back();
    const std::size_t slots = Panel().CrewTab()->EmptySlotCount();
    player.Tap(aboard->GetNode().FindDescendant("hiredFrontButton"));
    player.Tap(aboard->GetNode().FindDescendant("hiredUnequipButton"));
    EXPECT_FALSE(record->IsCrewMemberActive("crew_member_gunner_2", 9001));
    EXPECT_EQ(Panel().CrewTab()->EmptySlotCount(), slots + 1);
    // After the change the card shows its front again, so it has to be turned over once more. The
    // same card object serves for both moves, although it changes rows between them.
    player.Tap(aboard->GetNode().FindDescendant("hiredFrontButton"));
    player.Tap(aboard->GetNode().FindDescendant("hiredEquipButton"));
    EXPECT_TRUE(record->IsCrewMemberActive("crew_member_gunner_2", 9001));
    EXPECT_EQ(Panel().CrewTab()->EmptySlotCount(), slots);

    // A berth for gems: the count, the charge and the purchase survive a kill together.
    const int gems = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
    player.Tap("addSpaceButton");
    player.WaitFor("confirmation_panel");
    player.Tap("confirmationButton");
    player.Wait(1);
    EXPECT_EQ(record->shipCrewSize, size + 1);
    EXPECT_EQ(record->purchasedCrewSlots, 1);
    KillAndStart();
    EXPECT_EQ(Crew()->shipCrewSize, size + 1);
    EXPECT_EQ(Crew()->purchasedCrewSlots, 1);
    // Only a decrease is checked, because the price of a berth is not fixed in this test.
    EXPECT_LT(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency, gems);

    // Of two gunners ashore, one is enough to train the one aboard.
    const Ref<RuntimeCrewData> fresh = Crew();
    Get<CrewService>().CreateRuntimeCrewMember("crew_member_gunner_2");
    Get<CrewService>().CreateRuntimeCrewMember("crew_member_gunner_2");
    // Counted after both gunners are created and before the fusion, so that "one fewer" below
    // means exactly the one used up.
    const std::size_t hired = fresh->availableCrewMembers.size();
    Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_CREW_FUSION_PANEL);
    player.WaitFor("crewSelectionPanel");
    player.WaitUntilGone("loading");
    FusionPanelViewPresenter& fusion =
        *Get<GUIService>().GetPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION);
    const auto target = std::ranges::find_if(
        fusion.TargetCards(), [](const auto& card) { return card->GetPlayerCrewMember()->uniqueId == 9001; });
    ASSERT_NE(target, fusion.TargetCards().end());
    player.Tap((*target)->GetNode().FindDescendant("hiredFrontButton"));
    player.Tap((*target)->GetNode().FindDescendant("hiredFusionButton"));
    player.WaitFor("crewFusionPanel");
    // Three gunners of this kind were created in all, and two are offered: the one being trained
    // is not among his own materials.
    ASSERT_EQ(fusion.MaterialCards().size(), 2u);
    // Both cards are tapped although the first one fills the meter. The second tap is there to be
    // refused, which leaves one pirate in the selection.
    for (const auto& card : fusion.MaterialCards()) {
        player.Tap(card->GetNode().FindDescendant("hiredFrontButton"));
        player.Tap(card->GetNode().FindDescendant("hiredFusionButton"));
    }
    EXPECT_EQ(player.TextOf("fusionMeterText"), "2/2");
    EXPECT_EQ(fresh->fusionCrewSelection.size(), 1u) << "a full meter takes nobody else";
    player.Tap("crew_fusion_panel/fuseButton");
    player.WaitFor("crew_fusion_confirmation_panel");
    player.Tap("crew_fusion_confirmation_panel/fuseButton");
    player.Tap("animationSkipButton");
    player.Tap("confirmButton");
    player.WaitFor("crewSelectionPanel");
    player.WaitUntilGone("loading");
    EXPECT_FALSE(player.Sees("crewFusionPanel")) << "the choice of whom to fuse comes back";
    const auto lit = std::ranges::count_if(fusion.TargetCards(), [](const auto& card) {
        return card->GetNode().FindDescendant("cardHighlightSceneObject")->ActiveSelf();
    });
    EXPECT_EQ(lit, 1);
    for (const auto& card : fusion.TargetCards()) {
        EXPECT_FALSE(card->GetNode().FindDescendant("hireFXText")->ActiveInHierarchy()) << "nobody was hired here";
    }

    const Ref<RuntimePlayerCrewMemberData> trained = fresh->GetDiscoveredCrewMember("crew_member_gunner_2", 9001);
    ASSERT_TRUE(trained);
    EXPECT_EQ(trained->fusionLevel, 1);
    EXPECT_EQ(fresh->availableCrewMembers.size(), hired - 1) << "the one used up has left every list";
    // A second kill shows that the training and the loss of the gunner were saved together. A save
    // of only one of them would give the level for nothing or take the pirate for nothing.
    KillAndStart();
    EXPECT_EQ(Crew()->GetDiscoveredCrewMember("crew_member_gunner_2", 9001)->fusionLevel, 1);
    EXPECT_EQ(Crew()->availableCrewMembers.size(), hired - 1);
}

TEST_F(ManagementJourney, TheCollectionOpensFromTheHudAndShowsTheKindsHired) {
    Execute({.type = "ENABLE_UI", .output = "level_hud.crew_collection"});
    const auto navigator = Get<CrewService>().CreateRuntimeCrewMember("crew_member_navigator_3");
    // A set, because the collection counts kinds and not pirates: two hired pirates of one kind
    // add one to the first number. The second number is the count of all crew in the tables.
    std::set<std::string> kinds;
    for (const auto& member : Crew()->availableCrewMembers) {
        kinds.insert(member->id);
    }

    player.Tap("crew_collection");
    player.WaitFor("LoadingCompleted");
    EXPECT_EQ(player.TextOf("CollectionAmount"),
              std::to_string(kinds.size()) + "/" + std::to_string(Tables().GetAllCrewMembersData().size()));
    player.Tap(Target::Text(navigator->name));
    player.WaitFor("crew_member_card_panel");
    EXPECT_EQ(player.TextOf("crew_member_card_panel/displayName"), navigator->name);
    // Each item that the navigator merges is shown by its picture.
    const auto items = Get<GUIService>()
                           .GetPanelView<CrewCardExpanded>(Constants::PANEL_ID_CREW_CARD_PANEL)
                           ->GetNode()
                           .FindDescendant("CanEvolveParent")
                           ->Children();
    // An active child counts only if it has an image with a sprite, so empty places do not raise
    // the number. It must equal the count of mergeables in the pirate's table entry.
    const auto shown = std::ranges::count_if(items, [](const Handle<Node>& item) {
        return item->ActiveSelf() && item->GetScript<Image>() && item->GetScript<Image>()->GetSprite();
    });
    EXPECT_EQ(shown, static_cast<long>(Tables().GetCrewMemberData(navigator->id)->mergeables.size()));
    player.Tap("crew_member_card_panel/closeButton");
    player.WaitUntilGone("crew_member_card_panel");
    // The card lies over the collection, so it is closed first. After both are gone, the HUD must
    // be the current state again.
    player.Tap("Close2");
    player.WaitUntilGone("crew_collection_panel");
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), Constants::GUI_STATE_ID_LEVEL_HUD);
}

// At the Salty Dog a player read the Roster's "Find crew" as the way to the pirates standing there, and it opened the
// shop's crew barrels for gems, as it must. The button now says that it leads to the shop.
TEST_F(ManagementJourney, TheCollectionsButtonForMoreCrewSaysThatItLeadsToTheShopsCrew) {
    Execute({.type = "ENABLE_UI", .output = "level_hud.crew_collection"});
    player.RunCommand("ui_enable_item_shop");
    player.Tap("crew_collection");
    player.WaitFor("LoadingCompleted");
    EXPECT_NE(player.TextOf("GetCrewButton").find("Shop"), std::string::npos) << player.TextOf("GetCrewButton");
    player.Tap("GetCrewButton");
    ShopItemPanelSystem& shop = Get<ShopItemPanelSystem>();
    player.WaitUntil("the shop", [&] { return shop.IsPanelOpen(); });
    // Guards the tab before its id is read. The shop has to be open on the crew tab, not just
    // open.
    ASSERT_TRUE(shop.CurrentTab());
    EXPECT_EQ(shop.CurrentTab()->tabId, "crew");
}

TEST_F(ManagementJourney, EveryCardOfAPirateIsFramedInTheColourOfItsStarsOnTheDeckAndInTheCollection) {
    // The ladder of the frames of guns: common, uncommon, rare.
    const std::map<int, Color> frames = {
        {1, Color::FromRgb(0xB8C0C8)}, {2, Color::FromRgb(0x6CC644)}, {3, Color::FromRgb(0x3FA0EE)}};
    // The table keeps the star level as a number that is cut to a whole one, and that whole number
    // picks the frame's colour.
    const auto starsOf = [&](const std::string& crewId) {
        return Numbers::TruncateToInt(Tables().GetCrewMemberData(crewId)->starLevel);
    };
    for (const char* pirate : {"crew_member_navigator_3", "crew_member_gunner_2", "crew_member_harvester_r_1"}) {
        Get<CrewService>().CreateRuntimeCrewMember(pirate);
    }
    std::set<int> kinds;
    for (const auto& member : Crew()->availableCrewMembers) {
        kinds.insert(starsOf(member->id));
    }
    // With pirates of a single rarity, a panel that painted every frame alike would pass, so at
    // least two are required.
    ASSERT_GE(kinds.size(), 2u) << "pirates of more than one rarity";

    Open("crew");
    for (const auto& card : Panel().CrewTab()->AvailableCards()) {
        // A card has separate frames for a hired pirate and one not hired. The state that is
        // active decides which of them is checked.
        const bool hired = card->GetNode().FindDescendant("hiredStateSceneObject")->ActiveSelf();
        const Handle<Node> frame = card->GetNode().FindDescendant(hired ? "hiredRarityFrame" : "notHiredRarityFrame");
        // The map's at() throws for a star level outside 1 to 3, so a pirate of another rarity
        // fails the test and is not compared with a default colour.
        EXPECT_EQ(frame->GetScript<Image>()->color, frames.at(starsOf(card->GetPlayerCrewMember()->id)))
            << card->GetPlayerCrewMember()->name;
    }
    Close();

    Execute({.type = "ENABLE_UI", .output = "level_hud.crew_collection"});
    player.Tap("crew_collection");
    player.WaitFor("LoadingCompleted");
    // Counts the cards really checked. The loop skips cards without a name, so without this count
    // it could pass having checked nothing.
    int framed = 0;
    for (const auto& card : player.Get<GUIService>()
                                .GetPanelView<CrewCollectionPanelView>(Constants::PANEL_ID_CREW_COLLECTION)
                                ->GetNode()
                                .GetScriptsInChildren<CrewCollectionCard>()) {
        const Handle<Node> name = card->GetNode().FindDescendant("name");
        if (!name) {
            continue;  // a kind not met yet
        }
        // The card is matched to its pirate by the name it shows, so the names of the available
        // crew must tell their kinds apart.
        const auto member = std::ranges::find_if(Crew()->availableCrewMembers,
                                                 [&](const auto& each) { return each->name == player.TextOf(name); });
        ASSERT_NE(member, Crew()->availableCrewMembers.end()) << player.TextOf(name);
        const int stars = starsOf((*member)->id);
        EXPECT_EQ(card->GetNode().FindDescendant("rarityFrame")->GetScript<Image>()->color, frames.at(stars));
        const auto shownStars = std::ranges::count_if(card->GetNode().Descendants(), [](const Node* each) {
            return each->name == "starSceneObjects" && each->ActiveSelf();
        });
        EXPECT_EQ(shownStars, stars) << player.TextOf(name);
        ++framed;
    }
    EXPECT_GE(framed, 2);
}

TEST_F(ManagementJourney, TheInfoViewLeadsToTheTrainingHallOnItsPirateAndBack) {
    Progress()->discoveredItems.push_back("crew_fusion_building_0");
    const auto navigator = Get<CrewService>().CreateRuntimeCrewMember("crew_member_navigator_3");
    Open("crew");
    const auto& cards = Panel().CrewTab()->AvailableCards();
    // Searched by unique id, since other pirates may be listed beside this one.
    const auto card = std::ranges::find_if(
        cards, [&](const auto& each) { return each->GetPlayerCrewMember()->uniqueId == navigator->uniqueId; });
    ASSERT_NE(card, cards.end());
    player.Tap((*card)->GetNode().FindDescendant("hiredFrontButton"));
    player.Tap((*card)->GetNode().FindDescendant("hiredInfoButton"));
    player.WaitFor("crewInfoManagementPanelViewPresenter");
    player.Tap("fuseCrewButton");

    player.WaitFor("crewFusionPanel");
    player.WaitUntilGone("loading");
    // The pirate is handed from one panel to the other: the hall must open on the one whose info
    // view was left, with the management panel gone.
    EXPECT_EQ(player.TextOf("crew_fusion_panel/crewName"), navigator->name);
    EXPECT_FALSE(player.Sees("management_panel"));

    // The way to the crew tab and back again.
    player.Tap("managementButton");
    player.WaitFor("crewManagementPanelViewPresenter");
    player.WaitUntilGone("loading");
    Close();
    // Closing the panel leads back to where it was opened from, which here is the training hall
    // and not the HUD.
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), Constants::GUI_STATE_ID_CREW_FUSION_PANEL);
}

// With one slot, mounting the armour sends the gun to the place the armour came from, even when
// that island is not loaded. The gun travels there with the ship, so only the armour is in the
// home record before the swap.
TEST_F(ManagementJourney, ASwapThroughAnIslandThatIsNotLoadedTradesThePiecesPlacesAcrossAKill) {
    BuildShip(1);
    const Ref<GameEntity> harpoon = Put("weapon_0_rarity_0", 1, 1);
    const Ref<GameEntity> shell = Put("resist_0_rarity_0", 4, 1);
    const std::uint64_t gun = harpoon->uniqueId();
    const std::uint64_t armour = shell->uniqueId();
    const std::string home = PlayerData()->currentLevelId;
    Open("equipment");
    Press(&GunCard("weapon_0_rarity_0")->GetNode(), "equipButton");
    Close();
    GoTo("island_level_tut_rev_3");
    ASSERT_EQ(SavedCopies(home, armour), 1);

    Open("equipment");
    Press(&GunCard("resist_0_rarity_0")->GetNode(), "equipButton");
    const Ref<GameEntity> mounted = Get<SceneSystem>().GetEntityWithUniqueId(armour);
    ASSERT_TRUE(mounted);
    EXPECT_EQ(mounted->grid().pivot->typeId(), "extension");
    // No entity of the gun may stay in the scene, because it now lies on an island that is not
    // loaded. The ship's list must still own it and name that island.
    EXPECT_FALSE(Get<SceneSystem>().GetEntityWithUniqueId(gun)) << "the gun went to the other island";
    EXPECT_EQ(SavedCopies(home, gun), 1);
    EXPECT_EQ(SavedCopies(home, armour), 0);
    EXPECT_EQ(Owned(gun)->LevelLocatedId, home);

    KillAndStart();
    const std::string ship = PlayerData()->currentShipLevelId;
    // The four counts cover both pieces in both places: 1 and 0 at home, 1 and 0 on the ship.
    // Together they show that neither piece was lost or doubled between the two records.
    EXPECT_EQ(SavedCopies(home, gun), 1);
    EXPECT_EQ(SavedCopies(home, armour), 0);
    EXPECT_EQ(SavedCopies(ship, armour), 1);
    EXPECT_EQ(SavedCopies(ship, gun), 0);
}

}  // namespace brinehold
