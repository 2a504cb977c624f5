/*
 * Drives the PvP screens through a simulated player and a local backend: the enter panel, the
 * battle log, the list cards, the HUD and the league bar. The enter panel tests unlock PvP, open
 * the panel on the first rival and then make the match fail in different ways, comparing the token
 * count and the loading overlay before and after. The card tests create a component directly and
 * feed it data through Setup, followed by a step before the screen is read. Expected error reports
 * are taken by their text and counted. The last test needs no player, since it calls a static
 * function.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/base/constants/TemplateIds.h"
#include "backend/LocalBackend.h"
#include "backend/pvp/PvpLadder.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpBattleLogCardViewPresenter.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "online_ui/pvp/PvpLeagueCardViewPresenter.h"
#include "online_ui/pvp/PvpPlayerCardViewPresenter.h"
#include "support/Duels.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/pvp_enter_panel.h"

namespace brinehold {
namespace {

using backend::Response;

constexpr char CreateMatch[] = "/game/rpc/create_match";

// Reads the wallet anew on each call, so a count kept from before a tap can be compared with a
// later one.
int Tokens(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->battleTokensCurrency;
}

bool CloudIsUp(Player& player) {
    return player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD);
}

/// The enter panel against the first rival on offer, once the rival has been read.
void OpenEnterPanel(Player& player) {
    // front() needs at least one rival in the list, so callers unlock PvP before they come here.
    const std::string opponentId = player.Get<PvpService>().currentMatchmakingOpponents.front()->id;
    player.Get<GUIService>()
        .OpenPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)
        ->Setup(opponentId, "", "", /*canReroll=*/true);
    // Two waits are needed: the button can be there while the loading cloud still covers the
    // panel, and a tap should come only after the cloud is gone.
    player.WaitFor("pvp_enter_panel/battleButton");
    player.WaitUntil("the rival", [&] { return !CloudIsUp(player); });
}

TEST(PvpEnterPanelTest, TheClockOfTheNextTokenShowsOnlyWhileOneIsOnItsWay) {
    Player player;
    UnlockPvp(player);
    const Ref<RuntimeCurrencyData> wallet = player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    const int most = player.Get<DataProviderSystem>().GetGameConfig()->pvpMaxBattleTokens;
    // A full wallet has nothing to wait for and hides the clock. One token short, with 600 left on
    // the recharge, has to show it.
    for (const auto& [tokens, waitLeft, clock] : {std::tuple{most, 0.0f, false}, {most - 1, 600.0f, true}}) {
        // The wallet is changed before the panel opens, so the panel is set up from these values.
        wallet->battleTokensCurrency = tokens;
        wallet->battleTokensRechargeTimeLeft = waitLeft;
        OpenEnterPanel(player);
        EXPECT_EQ(player.Sees("pvp_enter_panel/timerContainer"), clock) << tokens << " tokens";
        // Closing and stepping once lets the next pass open the panel afresh instead of reading
        // what the last one left.
        player.Get<GUIService>().ClosePanelView(Constants::PANEL_PVP_ENTER_PANEL);
        player.Step();
    }
}

TEST(PvpEnterPanelTest, ARefusedMatchGivesTheTokensBackAndClearsTheScreen) {
    Player player;
    UnlockPvp(player);
    OpenEnterPanel(player);
    // Taken after the panel is open and before the tap, so finding the same count later means that
    // the cost was given back.
    const int tokens = Tokens(player);
    // The server refuses a rival who is at sea in a battle of their own.
    const std::string rivalId = player.Get<PvpService>().currentMatchmakingOpponents.front()->id;
    player.Backend().Run([&rivalId](backend::Backend& peers) {
        // The predicate stays in the ladder after the outer lambda has returned, so it holds its
        // own copy of the id and not the reference.
        peers.Get<backend::PvpLadder>().isBusy = [rivalId](const std::string& id) { return id == rivalId; };
        return 0;
    });
    // An upload that ends also closes the overlay, so none is sent: what clears the screen must be the refusal.
    player.Get<DataProviderSystem>().GetGameConfig()->cloudSaveEnabled = false;
    player.Tap("battleButton");
    player.WaitFor(Target::Text("That captain is at sea right now. Pick another rival, or try again later."));
    // Taking the report also asserts that the refusal was reported exactly once.
    EXPECT_EQ(player.reports.Take("Opponent is online"), 1);
    EXPECT_EQ(Tokens(player), tokens);
    EXPECT_FALSE(CloudIsUp(player));
    // The notice lies over the enter panel, so it is dismissed first to show that the battle
    // button is there again.
    player.Tap("information_panel/okButton");
    EXPECT_TRUE(player.Sees("battleButton"));
}

