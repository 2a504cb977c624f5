/*
 * Plays the online features the way captains meet them (naming, settings, moderation, cloud saves,
 * chat and duels) against a backend that the test itself can reach into. Each test builds its own
 * Player, acts through panels or services, waits for a condition, then checks panels, records or
 * the backend. A Player built from another one joins the same backend, which is how two captains
 * chat, duel or share an account. Time and GameServices take no player argument, so with two
 * players the order of turns and the calls to MakeCurrent matter.
 */
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "accounts/account/IOrvoAccountService.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "backend/LocalBackend.h"
#include "backend/accounts/ModerationPeer.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "online/chat/ChatMessageData.h"
#include "online/chat/ChatService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/moderation/ReportPanelViewPresenter.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "online_ui/pvp/PvpLoseViewPresenter.h"
#include "online_ui/pvp/PvpWinViewPresenter.h"
#include "platform/async/Task.h"
#include "platform/async/Time.h"
#include "support/CloudSaves.h"
#include "support/Duels.h"
#include "support/EventRecorder.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/naming_panel.h"
#include "ui/panel_ids/pvp_enter_panel.h"
#include "ui/panel_ids/pvp_lose_panel.h"
#include "ui/panel_ids/pvp_win_panel.h"
#include "ui/panel_ids/report_panel.h"

