/*
 * Checks the fleet and rival screens: the rules for founding a fleet, the invasion rewards, the
 * cards of crew and members, and the panels about a fleet or another captain. Plain rules are
 * called as static functions over tables of cases. The other tests open panels or build cards from
 * templates through a simulated player, fill them with Setup, and read texts, sprites and
 * rectangles from the node tree. Small helpers turn that tree into lists and counts, so that two
 * panels can be compared directly.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "management_ui/stats/RpsStatViewPresenter.h"
#include "management_ui/stats/StatViewPresenter.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetCreatePanelViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardViewPresenter.h"
#include "online_ui/fleet/FleetJoinPanelViewPresenter.h"
#include "online_ui/fleet/FleetMemberCardViewPresenter.h"
#include "online_ui/fleet/FleetPlayerInfoPanelViewPresenter.h"
#include "online_ui/pvp/PvpCrewCardViewPresenter.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "online_ui/pvp/PvpFigureheadCardViewPresenter.h"
#include "online_ui/pvp/PvpPlayerInfoPanelViewPresenter.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_disband_panel.h"
#include "ui/panel_ids/fleet_invasion_reward_info_panel.h"
#include "ui/panel_ids/fleet_join_panel.h"
#include "ui/panel_ids/fleet_player_info_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/pvp_player_info_panel.h"

namespace brinehold {
namespace {

TEST(FleetCreateValidationTest, TheFirstBrokenRuleIsTold) {
    // A config of its own keeps the limits fixed here, whatever the game's tables say.
    GameConfig config;
    config.fleetNameLength = {.min = 3, .max = 20};
    config.fleetDescriptionLength = {.min = 2, .max = 120};
    struct Case {
        std::string name;
        std::string description;
        bool hasEmblem;
        std::optional<std::string> error;
    };
    // Spaces do not count towards the length of a name: "A B" has three characters but two
    // letters, which is short of 3. Four spaces are therefore a short name, while only an empty
    // string is no name. A description of spaces alone is treated like an empty one. The last case
    // sits exactly on both minimums, 3 and 2, and passes.
    const std::vector<Case> cases = {
        {"", "We fish.", true, "Fleets/FleetCreateNoName"},
        {"    ", "We fish.", true, "Fleets/FleetCreateNameShort"},
        {"A B", "We fish.", true, "Fleets/FleetCreateNameShort"},
        {"Gulls", "   ", true, "Fleets/FleetCreateNoDescription"},
        {"Gulls", "", true, "Fleets/FleetCreateNoDescription"},
        {"Gulls", "We fish.", false, "Fleets/FleetCreateNoEmblem"},
        {"Gul", "ok", true, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FleetCreatePanelViewPresenter::ValidationError(test.name, test.description, test.hasEmblem, config),
                  test.error)
            << "\"" << test.name << "\" / \"" << test.description << "\"";
    }
}

// Six steps leave five gaps, each a fifth of the bar however far apart their thresholds are. At
// 0.35 the score is 35 per cent, halfway from silver at 25 to gold at 45, so the bar shows two
// fifths and half of the third: 0.4 + 0.1 = 0.5. Beyond the last threshold, as at 1.5, the bar
// stays at 1.
TEST(FleetRewardBarTest, EachStepFillsAFifthAndTheOneUnderWayInProportion) {
    const std::vector<std::pair<std::string, int>> steps = {{"bystander", 0}, {"wood", 10}, {"silver", 25},
                                                            {"gold", 45},     {"epic", 70}, {"legendary", 100}};
    const std::vector<std::pair<float, float>> cases = {{0, 0},        {0.05F, 0.1F}, {0.10F, 0.2F}, {0.35F, 0.5F},
                                                        {0.70F, 0.8F}, {1.0F, 1.0F},  {1.5F, 1.0F}};
    for (const auto& [normalised, value] : cases) {
        EXPECT_NEAR(FleetInvasionRewardViewPresenter::SliderValue(steps, normalised), value, 1e-5) << normalised;
    }
}

/// The pictures of what a reward card lists, in order.
std::vector<std::string> ListedLoot(const Node& card) {
    std::vector<std::string> icons;
    for (const Handle<QuestRewardViewPresenter>& item : card.GetScriptsInChildren<QuestRewardViewPresenter>()) {
        // The search can return rows that are hidden themselves or lie under a hidden parent, and
        // those are not part of what the player sees listed.
        if (item->GetNode().ActiveInHierarchy()) {
            const Ref<Sprite> icon = item->GetNode().FindDescendant("rewardImage")->GetScript<Image>()->GetSprite();
            // A row without a picture is kept as an empty name, so it still counts as a row and
            // shows up in the comparison.
            icons.push_back(icon ? icon->name : "");
        }
    }
    return icons;
}

TEST(FleetRewardCardTest, ACardShowsTheChestItWasGivenWhateverChestItsThresholdWins) {
    Player anne;
    DataProviderSystem& data = anne.Get<DataProviderSystem>();
    // Ten per cent wins the wooden chest; the card is given the legendary one all the same.
    const std::string legendary = "unlocked_chest_legendary_invasion_1";
    const Ref<GridObjectData> chest = data.GetGridObjectData(legendary);
    const Ref<GridObjectData> wooden = data.GetGridObjectData("unlocked_chest_wood_invasion_1");
    ASSERT_TRUE(chest && wooden);
    // If both chests had the same icon, the check of the sprite below could not tell which of them
    // the card had used.
    ASSERT_NE(chest->icon, wooden->icon);

    const Handle<FleetInvasionRewardListViewPresenter> list =
        anne.Get<GUIService>().OpenPanelView<FleetInvasionRewardListViewPresenter>(
            Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS);
    list->Setup();
    const std::vector<Handle<FleetInvasionRewardCardViewPresenter>> cards =
        list->GetNode().GetScriptsInChildren<FleetInvasionRewardCardViewPresenter>();
    ASSERT_FALSE(cards.empty());
    const Handle<FleetInvasionRewardCardViewPresenter> card = cards.front();
    // The chest and the threshold are made to disagree on purpose, so a card that looked its chest
    // up by the threshold would show the wooden one.
    card->Setup(legendary, 10);
    EXPECT_EQ(card->GetNode().FindDescendant("titleText")->GetScript<Text>()->GetText(),
              Localization::Translate("GridObjects/" + legendary));
    const Handle<Image> icon = card->GetNode().FindDescendant("chestIcon")->GetScript<Image>();
    EXPECT_EQ(icon->GetSprite(), anne.Get<SpriteAtlasService>().GetSprite(chest->icon));
    // Its coins and gems come first, then each thing that it may hold once, such as the finest wood.
    const std::vector<std::string> loot = ListedLoot(card->GetNode());
    EXPECT_THAT(loot, testing::IsSupersetOf({"ui_icon_sc", "ui_icon_hc", "wood_4", "weapon_trail_2_rarity_2"}));
    EXPECT_THAT(std::vector(loot.begin(), loot.begin() + 2), testing::ElementsAre("ui_icon_sc", "ui_icon_hc"));
    // A set drops repeated names, so equal sizes mean that no picture is listed twice.
    EXPECT_EQ(std::set(loot.begin(), loot.end()).size(), loot.size());

    // A pooled card given a chest that the tables lack keeps nothing of the chest it showed before.
    card->Setup("no_such_chest", 10);
    // The unknown chest has to be reported exactly once, while the card carries on and clears
    // itself.
    EXPECT_EQ(anne.reports.Take("no_such_chest"), 1);
    EXPECT_FALSE(icon->GetSprite());
    EXPECT_THAT(ListedLoot(card->GetNode()), testing::IsEmpty());
}

TEST(FleetRewardCardTest, TheFirstChestOfTheInvasionPrizesShowsWholeWithEveryRowOfWhatItMayHold) {
    Player anne;
    const Handle<FleetInvasionRewardListViewPresenter> list =
        anne.Get<GUIService>().OpenPanelView<FleetInvasionRewardListViewPresenter>(
            Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS);
    list->Setup();
    // The rows made by Setup need frames to be laid out, and the rectangles below mean something
    // only after that.
    anne.Step();
    anne.Step();
    // Both boxes are taken in world space, so the card and the scroll view can be compared
    // although they have different parents.
    const auto boxOf = [](const Node& node) { return node.GetScript<RectTransform>()->WorldRect(); };
    const Rect view = boxOf(*list->GetNode().FindDescendant("rewardScroll"));
    const std::vector<Handle<FleetInvasionRewardCardViewPresenter>> cards =
        list->GetNode().GetScriptsInChildren<FleetInvasionRewardCardViewPresenter>();
    ASSERT_FALSE(cards.empty());
    const Rect card = boxOf(cards.front()->GetNode());
    // The wooden chest holds three rows of things; not one of them is cut by the list's edge.
    ASSERT_GE(ListedLoot(cards.front()->GetNode()).size(), 11U);
    // The intersection equals the card only when the card lies wholly inside the view, as an edge
    // cut off on any side would make it smaller.
    EXPECT_EQ(card.Intersection(view), card);
}

/// The named texts of the panel's shown rows of type `Row`, row by row.
template <class Row>
std::vector<std::string> RowTexts(const Node& panel, const std::vector<std::string>& names) {
    // The texts follow the order of the rows and, within a row, that of the names: two rows with
    // names a and b give a1, b1, a2, b2. Each name must exist in every row and carry a text, since
    // the lookup is used without a check.
    std::vector<std::string> texts;
    for (const Handle<Row>& row : panel.GetScriptsInChildren<Row>()) {
        for (const std::string& name : names) {
            texts.push_back(row->GetNode().FindDescendant(name)->template GetScript<Text>()->GetText());
        }
    }
    return texts;
}

template <class Card>
std::size_t Shown(const Node& panel) {
    // Counts whatever the search returns and, unlike ListedLoot, adds no test of its own for
    // hidden nodes.
    return panel.GetScriptsInChildren<Card>().size();
}

TEST(PvpCrewCardTest, ARivalsPirateIsFramedInTheColourOfItsStarsAsOnTheDeck) {
    Player player;
    DataProviderSystem& data = player.Get<DataProviderSystem>();
    const Handle<PvpCrewCardViewPresenter> card =
        GameUtils::CreateComponent(data, Constants::TEMPLATE_PVP_CREW_CARD_COMPONENT,
                                   player.Get<GUIService>().PanelLayer)
            ->GetScript<PvpCrewCardViewPresenter>();
    const Handle<Image> frame = card->GetNode().FindDescendant("rarityFrame")->GetScript<Image>();
    // The ladder of the frames of guns: common, uncommon, rare.
    const std::map<std::string, Color> cases = {{"crew_member_harvester_r_1", Color::FromRgb(0xB8C0C8)},
                                                {"crew_member_gunner_2", Color::FromRgb(0x6CC644)},
                                                {"crew_member_navigator_3", Color::FromRgb(0x3FA0EE)}};
    for (const auto& [crewId, colour] : cases) {
        const auto member = MakeRef<RuntimePlayerCrewMemberData>();
        member->id = crewId;
        // One card is filled again for each pirate, so the frame has to take its colour anew each
        // time and cannot keep that of the pirate before.
        card->SetupFront(member);
        EXPECT_EQ(frame->color, colour) << crewId;
    }
}

// A pirate's level stands whole on a medal of its own at the card's corner, as a gun's does, over the frame whose inked
// line cut it.
TEST(PvpCrewCardTest, APiratesLevelStandsWholeOnAMedalInsideTheCard) {
    Player player;
    const Handle<PvpCrewCardViewPresenter> card =
        GameUtils::CreateComponent(player.Get<DataProviderSystem>(), Constants::TEMPLATE_PVP_CREW_CARD_COMPONENT,
                                   player.Get<GUIService>().PanelLayer)
            ->GetScript<PvpCrewCardViewPresenter>();
    const auto member = MakeRef<RuntimePlayerCrewMemberData>();
    member->id = "crew_member_gunner_2";
    member->fusionLevel = 12;
    card->SetupFront(member);
    player.Step();
    const Handle<Node> level = card->GetNode().FindDescendant("fusionLevelText");
    // The medal is found as the parent of the level's text. The text must therefore stay its
    // direct child for the checks below to look at the right node.
    const Handle<Node> medal(level->Parent());
    const Handle<Image> disc = medal->GetScript<Image>();
    ASSERT_TRUE(disc && disc->GetSprite()) << "the level stands on a medal";
    EXPECT_EQ(disc->GetSprite()->name, "kit_medal");
    // Allows one unit of overhang on each side, so that rounding in the layout does not fail the
    // test.
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.XMax() <= outer.XMax() + 1 &&
               inner.YMax() <= outer.YMax() + 1;
    };
    EXPECT_TRUE(within(player.RectOf(medal), player.RectOf(Handle<Node>(&card->GetNode()))));
    // The medal's label reaches a little above and below it, for the outline; across, it keeps inside.
    const Rect digits = player.RectOf(level);
    const Rect round = player.RectOf(medal);
    EXPECT_TRUE(digits.x >= round.x && digits.XMax() <= round.XMax() && round.Contains(digits.Center()));
    // Siblings are drawn in the order of their index, so the higher one comes out on top. The
    // comparison holds because the medal and the frame share a parent.
    EXPECT_GT(medal->SiblingIndex(), card->GetNode().FindDescendant("rarityFrame")->SiblingIndex())
        << "drawn over the frame";
}

TEST(FleetMemberCardTest, AShipmateWithoutANameIsCalledCaptain) {
    Player player;
    const Handle<FleetMemberCardViewPresenter> card =
        GameUtils::CreateComponent(player.Get<DataProviderSystem>(), Constants::TEMPLATE_FLEET_MEMBER_CARD_COMPONENT,
                                   player.Get<GUIService>().PanelLayer)
            ->GetScript<FleetMemberCardViewPresenter>();
    // The server keeps "-" for a captain who has not chosen a name yet.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"-", "Captain"}, {"", "Captain"}, {"Widow Pike", "Widow Pike"}}) {
        // All three names go through the same card. The last one shows that a real name replaces
        // the "Captain" left there by the cases before it.
        auto member = MakeRef<FleetMemberEntryData>();
        member->id = "shipmate";
        member->playerName = name;
        card->Setup(member, /*isLeader=*/false);
        player.Step();
        EXPECT_EQ(player.TextOf("template_fleet_member_card_component/playerNameText"), shown) << name;
    }
}