TEST(PvpEnterPanelTest, AMatchThatTheServerNeverAnswersIsPaidBackOnceWithoutTheOnlineNotice) {
    Player player;
    UnlockPvp(player);
    OpenEnterPanel(player);
    const int tokens = Tokens(player);
    // One call to create the match gets a 500 with a body that is no proper answer; times = 1
    // leaves later calls alone.
    player.Backend().Inject({.path = CreateMatch, .times = 1, .answer = Response::Text("broken", 500)});
    player.Tap("battleButton");
    // Waits for both signs of the end: the count back at its starting value and the overlay gone.
    player.WaitUntil("the refund", [&] { return Tokens(player) == tokens && !CloudIsUp(player); });
    EXPECT_EQ(player.reports.Take("[PvP] Create Match Failed."), 1);
    // Thirty more steps give a second refund time to arrive. It would push the count above the
    // starting value and fail the next check.
    player.Step(30);
    EXPECT_EQ(Tokens(player), tokens);
    // The information panel is what tells the player about a rival at sea, which would be the
    // wrong message for a server error.
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_INFORMATION));
}

TEST(PvpEnterPanelTest, APressWithoutTokensSpendsNothingAndLeavesTheButtonWorking) {
    Player player;
    UnlockPvp(player);
    OpenEnterPanel(player);
    // The tokens no longer cover the cost since the panel showed its button.
    const int tokens = Tokens(player);
    // The cost is raised after the panel was set up, so the press itself has to compare it with
    // the wallet. With 5 tokens, for example, the cost becomes 6.
    player.Get<DataProviderSystem>().GetGameConfig()->pvpBattleTokensCost = tokens + 1;
    player.Tap("battleButton");
    player.Step(5);
    EXPECT_EQ(Tokens(player), tokens);
    EXPECT_FALSE(CloudIsUp(player));
    EXPECT_TRUE(player.Get<GUIService>()
                    .GetPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)
                    ->GetNode()
                    .ActiveInHierarchy());
}

TEST(PvpPanelTest, AFailedBattleLogReadShowsTheEmptyLogAndClearsTheCloud) {
    Player player;
    UnlockPvp(player);
    // The answer is lost instead of being an error, so the panel has to end the wait by itself and
    // still take the cloud away.
    player.Backend().Inject({.path = "/game/rpc/get_battle_logs", .times = 1, .loseAnswer = true});
    player.Tap("open_pvp_panel");
    player.WaitUntil(
        "the read to end", [&] { return !CloudIsUp(player); }, 60);
    EXPECT_EQ(player.reports.Take("[PvP] GetBattleLogs Failed."), 1);
    EXPECT_TRUE(player.Sees("battleLogEmptyState"));
    // A failed read must not look like news in the log.
    EXPECT_FALSE(player.Sees("battleLogNotificationMark"));
}

TEST(PvpPanelTest, AnAnsweredReadWithNoBattlesShowsTheEmptyLog) {
    Player player;
    UnlockPvp(player);
    player.Tap("open_pvp_panel");
    player.WaitUntil(
        "the read to end", [&] { return !CloudIsUp(player); }, 60);
    // The log is filled by an answer here, and the result on screen must be the same empty state
    // as after a failed read, but without a report to take.
    player.Step(2);
    EXPECT_TRUE(player.Sees("battleLogEmptyState"));
}