namespace brinehold {
namespace {

/// Where the looks of the screens are kept while they are worked on; nothing is written without it.
void Look(Player& player, const std::string& name) {
    // The callers pass different names, such as "naming" for naming.png in that folder, so the
    // pictures of one run do not land on the same file. A new call needs a name of its own.
    if (const char* folder = std::getenv("BRINEHOLD_SHOTS")) {
        player.Shot(std::string(folder) + "/" + name + ".png");
    }
}

// Asks the service on every call, so a check made after a wait reads the record that the service
// holds at that moment.
Ref<RuntimePlayerData> Record(Player& player) {
    return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData();
}

// Looks the panel up again on every call. That lets a wait poll it for a changed opponent without
// holding on to an old view.
Handle<PvpEnterViewPresenter> EnterPanel(Player& player) {
    return player.Get<GUIService>().GetPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL);
}

/// While the switch that it gives is on, the server refuses every read of the whole save; the smaller reads go through.
std::shared_ptr<std::atomic<bool>> FailDownloads(Player& player) {
    // The flag is shared between the caller and the handler left in the backend. The handler reads
    // it for each response, so a test can turn the failure off and on again without injecting a
    // second time.
    const auto failing = std::make_shared<std::atomic<bool>>(true);
    player.Backend().Inject(
        {.path = "/game/rpc/ST_GetCollection", .tamper = [failing](backend::Response& response) {
             constexpr std::string_view Answered = R"("errorCode":12000000,"status":"ok")";
             // Both conditions beside the flag must hold before the body is touched: it has to
             // carry the success header and mention crew_data, the mark of a whole save. Other
             // collection reads pass unchanged. If the server words its header differently,
             // nothing matches and the download succeeds, so the tests that wait for the error
             // time out.
             const std::size_t at = response.body.find(Answered);
             if (*failing && at != std::string::npos && response.body.find("crew_data") != std::string::npos) {
                 response.body.replace(at, Answered.size(), R"("errorCode":12000001,"status":"error")");
             }
         }});
    return failing;
}

// Needs a loaded wallet, since the pointer is not checked. The wait for a reload at the end of the
// two-saves test therefore reads the wallet itself and tests it first.
int Gold(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
}

/// From the failed download's notice to the choice between the two saves.
void OpenTheChoice(Player& player) {
    // The limit is raised to 60 here because the notice comes only once the download has been
    // given up.
    player.WaitUntil(
        "the failed download", [&] { return CloudPanelState(player) == "error"; }, 60);
    // Exactly one report is expected per failed download, so a test that goes through here twice
    // has to fail the download each time.
    EXPECT_EQ(player.reports.Take("Failed to download cloud save"), 1);
    // Cancelling the notice leads to a question about the cloud save, and cancelling that one too
    // leads to the choice. Confirming either would leave this path.
    player.Tap("statusCancelButton");
    EXPECT_EQ(player.TextOf("confirmationGameNameText"), "Cloud save");
    player.Tap("confirmationCancelButton");
    player.WaitFor("localChoiceButton");
}

/// What a rival does from their own enter panel: attack, and win.
void RaidAndWin(Player& rival, const std::string& targetId) {
    // The steps depend on each other: the opponent is set first, CreateMatch hands its id to the
    // callback, and JoinMatch needs that id. Finish sees each one through before the next begins,
    // so matchId is filled when it is read.
    PvpService& pvp = rival.Get<PvpService>();
    PvpBattleService& match = rival.Get<PvpBattleService>();
    Finish(rival, pvp.SetCurrentOpponent(targetId, {}, {}));
    std::string matchId;
    Finish(rival, match.CreateMatch(targetId, "", [&matchId](std::string id) { matchId = std::move(id); }, {}));
    Finish(rival, match.JoinMatch(matchId, {}, {}));
    // The recorder has to exist before the match is terminated, or the end event could fire with
    // nobody listening and the wait below would run out.
    const EventRecorder<> ended({Constants::EVENT_PVP_MATCH_ENDED});
    // The id passed is the rival's own, taken from their session, which is what makes them the
    // winner.
    match.TerminateMatch(pvp.GetUserIdFromSession());
    rival.WaitUntil("the server to book the end", [&ended] { return !ended.ids.empty(); });
}

// Two names are refused and a third is accepted. After each refusal the old text is still in the
// field and has to be deleted before the next name is typed.
TEST(OnlineJourney, ACaptainNamesTheirPirateOnceTheServerAcceptsTheName) {
    Player player;
    // As the tutorial's flow opens it.
    player.Get<GUIService>().OpenPanelView(Constants::PANEL_NAMING_PANEL);
    player.Tap("nameInput");
    player.Type("   ");
    player.Tap("naming_panel/confirmButton");
    player.WaitFor(Target::Text("That name won't do. Pick another."));
    player.Tap("information_panel/okButton");
    player.Tap("nameInput");
    // A tap may put the caret anywhere in the text, so End moves it behind the last character. The
    // three backspaces then remove the three spaces typed above.
    player.Press(Key::End);
    player.Press(Key::Backspace);
    player.Press(Key::Backspace);
    player.Press(Key::Backspace);
    player.Type("Bloody Bess");
    player.Tap("naming_panel/confirmButton");
    player.WaitFor(Target::Text("That name won't do. Pick another."));
    // A refused name must not reach the record, not even for the time the notice is open.
    EXPECT_NE(Record(player)->playerName, "Bloody Bess");
    player.Tap("information_panel/okButton");
    player.Tap("nameInput");
    player.Press(Key::End);
    // "Bloody Bess" has 11 characters with its space, so 11 backspaces empty the field. Change the
    // count together with the name.
    for (int letter = 0; letter < 11; ++letter) {
        player.Press(Key::Backspace);
    }
    // The two spaces in the middle are deliberate input: the checks below expect them to be stored
    // and shown as typed, neither trimmed nor merged.
    player.Type("Salty  Bess");
    Look(player, "naming");
    player.Tap("naming_panel/confirmButton");
    player.WaitUntilGone("naming_panel/confirmButton");
    EXPECT_EQ(Record(player)->playerName, "Salty  Bess");
    EXPECT_EQ(player.TextOf("pirateNameText"), "Salty  Bess");
}

// The button on show names the present state: soundOnButton means that the sound is on, and
// tapping it brings up soundOffButton. The restart proves that the setting was stored and not just
// held in memory.
TEST(OnlineJourney, ACaptainTurnsTheSoundOffAndItStaysOffOverARestart) {
    Player player;
    player.Tap("settingsButton");
    player.WaitFor("settings_panel/soundOnButton");
    EXPECT_TRUE(player.Sees("musicOnButton"));
    EXPECT_TRUE(player.Sees("vibrationOffButton"));
    EXPECT_FALSE(player.Sees("restorePurchasesButton"));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the id open.
    EXPECT_EQ(player.TextOf("mistraelIdText").rfind("MXG:", 0), 0u);
    Look(player, "settings");
    player.Tap("soundOnButton");
    EXPECT_TRUE(player.Sees("soundOffButton"));
    // The default passed here is true, so a missing entry would fail the check. A result of false
    // shows that the tap really wrote the setting.
    EXPECT_FALSE(player.Get<DatabaseService>().Get<bool>(Constants::DB_KEY_SOUND_SETTING, true));
    player.Tap("settings_panel/closeButton");

    player.Restart();
    player.Tap("settingsButton");
    player.WaitFor("settings_panel/soundOffButton");
    // The music was not touched, so it must still be on. This catches a restart that mixes up the
    // two settings.
    EXPECT_TRUE(player.Sees("musicOnButton"));
}

/// What the moderators do to the captain on their side of the harbour.
void Impose(Player& player, const std::string& state, std::optional<std::int64_t> expiresAt = {}) {
    // The account id comes from GameServices, not from the player argument, so that player must be
    // the current one when this is called. Otherwise the measure would hit another captain's
    // account.
    const std::string accountId = GameServices::OrvoAccountService()->GetGameAccountId();
    player.Backend().Run([&](backend::Backend& peers) {
        return peers.Get<backend::ModerationPeer>().Impose(accountId, state, "rude", expiresAt);
    });
}

// Ben writes a rude message and Anne reports it twice, then the moderators mute and later ban Anne
// herself. The first half checks the count kept by the backend, the second half the panel that
// tells a captain about the measure.
TEST(OnlineJourney, ACaptainReportsARudeMessageAndIsLaterMutedAndBanned) {
    Player anne;
    Player ben(anne);
    // Both captains must be in the room before anything is sent, because sending and reading go
    // through the global channel.
    ben.WaitUntil("the room", [&ben] { return ben.Get<ChatService>().globalChannel.has_value(); });
    anne.WaitUntil("the room", [&anne] { return anne.Get<ChatService>().globalChannel.has_value(); });
    Finish(ben, ben.Get<ChatService>().SendGlobalMessage("Your ship is a bathtub"));
    const auto heard = Finish(anne, anne.Get<ChatService>().GetGlobalChannelMessages(true));
    // Stops the test here if nothing was heard, since taking the last element of an empty list is
    // undefined. Ben's message is the latest one, so it is at the back.
    ASSERT_FALSE(heard.empty());
    const Ref<ChatMessageData> rude = heard.back();

    // As the chat's report button does.
    const auto report = [&] {
        anne.Get<GUIService>().OpenPanelView<ReportPanelViewPresenter>(Constants::PANEL_REPORT)->SetData(rude);
        anne.Tap("report_panel/confirmButton");
        anne.WaitFor(Target::Text("Thank you, captain. The harbour watch will look into it."));
        anne.Tap("notification_panel/confirmationButton");
    };
    report();
    const std::string benId = rude->chatMessageContentData->orvoId;
    // The thanks appear on Anne's screen, but only the backend's count shows that the report
    // arrived. The wait also makes sure that the second report below is sent after the first was
    // booked.
    anne.WaitUntil("the report to arrive", [&] {
        return anne.Backend().Run([&](backend::Backend& peers) {
            return peers.Get<backend::ModerationPeer>().ReportsAgainst(benId);
        }) == 1;
    });
    // The second report gets the same thanks on screen, yet the count must stay at 1. There is no
    // change to wait for, so the game is stepped on for a while to give a wrongly accepted report
    // time to show up.
    report();
    anne.Step(30);
    EXPECT_EQ(anne.Backend().Run(
                  [&](backend::Backend& peers) { return peers.Get<backend::ModerationPeer>().ReportsAgainst(benId); }),
              1)
        << "one report a day";

    // Makes Anne current before the clock is read and before Impose looks up the account, as both
    // work without naming a player.
    anne.MakeCurrent();
    // This is the present time in seconds, whatever the hour; adding 3600 makes the mute end one
    // hour from now.
    const std::int64_t noon = Time::UtcNow().ToUnixSeconds();
    Impose(anne, "MUTED", noon + 3600);
    anne.Get<CustomerSupportService>().RequestUserState("", /*openPanel=*/true);
    anne.WaitFor("ban_panel/muteAndBanState");
    EXPECT_EQ(anne.TextOf("ban_panel/muteAndBanReasonText"),
              anne.Get<CustomerSupportService>().GetPlayerStateData().reason);
    EXPECT_EQ(anne.TextOf("ban_panel/titleText"), "Your voice is stilled");
    Look(anne, "muted");
    anne.Tap("ban_panel/muteAndBanConfirmButton");
    anne.WaitUntilGone("ban_panel/muteAndBanState");

    // A ban writes its own reason and time over what the mute left.
    Impose(anne, "BANNED_PERMANENTLY");
    anne.Get<CustomerSupportService>().RequestUserState("", /*openPanel=*/true);
    // The panel alone is not enough to wait for: its time text must also have moved on from the
    // mute's to the ban's. Sees comes first, so the text is read only while the panel is shown.
    anne.WaitUntil("the ban", [&] {
        return anne.Sees("ban_panel/muteAndBanState") && anne.TextOf("ban_panel/timeText") == "Until further notice";
    });
    EXPECT_EQ(anne.TextOf("ban_panel/titleText"), "Banished from port");
}

TEST(OnlineJourney, ACaptainLinksASocialAccountFromTheCloudSettings) {
    Player player;
    player.Tap("settingsButton");
    player.Tap("settings_panel/cloudConnectButton");
    player.WaitFor("cloud_settings_panel/connectionsContainer/template_connection_service_component");
    Look(player, "cloud_settings");
    player.Tap(Target::Text("Connect"));
    player.Tap("standInName");
    player.Type("Anne Bonny");
    player.Tap(Target::Text("Log in"));
    player.WaitUntil(
        "the link", [&] { return player.Sees("connectedState"); }, 60);
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD));
    Look(player, "cloud_linked");
}