// The rival's panel serves as the reference: the same captain is shown there first, its figures
// are noted, and the fleet's panel must then show the same ones. The test ends by closing the
// panel and checking that it gave up its cards and rows.
TEST(FleetPlayerInfoPanelTest, AShipmatesShipIsFiguredAsForARivalButWithoutFigureheadOrNameCard) {
    Player anne;
    anne.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 5;
    PvpService& pvp = anne.Get<PvpService>();
    pvp.FetchOpponents({});
    anne.WaitUntil("the rivals", [&] { return !pvp.currentMatchmakingOpponents.empty(); });
    Ref<RuntimeProfileData> shipmate;
    for (const Ref<RuntimeProfileData>& rival : pvp.currentMatchmakingOpponents) {
        // The captain must have a figurehead, or finding no figurehead card later would prove
        // nothing. Guns and crew are needed for the same reason, so that their counts are not
        // compared at zero. If several captains fit, the last one is used.
        if (rival->shipFigurehead && !rival->equipments.empty() && !rival->crewMembers.empty()) {
            shipmate = rival;
        }
    }
    ASSERT_TRUE(shipmate) << "a computer captain with a figurehead, guns and crew";
    const std::vector<std::string> specialtyTexts = {"blastStateDamageValueText",  "blastStateResistValueText",
                                                     "impactStateDamageValueText", "impactStateResistValueText",
                                                     "pierceStateDamageValueText", "pierceStateResistValueText"};

    GUIService& gui = anne.Get<GUIService>();
    gui.OpenPanelView<PvpPlayerInfoPanelViewPresenter>(Constants::PANEL_PVP_PLAYER_INFO_PANEL)->Setup(shipmate);
    anne.Step();
    const Node& rivalPanel = gui.GetPanelView(Constants::PANEL_PVP_PLAYER_INFO_PANEL)->GetNode();
    // The texts are copied out while the rival's panel is still open, because closing a panel may
    // empty it, as the end of this test expects of the fleet's panel.
    const std::vector<std::string> figures = RowTexts<StatViewPresenter>(rivalPanel, {"boostValueText"});
    const std::vector<std::string> specialties = RowTexts<RpsStatViewPresenter>(rivalPanel, specialtyTexts);
    gui.ClosePanelView(Constants::PANEL_PVP_PLAYER_INFO_PANEL);

    const auto panel = gui.OpenPanelView<FleetPlayerInfoPanelViewPresenter>(Constants::PANEL_FLEET_PLAYER_INFO_PANEL);
    panel->Setup(shipmate);
    anne.WaitFor("fleet_player_info_panel/closeButton");
    const Node& node = panel->GetNode();
    EXPECT_EQ(Shown<PvpEquipmentCardViewPresenter>(node), shipmate->equipments.size());
    EXPECT_EQ(Shown<PvpFigureheadCardViewPresenter>(node), 0u);
    EXPECT_EQ(Shown<PvpCrewCardViewPresenter>(node), shipmate->crewMembers.size());
    EXPECT_FALSE(anne.Sees("fleet_player_info_panel/playerCard"));
    // The sizes are asserted before the lists are compared, as two empty lists would be equal too.
    // The 18 specialties are three rows of the six texts named above.
    ASSERT_EQ(figures.size(), 6u);
    EXPECT_EQ(RowTexts<StatViewPresenter>(node, {"boostValueText"}), figures);
    ASSERT_EQ(specialties.size(), 18u);
    EXPECT_EQ(RowTexts<RpsStatViewPresenter>(node, specialtyTexts), specialties);

    anne.Tap("fleet_player_info_panel/closeButton");
    EXPECT_FALSE(gui.IsPanelOpen(Constants::PANEL_FLEET_PLAYER_INFO_PANEL));
    // The panel's node is still read after closing. Cards left in it would turn up again beside
    // the next captain's when the panel is reused.
    EXPECT_EQ(Shown<PvpEquipmentCardViewPresenter>(node), 0u);
    EXPECT_EQ(Shown<StatViewPresenter>(node), 0u);
}