TEST(PvpListCardsTest, ABattleLogCardShowsWhoRaidedWhomAndARevengeAtTheBattleCost) {
    Player player;
    const Ref<GameConfig> config = player.Get<DataProviderSystem>().GetGameConfig();
    // Sets the two prices apart, so the text on the revenge button shows which one was used. The
    // test expects the plain battle cost, not this one.
    config->pvpRevengeTokensCost = config->pvpBattleTokensCost + 2;
    const Handle<PvpBattleLogCardViewPresenter> card =
        GameUtils::CreateComponent(player.Get<DataProviderSystem>(), Constants::TEMPLATE_PVP_BATTLELOG_CARD_COMPONENT,
                                   player.Get<GUIService>().PanelLayer)
            ->GetScript<PvpBattleLogCardViewPresenter>();
    struct Case {
        bool won;
        bool initiated;
        int diff;
        bool canRevenge;
        bool revenged;
        const char* trophies;
        bool playerRaid;
        bool enemyRaid;
    };
    // In these rows a raid mark appears only for a win: the player's mark when the player
    // initiated the battle, the enemy's when not. The lost battle in the second row shows neither.
    const Case cases[] = {
        {true, false, 12, true, false, "+12", false, true},
        {false, false, -8, true, false, "-8", false, false},
        {true, true, 5, false, true, "+5", true, false},
    };
    for (const Case& test : cases) {
        auto entry = MakeRef<PvpBattleLogEntryData>();
        entry->won = test.won;
        entry->initiated = test.initiated;
        entry->trophyCountDiff = test.diff;
        entry->canRevenge = test.canRevenge;
        entry->revenged = test.revenged;
        entry->opponentName = "<b>Salty</b>";
        // The same card is set up again for each row, so Setup has to switch off marks and buttons
        // that the previous row switched on.
        card->Setup(entry);
        player.Step();
        EXPECT_EQ(player.TextOf("template_pvp_battlelog_card_component/trophyText"), test.trophies) << test.diff;
        EXPECT_EQ(player.Sees("template_pvp_battlelog_card_component/playerRaidMark"), test.playerRaid) << test.diff;
        EXPECT_EQ(player.Sees("template_pvp_battlelog_card_component/enemyRaidMark"), test.enemyRaid) << test.diff;
        // The button needs a revenge that is allowed and not yet taken; the mark checked below
        // needs the opposite of both.
        EXPECT_EQ(player.Sees("template_pvp_battlelog_card_component/revengeButton"), test.canRevenge && !test.revenged)
            << test.diff;
        EXPECT_EQ(player.Sees("template_pvp_battlelog_card_component/revengedMark"), !test.canRevenge && test.revenged)
            << test.diff;
        // The third row has no button, so its price is not read.
        if (player.Sees("template_pvp_battlelog_card_component/revengeButton")) {
            EXPECT_EQ(player.TextOf("template_pvp_battlelog_card_component/revengeCostText"),
                      std::to_string(config->pvpBattleTokensCost));
        }
        // What a captain named themselves is shown as written.
        EXPECT_EQ(player.TextOf("template_pvp_battlelog_card_component/attackerNameText"), "<b>Salty</b>");
    }
    // A rival who has not chosen a name yet is sent as "-".
    auto unnamed = MakeRef<PvpBattleLogEntryData>();
    unnamed->opponentName = "-";
    card->Setup(unnamed);
    player.Step();
    EXPECT_EQ(player.TextOf("template_pvp_battlelog_card_component/attackerNameText"), "Captain");
}

TEST(PvpListCardsTest, ANameCardRanksTheTrophiesThatItShows) {
    Player player;
    // With the looker at 0 trophies, a card that ranked the local captain would show no league, so
    // "Bronze III" below must come from the values given to the card.
    ASSERT_EQ(player.Get<PvpService>().currentProfileData->trophyCount, 0) << "the looker has no trophies";
    const Handle<PvpPlayerCardViewPresenter> card =
        GameUtils::CreateComponent(player.Get<DataProviderSystem>(), Constants::TEMPLATE_PVP_PLAYER_CARD_COMPONENT,
                                   player.Get<GUIService>().PanelLayer)
            ->GetScript<PvpPlayerCardViewPresenter>();
    card->Setup("Widow Pike", "8", 640, 120, /*isOnline=*/true);
    player.Step();
    EXPECT_EQ(player.TextOf("template_pvp_player_card_component/leagueText"), "Bronze III");
    EXPECT_TRUE(player.Sees("template_pvp_player_card_component/onlineContainer"));
    // A rival who has not chosen a name yet is sent as "-".
    card->Setup("-", "1", 10, 0, /*isOnline=*/false);
    player.Step();
    EXPECT_EQ(player.TextOf("template_pvp_player_card_component/playerNameText"), "Captain");
    EXPECT_EQ(player.TextOf("template_pvp_player_card_component/leagueText"), "");
    EXPECT_FALSE(player.Sees("template_pvp_player_card_component/onlineContainer"));
}

