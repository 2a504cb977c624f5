/*
 * Plays two online scenarios through games driven by Player: a duel that is left, taken up again
 * and won, and a chat message that passes from one captain to another. Requests go through Finish,
 * while changes that come about on their own are awaited with WaitUntil. Attack sets the duel up
 * for the checks after it, storing the match and opponent ids in the player's record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "online/chat/ChatMessageData.h"
#include "online/chat/ChatService.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Task.h"
#include "support/Duels.h"
#include "support/EventRecorder.h"
#include "support/Player.h"

namespace brinehold {
namespace {

Ref<RuntimePlayerData> Record(Player& player) {
    return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData();
}

/// What the enter screen does: pick the opponent, make the match, join it and remember it for a rejoin.
std::string Attack(Player& player, const std::string& opponentId) {
    PvpService& pvp = player.Get<PvpService>();
    PvpBattleService& match = player.Get<PvpBattleService>();
    Finish(player, pvp.SetCurrentOpponent(opponentId, {}, {}));
    std::string matchId;
    // The id arrives through the callback and is empty until then, so this request has to be
    // finished before JoinMatch can use matchId.
    Finish(player, match.CreateMatch(opponentId, "", [&matchId](std::string id) { matchId = std::move(id); }, {}));
    Finish(player, match.JoinMatch(matchId, {}, {}));
    Record(player)->pvpLastMatchId = matchId;
    Record(player)->pvpLastOpponentId = opponentId;
    return matchId;
}

TEST(PvpJourney, AMatchThatIsLeftIsJoinedAgainAndFinished) {
    Player player;
    ASSERT_TRUE(player.Get<PvpService>().currentProfileData) << "the start uploads the captain";
    const std::string matchId = Attack(player, "captain-saltbeard");
    player.WaitUntil("the server to count the player in battle",
                     [&player] { return player.Get<PvpService>().currentProfileData->inBattle; });
    // Attack has already set the opponent, so without this reset the wait after the absence would
    // pass at once and prove nothing about the rejoin.
    player.Get<PvpService>().currentOpponentProfileData = nullptr;

    player.Away(TimeSpan::FromMinutes(2));
    player.WaitUntil("the opponent to be back",
                     [&player] { return player.Get<PvpService>().currentOpponentProfileData != nullptr; });
    EXPECT_EQ(player.Get<PvpBattleService>().GetCurrentMatchId(), matchId);
    EXPECT_EQ(player.Get<PvpService>().currentOpponentProfileData->id, "captain-saltbeard");

    // The recorder has to exist before the match is ended, or the event could pass unheard and the
    // wait would run out.
    const EventRecorder<> ended({"pvp_match_ended"});
    // The player's own id is passed here, and the log is then expected to count the duel as won.
    player.Get<PvpBattleService>().TerminateMatch(player.Get<PvpService>().GetUserIdFromSession());
    player.WaitUntil("the server to book the end", [&ended] { return !ended.ids.empty(); });
    std::vector<Ref<PvpBattleLogEntryData>> log;
    Finish(player, player.Get<PvpService>().GetBattleLogs(
                       "", [&log](std::string, auto entries, int) { log = std::move(entries); }, {}));
    // Leaving and rejoining must still book a single duel. An assertion that stops the test also
    // keeps front() off an empty list.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log.front()->won);

    player.Restart();
    EXPECT_FALSE(player.Get<PvpService>().currentProfileData->inBattle);
    EXPECT_EQ(Record(player)->pvpLastMatchId, "");
}

TEST(PvpJourney, TwoCaptainsTalkInTheGlobalRoom) {
    Player anne;
    Player ben(anne);
    ben.WaitUntil("the room", [&ben] { return ben.Get<ChatService>().globalChannel.has_value(); });
    const EventRecorder<Ref<ChatMessageData>> heard({"global_chat_message_received"});
    anne.WaitUntil("the room", [&anne] { return anne.Get<ChatService>().globalChannel.has_value(); });
    const std::string id = Finish(anne, anne.Get<ChatService>().SendGlobalMessage("Ahoy, Ben"));
    EXPECT_FALSE(id.empty());

    const auto history = Finish(ben, ben.Get<ChatService>().GetGlobalChannelMessages(true));
    ASSERT_FALSE(history.empty());
    // The newest message stands last in the history, so Anne's id is compared with back().
    EXPECT_EQ(history.back()->messageId, id);
    EXPECT_EQ(history.back()->chatMessageContentData->message, "Ahoy, Ben");
    EXPECT_FALSE(history.back()->isLocalUser);
}

}  // namespace
}  // namespace brinehold