TEST(FleetJoinPanelTest, TheLastCaptainOrTheFounderIsAskedToDisbandAndAnyoneElseSimplyLeaves) {
    Player anne;
    FleetService& fleets = anne.Get<FleetService>();
    // The user id is empty until the session exists, and the table below copies it as the founder,
    // so it has to be there first.
    anne.WaitUntil("a session", [&] { return !fleets.GetUserIdFromSession().empty(); });
    const struct {
        int members;
        // Either condition is enough: a captain alone aboard disbands even a fleet that someone
        // else founded, and the founder disbands with five others aboard. Only with others aboard
        // and another founder does the button leave at once.
        std::string founder;
        bool disband;
    } cases[] = {{1, "someone_else", true}, {6, fleets.GetUserIdFromSession(), true}, {6, "someone_else", false}};
    GUIService& gui = anne.Get<GUIService>();
    for (const auto& test : cases) {
        const auto fleet = MakeRef<FleetData>();
        fleet->fleetId = "gulls";
        fleet->fleetName = "Gulls";
        fleet->memberCount = test.members;
        fleet->memberLimit = 10;
        fleet->fleetCreatorId = test.founder;
        fleet->avatarUrl = "ui_fleet_emblem_1";
        gui.OpenPanelView<FleetJoinPanelViewPresenter>(Constants::PANEL_ID_FLEET_JOIN_PANEL)
            ->Setup(fleet, /*isJoining=*/false);
        anne.Tap("fleet_join_panel/leaveButton");
        EXPECT_EQ(gui.IsPanelOpen(Constants::PANEL_ID_FLEET_DISBAND_PANEL), test.disband)
            << test.members << " aboard, founded by " << test.founder;
        // The request runs behind the loading cloud, so its refusal can be counted only after the
        // cloud has gone. Closing all panels then gives the next case an empty screen.
        anne.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
        gui.CloseAllPanels(false);
        // Anne is in no fleet, so the server refuses a leave: the refusal shows that one was asked for.
        EXPECT_EQ(anne.reports.Take("[Fleet] LeaveFleet Failed."), test.disband ? 0 : 1);
    }
}

