/*
 * Checks what the player reads and taps around the edges of the screen, from the first story
 * scenes to the level-up popups and the hold. Two kinds of test stand side by side. Layout tests
 * show as many buttons as they can, then go through a range of window sizes and compare
 * rectangles. The others change a record or run a command and wait for the HUD to show the result
 * in words and numbers. Several of them write to the runtime records directly, so the order of
 * changing the record, setting up the HUD and handing it the new value matters.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/BindingPaths.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/enums/TutorialDialogType.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea_ui/hud/ZoneUiViewPresenter.h"
#include "support/Player.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/panel_ids/tutorial_panel.h"
#include "ui/player_level/PirateLevelViewPresenter.h"

namespace brinehold {

namespace {

// Goes through the command system instead of writing to the record, so the HUD learns of the gain
// as it would in play.
void GainXp(Player& player, int amount) {
    player.Get<CommandSystem>().Execute({}, CommandRecords::AddXp(amount, "test"), Vector3::Zero, nullptr, nullptr);
}

TEST(HudJourney, AFreshInstallLeadsThroughTheStoryToTheHud) {
    // The player must not wait for the start by itself here, or the progress bar would be gone
    // before the test could look at it.
    Player player({.waitForStart = false, .watchesIntro = true});
    player.WaitFor("progressBar");
    player.WaitUntilStarted();
    player.WaitUntilGone("progressBar");

    player.WaitFor("tapToContinue");
    // The first tap ends the opening scene. The second comes before the next scene shows its hint
    // and must do nothing, or the story would already have moved past the witch.
    player.Tap("tap_to_continue");
    player.Tap("tap_to_continue");
    EXPECT_TRUE(player.Sees("story/witch")) << "a tap before the hint must not skip a scene";
    for (const std::string scene : {"witch", "storm", "castaway"}) {
        player.WaitFor("tapToContinue");
        EXPECT_TRUE(player.Sees("story/" + scene));
        player.Tap("tap_to_continue");
    }

    player.WaitUntilGone("intro_tutorial_panel");
    EXPECT_EQ(player.TextOf("sc_container"), "100");
    EXPECT_EQ(player.TextOf("hc_container"), "25");
    EXPECT_EQ(player.TextOf("xpText"), "0 / 20");
    EXPECT_EQ(player.TextOf("island_details"), "Castaway Cay");
}

/// Every button of the HUD that the player can see, by its name, with where it lies.
struct ShownButton {
    std::string name;
    Rect rect;
    // Kept so that a button nested in another can be told from one that merely lies over it.
    Handle<Node> node;
};

std::vector<ShownButton> ShownButtons(const std::vector<std::string>& panels) {
    std::vector<ShownButton> shown;
    for (const std::string& panel : panels) {
        // A panel that is absent or hidden adds nothing and raises no error, so callers that need
        // buttons have to check how many came back.
        const Handle<Node> root = Scene::Find(panel);
        if (!root || !root->ActiveInHierarchy()) {
            continue;
        }
        for (const Handle<Button>& button : root->GetScriptsInChildren<Button>()) {
            Node& node = button->GetNode();
            const Handle<RectTransform> rect = node.GetScript<RectTransform>();
            // Active buttons without any width are left out as well, since there is nothing of
            // them to see or to cover.
            if (node.ActiveInHierarchy() && rect && rect->WorldRect().width > 0) {
                shown.push_back({panel + "/" + node.name, rect->WorldRect(), &node});
            }
        }
    }
    return shown;
}

/// Each HUD button stands on the screen, clear of every other, in windows from the smallest to the widest.
void ExpectNoButtonCoversAnother(Player& player, const std::vector<std::string>& panels, std::size_t atLeast) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080),
                                        std::pair(2400, 1080), std::pair(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        // The layout follows the new size over the next frames, so rectangles are read only after
        // a pause.
        player.Wait(0.5);
        const auto buttons = ShownButtons(panels);
        // Without a least number the test would pass on an empty HUD, where the loops below have
        // nothing to compare.
        ASSERT_GE(buttons.size(), atLeast) << player.Tree();
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            const ShownButton& one = buttons.at(a);
            // Only the centre has to lie on the screen, so a button may reach a little over the
            // edge.
            EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(one.rect.Center()))
                << one.name << " is off screen";
            // Starting after the first button compares each pair once: ten buttons make 45 pairs
            // in each window.
            for (std::size_t b = a + 1; b < buttons.size(); ++b) {
                const ShownButton& other = buttons.at(b);
                // A button inside another overlaps it by design, whichever of the two comes first
                // in the list.
                if (one.node->IsChildOf(*other.node) || other.node->IsChildOf(*one.node)) {
                    continue;
                }
                EXPECT_FALSE(one.rect.Overlaps(other.rect)) << one.name << " and " << other.name << " overlap";
            }
        }
    }
    // The screen's size outlasts this function, so it is put back for the steps and tests that
    // follow.
    Screen::Resize(1920, 1080);
    player.Wait(0.5);
}

void Sail(Player& player, const std::string& levelId) {
    // The callback writes to this local, so the function must not return before it was called. The
    // wait below sees to that.
    bool arrived = false;
    player.Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen(levelId, true, [&] { arrived = true; });
    player.WaitUntil("the arrival", [&] { return arrived; });
    // Arrival comes before the loading screen is gone, and until then it would still lie over the
    // HUD.
    player.WaitUntilGone("loading");
}

/// Every button that joins the HUD in the course of the story, and the starter pack's offer.
void ShowEveryButton(Player& player) {
    for (const char* unlock :
         {"ui_enable_camp_HUD", "ui_enable_pvp_hud", "ui_enable_inventory_HUD", "ui_enable_item_shop",
          "ui_enable_crew_HUD", "ui_enable_crew_collection_HUD", "ui_enable_world_map_button_map_HUD_zone",
          "ui_enable_anchor_button_HUD", "ui_enable_global_chat_preview"}) {
        player.RunCommand(unlock);
    }
    // This one is written into the player's list of enabled UI directly, where the others above go
    // through unlock commands.
    player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->enabledUI.push_back(
        ZoneUiViewPresenter::EquipmentInfoUiId);
    // High enough for the counters that join the top bar with levels 4 and 5.
    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 5;
    // The offer ends an hour after the server's present time, so it is still on show when the last
    // window size has been tried.
    player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->starterPackEndTime =
        player.Get<TimeService>().GetServerTime().AddSeconds(3600);
    // Nothing above draws a button at once. This wait gives the HUD time to take up the changed
    // records.
    player.WaitFor("level_hud/OpenButton");
}

TEST(HudJourney, NoButtonOfTheHudCoversAnotherInAnyWindow) {
    Player player;
    ShowEveryButton(player);
    {
        SCOPED_TRACE("on an island");
        ExpectNoButtonCoversAnother(player, {"level_hud", "currency_hud", "pirate_level_hud"}, 10);
    }
    {
        // The camp swaps the way home for the way out, under the chat's preview.
        SCOPED_TRACE("at the camp");
        Sail(player, "camp_island_level");
        player.WaitFor("level_hud/exit_camp");
        ExpectNoButtonCoversAnother(player, {"level_hud", "currency_hud", "pirate_level_hud"}, 10);
    }
    {
        SCOPED_TRACE("at sea");
        player.Tap("goto_zone");
        player.WaitFor("zone_hud/infoButton");
        // The sea has a HUD of its own with fewer buttons, so the least number is lower than on
        // land.
        ExpectNoButtonCoversAnother(player, {"zone_hud", "mini_map", "currency_hud", "pirate_level_hud"}, 5);
    }
}

TEST(HudJourney, GoldCountsUpAsItArrivesAndThenShowsTheRemainder) {
    Player player;
    player.WaitUntilGone("progressBar");
    // The animation is started before the gold is added, so the counter climbs as the coins arrive
    // instead of jumping to the full sum.
    player.Get<CurrencyPanelSystem>().AnimateCoinsToHUD(Vector3::Zero, 2303, 1000);
    player.Get<RuntimeCurrencyDataService>().GainSC(2303);
    player.WaitFor("floating_coin_fx");

    // The text is read again on each pass of the wait, and a set keeps each amount once however
    // long it stays on the screen.
    std::set<std::string> shown;
    player.WaitUntil("the whole amount", [&] {
        shown.insert(player.TextOf("sc_container"));
        return shown.contains("2 403");
    });
    // From 100 the counter takes two equal steps of 1151, to 1251 and 2402, and the last piece of
    // gold that does not divide brings it to 2403. No other amount may show in between.
    EXPECT_EQ(shown, (std::set<std::string>{"100", "1 251", "2 402", "2 403"}));
}

TEST(HudJourney, EachLevelIsAnnouncedOnceTheOpenPanelHasClosed) {
    Player player;
    player.Tap("barButton");
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    // 57 points in all: 20 fill the first bar, 30 fill the second, and 7 are left over in the
    // third, which holds 60.
    GainXp(player, 20 + 30 + 7);
    // Four seconds are long enough for the announcement to begin if the open panel did not hold it
    // back. The bar must still show its old value.
    player.Wait(4);
    EXPECT_EQ(player.TextOf("xpText"), "0 / 20");

    player.Tap("okButton");
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
    player.WaitFor("floating_xp_text_fx");
    player.WaitFor("pirate_levelUp_dialog");
    EXPECT_EQ(player.TextOf("pirate_levelUp_dialog/levelText"), "1");
    // Both levels pass through the same popup: it says 1 first and has changed to 2 by the time
    // the bar comes to rest.
    player.WaitUntil("the bar to rest", [&] { return player.TextOf("xpText") == "7 / 60"; });
    EXPECT_EQ(player.TextOf("pirate_levelUp_dialog/levelText"), "2");
    player.Tap("pirate_levelUp_dialog/closeButton");
    EXPECT_EQ(player.TextOf("xp_icon"), "2");
}

// "Word of you is spreading." was all a level ever said: it names what the level opens, from the tables that wait
// for one, and keeps those words for a level that opens nothing by name.
TEST(HudJourney, ALevelUpSaysWhatTheNewLevelOpens) {
    Player player;
    const auto progression = player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    const auto hud =
        player.Get<GUIService>().GetPanelView<PirateLevelViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_HUD);
    // Each row gives a level and pieces of text that must occur somewhere in its popup, not the
    // whole message. Level 4 has two rows and is therefore announced twice.
    const std::vector<std::pair<int, std::vector<std::string>>> levels = {
        {1, {"Word of you is spreading."}},
        {2, {"Now open: ", "a bigger ship to build", "a long press"}},
        {3, {"Now open: Brinehold's mailbox."}},
        {4, {"a bigger ship to build", "new waters at sea", "a harder stronghold stage"}},
        // A counter that joins the top bar is named with what it counts, beyond the three things a level opens.
        {4, {"New at the top: the house counts your plans for rebuilding ruins."}},
        {5, {"raids on rival captains", "New at the top: the swords count the battle tokens that raids cost."}},
        {6, {"Now open: "}},
    };
    for (const auto& [level, words] : levels) {
        // The record is set one level below and the HUD set up from it, so that SetData sees a
        // rise of one level. Without this step back there would be no new level to announce, least
        // of all in the second row for level 4.
        progression->pirateLevel = level - 1;
        progression->pirateXp = 0;
        hud->Setup();
        hud->SetData(level, 0);
        player.WaitFor("pirate_levelUp_dialog/descriptionText");
        const std::string said = player.TextOf("pirate_levelUp_dialog/descriptionText");
        for (const std::string& word : words) {
            EXPECT_NE(said.find(word), std::string::npos) << "level " << level << " says \"" << said << "\"";
        }
        // A popup reads at a glance: no more than three things, however many the level opens.
        EXPECT_LE(std::count(said.begin(), said.end(), ','), 1) << said;
        // An equality, so it checks both ways: the sentence about the top bar has to be there for
        // levels 4 and 5 and must be absent for the others.
        EXPECT_EQ(said.find("New at the top") != std::string::npos, level == 4 || level == 5) << said;
        player.Tap("pirate_levelUp_dialog/closeButton");
        // The old popup must be gone first, or the next round would find it at once and read the
        // words of the level before.
        player.WaitUntilGone("pirate_levelUp_dialog");
    }
}

// The house and its "10" joined the top bar and said nothing of what they count, but for a level-up's few seconds.
// A tap on it says what plans are for, the ruin that the first ones rebuild among them.
TEST(HudJourney, ThePlansCounterSaysWhatPlansAreForWhenTapped) {
    Player player;
    EXPECT_FALSE(player.Sees("plans")) << "no plans before depots open";
    // Writing the level to the record is enough. The counter follows it without a call to the HUD,
    // though not at once, hence the wait.
    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 4;
    player.WaitFor("plans");
    player.Tap("plans");
    player.WaitFor("plans_information_panel");
    EXPECT_TRUE(
        player.Sees(Target::Text("Plans show your builders how to rebuild a ruined depot and make a depot "
                                 "bigger. Finish chapters to earn more of them.")));
}

TEST(HudJourney, TheEndOfTheLastBarOpensNoPopup) {
    Player player;
    const auto progression = player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    const auto hud =
        player.Get<GUIService>().GetPanelView<PirateLevelViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_HUD);
    progression->pirateLevel = 15;
    hud->Setup();
    // Rising from 15 to 16 reaches the end of the table, so the bar says so in words and no popup
    // may open, though the level did go up.
    hud->SetData(16, 0);
    player.WaitFor(Target::Text("Top level"));
    EXPECT_FALSE(player.Sees("pirate_levelUp_dialog"));

    // The table has no row for this level.
    progression->pirateLevel = 16;
    // Setting up from a level without a row must still work and show its number.
    hud->Setup();
    EXPECT_EQ(player.TextOf("xp_icon"), "16");
}

TEST(HudJourney, TheInventoryListsEachItemOnceAndExplainsIt) {
    Player player;
    EXPECT_FALSE(player.Sees("inventory_button")) << "the hold opens with the wheelwright's chapter";
    player.RunCommand("ui_enable_inventory_HUD");
    player.Tap("inventory_button");
    EXPECT_TRUE(player.Sees("emptyInfo"));
    // An empty hold keeps room for its notice.
    const Rect notice = player.RectOf("emptyInfo");
    // The part that two rectangles share equals the notice only if the notice lies wholly inside
    // the well. The same check is used for the row and the name labels further down.
    EXPECT_EQ(notice.Intersection(player.RectOf("holdWell")), notice);
    player.Tap("closeButton");

    player.Get<InventoryService>().AddItem("T1_resource_0", 12);
    // Put straight into the record, as a kind that has no row in the tables. The hold must report
    // it and leave it out: the list of tiles below has no trace of it.
    player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->inventoryItemQuantitiesByItemType["mermaid"] = 1;
    player.Get<InventoryService>().AddItem("gunpowder_blast", 3);
    // The longest name of the goods that the hold takes, which must fit its tile.
    player.Get<InventoryService>().AddItem("great_seastone_impact", 2);
    player.Get<InventoryService>().AddItem("T2_resource_4", 2);
    // The hold is opened twice because tiles left over from the first time would show each item
    // double. The sizes are measured only once, as they do not change between the two.
    for (int opening = 0; opening < 2; ++opening) {
        player.Tap("inventory_button");
        // The report is filed at each opening, so it is taken inside the loop.
        player.reports.Take("No GridObjectData for type mermaid");
        // Each tile names its goods: a wheel and a pouch of powder said only "x1" and "x8".
        EXPECT_EQ(player.TextOf("itemsParent"), "x12 Wheel x3 Fire Powder x2 Great Impact Seastone x2 Ship's Biscuit");
        if (opening == 0) {
            const Handle<Node> tiles = player.Get<GUIService>()
                                           .GetPanelView<GUIPanelView>("inventory_panel")
                                           ->GetNode()
                                           .FindDescendant("itemsParent");
            for (const Handle<Node>& tile : tiles->Children()) {
                // Two faults are looked for: a name that was shortened to fit, and one that is
                // complete but runs out of its tile. Neither check would find the other.
                const Handle<Text> name = tile->FindDescendant("nameText")->GetScript<Text>();
                EXPECT_FALSE(name->CutShort()) << name->GetText();
                EXPECT_EQ(player.RectOf(tile->FindDescendant("nameText")).Intersection(player.RectOf(tile)),
                          player.RectOf(tile->FindDescendant("nameText")));
            }
            // One row of goods, and the board is as tall as that row, not a tall empty box beneath it.
            const Rect hold = player.RectOf("holdWell");
            const Rect row = player.RectOf("itemsParent");
            EXPECT_EQ(row.Intersection(hold), row);
            // The well may be at most 30 taller than the row, which leaves room for a border but
            // not for a second, empty row.
            EXPECT_LT(hold.height, row.height + 30) << hold.height << " for a row of " << row.height;
        }
        // The wheel's tile is found by its quantity, which no other tile in this hold shares.
        player.Tap(Target::Text("x12"));
        EXPECT_EQ(player.TextOf("object_info_panel/nameText"), "Wheel");
        player.Tap("object_info_panel/closeButton");
        player.Tap("inventory_panel/closeButton");
    }
}

/// Marlow's and Tobias's words, two lines of them, in either bubble, lay over the left of the Shop button.
void ExpectTheWordsClearOfEveryButton(Player& player, const std::vector<std::string>& panels) {
    auto& binding = player.Get<DataBindingService>();
    // The text is set once and stays for all sizes and both bubbles. Only the dialog type changes
    // inside the loop, and it decides which bubble shows the text.
    binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_TEXT_PATH,
                    std::string("Bring one what it asks for and it leaves a crate of thanks behind, and a bit more "
                                "besides."));
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(1920, 1080),
                                        std::pair(2400, 1080), std::pair(1280, 1024)}) {
        Screen::Resize(width, height);
        for (const auto& [type, bubble] : {std::pair(TutorialDialogType::InteractiveDialog, "interactiveDialog"),
                                           std::pair(TutorialDialogType::InformationDialog, "informationDialog")}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " + bubble);
            binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, type);
            // The bubble has to appear and be laid out for the new window before its rectangle
            // means anything.
            player.Wait(0.3);
            ASSERT_TRUE(player.Sees(bubble)) << player.Tree();
            const Rect words = player.RectOf(bubble);
            // An empty rectangle overlaps nothing, so without this check the comparison with the
            // buttons would pass for no reason.
            ASSERT_FALSE(words.IsEmpty());
            // One unit is taken off the far corner, so that words which end flush with the
            // window's edge still count as inside.
            EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(words.Min()) &&
                        Rect::FromMinMax({}, Screen::Size()).Contains(words.Max() - Vector2{1, 1}))
                << "the words leave the screen";
            // The buttons are gathered anew for each window and bubble, since their places change
            // with the size.
            for (const ShownButton& button : ShownButtons(panels)) {
                EXPECT_FALSE(words.Overlaps(button.rect)) << "the words lie over " << button.name;
            }
        }
    }
    // Hides both bubbles and restores the window, so that the next step, such as the tap that puts
    // to sea, starts from a clear screen.
    binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, TutorialDialogType::None);
    Screen::Resize(1920, 1080);
    player.Wait(0.3);
}

TEST(HudJourney, MarlowsWordsKeepClearOfTheHudsButtonsInAnyWindow) {
    Player player;
    ShowEveryButton(player);
    // As a lesson does: the words first, and then the panel that shows them.
    player.Get<DataBindingService>().AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH,
                                             TutorialDialogType::InformationDialog);
    // Opened once as a global panel. The second block, after the change to the sea, counts on it
    // still being there and does not open it again.
    player.Get<GUIService>().OpenPanelView(Constants::PANEL_VIEW_ID_TUTORIAL, /*isGlobal=*/true);
    {
        SCOPED_TRACE("on an island");
        ExpectTheWordsClearOfEveryButton(player, {"level_hud", "currency_hud", "pirate_level_hud"});
    }
    {
        SCOPED_TRACE("at sea");
        player.Tap("goto_zone");
        player.WaitFor("zone_hud/infoButton");
        ExpectTheWordsClearOfEveryButton(player, {"zone_hud", "mini_map", "currency_hud", "pirate_level_hud"});
    }
}

}  // namespace
}  // namespace brinehold