TEST(PvpListCardsTest, TurningANewPiecesCardOverMarksItSeenAndTheFrontCountsLevelsFromOne) {
    Player player;
    const Ref<RuntimeShipData> ship = player.Get<RuntimeShipDataService>().GetRuntimeShipData();
    // Both pieces share the same equipment id and differ only in their unique ids, 7 and 8.
    const auto piece = MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 7, 0, "");
    const auto twin = MakeRef<RuntimeShipEquipmentData>("weapon_0_rarity_0", 8, 0, "");
    // The list holds copies, with the twin first. Matching by pointer would find nothing, and
    // matching by equipment id or position would remove the twin, so only the unique id picks the
    // right entry.
    ship->NewEquipments = {MakeRef<RuntimeShipEquipmentData>(*twin), MakeRef<RuntimeShipEquipmentData>(*piece)};
    const Handle<PvpEquipmentCardViewPresenter> card =
        GameUtils::CreateComponent(player.Get<DataProviderSystem>(), Constants::TEMPLATE_PVP_EQUIPMENT_CARD_COMPONENT,
                                   player.Get<GUIService>().PanelLayer)
            ->GetScript<PvpEquipmentCardViewPresenter>();
    card->SetupFront(piece);
    player.Step();
    // The piece was built with 0, and the card shows it as level 1.
    EXPECT_EQ(player.TextOf("template_pvp_equipment_card_component/levelText"), "1");
    EXPECT_EQ(ship->NewEquipments.size(), 2u) << "the front alone does not count as seen";

    player.Tap("template_pvp_equipment_card_component/frontButton");
    // Guards the front() below, and shows that a single entry was removed.
    ASSERT_EQ(ship->NewEquipments.size(), 1u);
    EXPECT_EQ(ship->NewEquipments.front()->UniqueId, 8u) << "only the piece of this card is seen";
    EXPECT_TRUE(player.Sees("template_pvp_equipment_card_component/backFace"));
}

TEST(PvpHudTest, CaptainsWithoutANameAreCalledCaptainAndTheOthersByTheirName) {
    Player player;
    auto& pvp = player.Get<PvpService>();
    // The loop writes a name into this profile, so it has to exist first.
    pvp.currentOpponentProfileData = MakeRef<RuntimeProfileData>();
    // Profiles on the server carry "-" for a captain who has not chosen a name yet.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Captain"}, {"-", "Captain"}, {"Widow Pike", "Widow Pike"}};
    for (const auto& [name, shown] : cases) {
        player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->playerName = name;
        pvp.currentOpponentProfileData->playerName = name;
        // The HUD is opened again for each name without being closed, so opening it has to refresh
        // both texts.
        player.Get<GUIService>().OpenPanelView("pvp_hud");
        player.Step();
        EXPECT_EQ(player.TextOf("pvp_hud/playerNameText"), shown) << name;
        EXPECT_EQ(player.TextOf("pvp_hud/opponentNameText"), shown) << name;
    }
}

TEST(PvpLeagueCardTest, ADivisionFillsBetweenItsBoundsAndTheTopOneFromItsFirstTrophy) {
    PvpLeagueData division;
    division.MinTrophies = 100;
    division.MaxTrophies = 200;
    PvpLeagueData top;
    top.MinTrophies = 400;
    // A maximum of 0 marks the top division, which has no upper bound to fill towards.
    top.MaxTrophies = 0;
    // Between 100 and 200, 150 trophies give (150 - 100) / (200 - 100) = 0.5, while 99 and 201 are
    // held to 0 and 1. The top division jumps from 0 at 399 to 1 at 400; the plain formula would
    // divide by 0 - 400 there.
    const std::vector<std::tuple<const PvpLeagueData*, int, float>> cases = {
        {&division, 150, 0.5F}, {&division, 100, 0.0F}, {&division, 201, 1.0F}, {&division, 99, 0.0F},
        {&top, 400, 1.0F},      {&top, 399, 0.0F},      {&top, 9000, 1.0F},
    };
    for (const auto& [row, trophies, expected] : cases) {
        EXPECT_FLOAT_EQ(PvpLeagueCardViewPresenter::Achieved(*row, trophies), expected) << trophies;
    }
}

}  // namespace
}  // namespace brinehold