TEST(PvpPlayerInfoPanelTest, OnlyTheLeaderLookingAtAShipmateMayKick) {
    Player anne;
    FleetService& fleets = anne.Get<FleetService>();
    anne.WaitUntil("a session", [&] { return !fleets.GetUserIdFromSession().empty(); });
    const std::string me = fleets.GetUserIdFromSession();
    // Each refusal breaks one condition: the shipmate sails in another fleet or in none, someone
    // else leads, or the player has no fleet. In that last case no fleet record is made, so the
    // leader named in the row goes unused.
    const struct {
        bool inFleet;
        std::string leader;
        std::string theirFleet;
        bool kick;
    } cases[] = {{true, me, "gulls", true},
                 {true, me, "terns", false},
                 {true, me, "", false},
                 {true, "someone_else", "gulls", false},
                 {false, me, "gulls", false}};
    GUIService& gui = anne.Get<GUIService>();
    for (const auto& test : cases) {
        // Cleared for every case, so that the fleet of the case before cannot let the player kick
        // in the one without a fleet.
        fleets.currentFleetData = nullptr;
        if (test.inFleet) {
            fleets.currentFleetData = MakeRef<FleetData>();
            fleets.currentFleetData->fleetId = "gulls";
            fleets.currentFleetData->leaderId = test.leader;
        }
        const auto shipmate = MakeRef<RuntimeProfileData>();
        shipmate->id = "shipmate";
        shipmate->fleetId = test.theirFleet;
        gui.OpenPanelView<PvpPlayerInfoPanelViewPresenter>(Constants::PANEL_PVP_PLAYER_INFO_PANEL)->Setup(shipmate);
        anne.Step();
        EXPECT_EQ(anne.Sees("pvp_player_info_panel/kickButton"), test.kick)
            << test.leader << " leads, and they sail with " << test.theirFleet;
        gui.ClosePanelView(Constants::PANEL_PVP_PLAYER_INFO_PANEL);
    }
}