// Follows the gold through both directions of the choice. The cloud holds 777 from the phone, then
// 5 once the tablet keeps its own save, then 777 again from the phone, and at last the tablet
// takes those 777 over its 5.
TEST(OnlineJourney, ACaptainWithTwoSavesKeepsTheDevicesAndLaterTakesTheClouds) {
    Player phone;
    phone.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 777;
    const Ref<RuntimeProgressionData> voyage = phone.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    // More time played and a higher level make the phone's save the longer game, and the level is
    // what tells the two saves apart on the choice screen: 3 for the cloud, 0 for the fresh
    // tablet.
    voyage->totalPlayedTime += 500;
    voyage->pirateLevel = 3;
    // Flushing pushes the changes out of the local store, but the upload is finished only when the
    // cloud shows 777. The tablet must not join the account before that.
    phone.Get<DatabaseService>().Flush(true);
    phone.WaitUntil("the phone's upload", [&] { return CloudHasGold(phone, 777); });

    // The tablet has a game of its own; the longer one in the cloud is offered, but it cannot be fetched.
    Player tablet(phone);
    tablet.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 5;
    // The failure has to be in place before the tablet takes over the account, as that step starts
    // the download which is meant to fail.
    const auto failing = FailDownloads(tablet);
    UseAccountOf(phone, tablet);
    OpenTheChoice(tablet);
    *failing = false;
    EXPECT_EQ(tablet.TextOf("localPiratePowerText"), "Captain level: 0");
    EXPECT_EQ(tablet.TextOf("cloudPiratePowerText"), "Captain level: 3");
    Look(tablet, "cloud_save_choice");
    tablet.Tap("localChoiceButton");
    EXPECT_EQ(tablet.TextOf("confirmationGameNameText"), "This device");
    tablet.Tap("confirmationConfirmButton");
    // Waits for the cloud to hold 5 and then for the panel's news, so that the phone really meets
    // a changed save in the next part.
    tablet.WaitUntil("the tablet's upload", [&] { return CloudHasGold(tablet, 5); });
    tablet.WaitUntil("the news", [&] { return CloudPanelState(tablet) == "local_loaded"; });
    tablet.Tap("statusConfirmButton");
    EXPECT_EQ(Gold(tablet), 5);

    // The phone takes the save back with its longer game; the tablet now prefers the cloud's.
    phone.WaitUntil("the phone's conflict", [&] { return CloudPanelState(phone) == "device_conflict"; });
    phone.Tap("conflictConfirmButton");
    phone.WaitUntil("the phone's upload", [&] { return CloudHasGold(phone, 777); });
    tablet.WaitUntil("the tablet's conflict", [&] { return CloudPanelState(tablet) == "device_conflict"; });
    *failing = true;
    // The flag went back on just before this tap, because confirming the conflict makes the tablet
    // fetch the save again. It goes off once the choice is open, so that taking the cloud's save
    // can succeed.
    tablet.Tap("conflictConfirmButton");
    OpenTheChoice(tablet);
    *failing = false;
    tablet.Tap("cloudChoiceButton");
    tablet.Tap("confirmationConfirmButton");
    tablet.WaitUntil(
        "the cloud's game", [&] { return CloudPanelState(tablet) == "cloud_loaded"; }, 60);
    tablet.Tap("statusConfirmButton");
    tablet.WaitUntil(
        "the reload",
        [&] {
            // The wallet is fetched anew at every poll and may be null while the game reloads.
            // HasStarted is needed as well, since the gold could be right before the start is
            // complete.
            const Ref<RuntimeCurrencyData> wallet = tablet.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
            return wallet && wallet->softCurrency == 777 && tablet.HasStarted();
        },
        60);
}