TEST(PvpPlayerInfoPanelTest, TheCaptainsBoardIsAsLargeAsTheirGunsArmourAndCrew) {
    Player anne;
    anne.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 5;
    PvpService& pvp = anne.Get<PvpService>();
    pvp.FetchOpponents({});
    anne.WaitUntil("the rivals", [&] { return !pvp.currentMatchmakingOpponents.empty(); });
    Ref<RuntimeProfileData> rival;
    for (const Ref<RuntimeProfileData>& each : pvp.currentMatchmakingOpponents) {
        // Guns are needed because the first one is copied to make up every board below, and crew
        // because the lower margin is measured from their container.
        if (!each->equipments.empty() && !each->crewMembers.empty()) {
            rival = each;
        }
    }
    ASSERT_TRUE(rival) << "a computer captain with guns and crew";
    GUIService& gui = anne.Get<GUIService>();
    const auto boardFor = [&](std::size_t pieces) {
        // Works on a copy of the profile, so the rival still has its own guns when the next board
        // is built. The list is filled with the same gun as often as asked, and the figurehead is
        // taken away so that it adds no piece to that number.
        const auto captain = MakeRef<RuntimeProfileData>(*rival);
        captain->equipments.assign(pieces, rival->equipments.front());
        captain->shipFigurehead = nullptr;
        gui.OpenPanelView<PvpPlayerInfoPanelViewPresenter>(Constants::PANEL_PVP_PLAYER_INFO_PANEL)->Setup(captain);
        // Waits longer than a single step, so that the board has its final size before it is
        // measured.
        anne.Wait(1);
        const Rect board = anne.RectOf("pvp_player_info_panel/dialogFrame");
        // What it holds reaches down to the board's margin: no empty parchment below the crew (y runs upwards).
        EXPECT_LT(anne.RectOf("pvp_player_info_panel/crewContainer").y - board.y, 100) << pieces << " pieces";
        // Two opposite corners are enough to show that the whole board is on screen. The upper one
        // is moved in by 1, so a board that ends exactly at the screen's edge still passes.
        EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(board.Min()) &&
                    Rect::FromMinMax({}, Screen::Size()).Contains(board.Max() - Vector2{1, 1}))
            << pieces << " pieces";
        gui.ClosePanelView(Constants::PANEL_PVP_PLAYER_INFO_PANEL);
        return board;
    };
    const Rect one = boardFor(1);
    const Rect two = boardFor(2);
    const Rect five = boardFor(5);
    const Rect eight = boardFor(8);
    const Rect twelve = boardFor(12);
    // Not the board of 1640 that it was whatever it held.
    EXPECT_LT(one.width, 1400);
    // A few pieces leave the board at its least width, and a full row widens it; more scroll through that row.
    EXPECT_EQ(one.Size(), two.Size());
    EXPECT_GT(five.width, two.width + 300);
    // The whole size is compared and not just the width, so further pieces may not make the board
    // taller by starting a second row either.
    EXPECT_EQ(eight.Size(), five.Size());
    EXPECT_EQ(twelve.Size(), five.Size());
}

}  // namespace
}  // namespace brinehold