// One message travels each way, Ben's by the service and Anne's by the panel, and then Anne blocks
// Ben from his own message.
TEST(OnlineJourney, TwoCaptainsTalkInTheRoomAndOneBlocksTheOther) {
    Player anne;
    Player ben(anne);
    ben.WaitUntil("the room", [&ben] { return ben.Get<ChatService>().globalChannel.has_value(); });
    anne.WaitUntil("the room", [&anne] { return anne.Get<ChatService>().globalChannel.has_value(); });
    anne.RunCommand("ui_enable_pvp_hud");
    anne.Tap("open_pvp_panel");
    anne.Tap("globalChatTabButton");
    anne.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    EXPECT_FALSE(anne.Sees("bottomContainer"));

    Finish(ben, ben.Get<ChatService>().SendGlobalMessage("Ahoy, <b>Anne</b>"));
    // The tags must appear as plain characters. If the chat treated them as markup, the visible
    // text would differ and this wait would fail.
    anne.WaitFor(Target::Text("Ahoy, <b>Anne</b>"));
    anne.Tap("messageInput");
    anne.Type("Ahoy, Ben");
    anne.Tap("sendButton");
    ben.WaitUntil("Anne's answer", [&] {
        // Each poll fetches the channel again, so Ben's view catches up with Anne's answer. The
        // list may be empty, so that is ruled out before the last message is read.
        const auto heard = Finish(ben, ben.Get<ChatService>().GetGlobalChannelMessages(true));
        return !heard.empty() && heard.back()->chatMessageContentData->message == "Ahoy, Ben";
    });
    // The wait above drove Ben, so the turn goes back to Anne before her screen is used.
    anne.MakeCurrent();
    anne.WaitFor(Target::Text("Ahoy, Ben"));
    Look(anne, "global_chat");

    anne.Tap(Target::Text("Ahoy, <b>Anne</b>"));
    anne.Tap("template_chat_message_component/blockButton");
    anne.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    EXPECT_EQ(Record(anne)->chatBlockedUsers.size(), 1u);
}

TEST(OnlineJourney, ACaptainLooksOverTheirRivalsAndPicksAnother) {
    Player player;
    UnlockPvp(player);
    // Pays for the reroll further down, whose price is taken from the balance.
    player.Get<RuntimeCurrencyDataService>().GainSC(5000);
    player.Tap("open_pvp_panel");
    player.WaitFor("pvp_panel/quickBattleButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    Look(player, "pvp_panel");
    player.Tap("leagueTabButton");
    player.WaitFor(Target::Text("Bronze League"));
    Look(player, "pvp_leagues");
    player.Tap("leaderboardTabButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    EXPECT_TRUE(player.Sees("leaderboardCardsContainer"));
    Look(player, "pvp_leaderboard");

    player.Tap("battleLogTabButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    player.Tap("pvp_panel/quickBattleButton");
    player.WaitFor("pvp_enter_panel/battleButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    Look(player, "pvp_enter");
    // The opponent, the gold and the price are noted before the reroll, since the tap changes the
    // first two and may change the third. With 5000 gold and a price of 100, for example, 4900
    // would have to be left.
    const std::string first = EnterPanel(player)->OpponentId();
    const int gold = player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
    const int cost = player.Get<PvpService>().GetRerollCost();
    player.Tap("rerollButton");
    player.WaitUntil("another rival", [&] { return EnterPanel(player)->OpponentId() != first; });
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    EXPECT_EQ(player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency, gold - cost);

    player.Tap("opponentInfoButton");
    player.WaitFor("pvp_player_info_panel/closeButton");
    Look(player, "pvp_player_info");
    player.Tap("pvp_player_info_panel/closeButton");
    player.WaitUntilGone("pvp_player_info_panel/closeButton");
}

// The rival's raid happens while the player is away and shows up in their battle log on return.
// The revenge must be aimed at that rival, carry a revenge id and offer no reroll.
TEST(OnlineJourney, ACaptainTakesRevengeOnTheRivalWhoSankThem) {
    Player player;
    UnlockPvp(player);
    // Taken while the player is still running, because the raid needs the id after they have quit.
    const std::string playerId = player.Get<PvpService>().GetUserIdFromSession();
    Player rival(player);
    UnlockPvp(rival);
    // Only a captain who is not at sea may be raided.
    player.Quit();
    RaidAndWin(rival, playerId);
    player.Start();
    player.WaitUntilStarted();
    UnlockPvp(player);
    player.Tap("open_pvp_panel");
    player.WaitFor("battleLogCardsContainer/template_pvp_battlelog_card_component/revengeButton");
    Look(player, "pvp_battle_log");
    player.Tap("battleLogCardsContainer/template_pvp_battlelog_card_component/revengeButton");
    player.WaitFor("pvp_enter_panel/battleButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    EXPECT_EQ(EnterPanel(player)->OpponentId(), rival.Get<PvpService>().GetUserIdFromSession());
    EXPECT_FALSE(EnterPanel(player)->RevengeId().empty());
    EXPECT_FALSE(player.Sees("rerollButton"));

    // The line to the other captains goes slack while their details are fetched: the countdown offers a retry.
    player.Tap("pvp_enter_panel/closeButton");
    // Just one answer is lost, so the first request hangs until the retry is offered and the
    // second one gets through.
    player.Backend().Inject({.path = "/game/rpc/get_profiles", .times = 1, .loseAnswer = true});
    player.Tap("battleLogCardsContainer/template_pvp_battlelog_card_component/infoButton");
    player.WaitFor("reconnect_panel/retryButton", 60);
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD));
    player.Tap("reconnect_panel/retryButton");
    player.WaitFor("pvp_player_info_panel/closeButton");
    // The count is not compared here, unlike in OpenTheChoice, so the test does not insist on this
    // report.
    player.reports.Take("[PvP] GetProfile Failed.");
}

// Going from 40 trophies to 60 crosses a league border, so the rank-up overlay comes first, then
// the trophies and the chest. Claiming the chest must send the captain to the camp and close the
// panel.
TEST(OnlineJourney, AWinThatFillsTheChestRanksTheCaptainUpAndSendsThemHome) {
    Player player;
    UnlockPvp(player);
    DataProviderSystem& data = player.Get<DataProviderSystem>();
    const Ref<RuntimePlayerData> record = Record(player);
    const int ticks = data.GetGameConfig()->pvpRewardMaxTicks;
    // As the referee leaves it after the win that filled the chest: 60 trophies, 20 of them from this battle.
    record->pvpTrophieCount = 60;
    record->pvpWinsCount = 0;
    // The league is looked up for the 60 trophies after the win, matching the record. Passing the
    // maximum as the tick count makes the chest full.
    player.Get<GUIService>()
        .OpenPanelView<PvpWinViewPresenter>(Constants::PANEL_PVP_WIN_PANEL)
        ->Setup(data.GetLeagueDataForTrophyCount(60), ticks, 20);
    player.WaitFor("pvp_rank_up_overlay/newRankTitle");
    EXPECT_EQ(player.TextOf("pvp_rank_up_overlay/newRankTitle"), "Bronze IV");
    EXPECT_EQ(player.TextOf("pvp_rank_up_overlay/currentRankTitle"), "Bronze V");
    Look(player, "pvp_rank_up");
    // The overlay has to leave before the results beneath it are checked and tapped.
    player.WaitUntilGone("pvp_rank_up_overlay/newRankTitle");
    EXPECT_EQ(player.TextOf("trophiesWonText"), "+20");
    player.WaitUntil("the full bar",
                     [&] { return player.TextOf("pvp_win_panel/chestProgressText") == fmt::format("{0}/{0}", ticks); });
    player.Tap("pvp_win_panel/confirmButton");
    player.WaitFor("chestRewardClaimButton");
    Look(player, "pvp_win");
    player.Tap("chestRewardClaimButton");
    player.WaitUntil("the voyage home", [&] { return record->currentLevelId == Constants::CAMP_LEVEL_ID; });
    EXPECT_FALSE(player.Get<GUIService>().IsPanelOpen(Constants::PANEL_PVP_WIN_PANEL));
}

// On this overlay, as on the rank-up one, currentRankTitle is the league being left. Setup takes
// the loss as a positive 10 and the panel adds the minus sign.
TEST(OnlineJourney, ALossThatDropsALeagueSaysSo) {
    Player player;
    Record(player)->pvpTrophieCount = 45;
    player.Get<GUIService>().OpenPanelView<PvpLoseViewPresenter>(Constants::PANEL_PVP_LOSE_PANEL)->Setup(10);
    player.WaitFor("pvp_rank_down_overlay/newRankTitle");
    EXPECT_EQ(player.TextOf("pvp_rank_down_overlay/currentRankTitle"), "Bronze IV");
    EXPECT_EQ(player.TextOf("trophiesLostText"), "-10");
    Look(player, "pvp_lose");
}

}  // namespace
}  // namespace brinehold
