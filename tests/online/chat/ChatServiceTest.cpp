/*
 * Runs the chat service against test peers and checks what reaches its event listeners, its kept
 * message list and its fetched history. The fixture binds the services, fills the config and the
 * player's records and signs in; a test then calls Initialize and steps the loop until the channel
 * it needs has been joined. Other captains write through a socket of their own, or a notice is
 * posted straight into the backend, so their messages arrive by the live path. Event recorders are
 * made before the action they listen for, since they note events from then on.
 */
#include "online/chat/ChatService.h"

#include "backend/chat/ChatPeer.h"
#include "online/chat/ChatMessageData.h"
#include "online/pvp/PvpService.h"
#include "platform/inject/Container.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerClient.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/tasks/CancellationTokenService.h"
#include "support/EventRecorder.h"
#include "support/OnlineTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

/// Another captain, on a connection of their own.
struct Rival {
    Ref<GameServerSession> session;
    Ref<GameServerSocket> socket;
    std::string room;
};

class ChatServiceTest : public OnlineTest {
protected:
    ChatServiceTest() {
        Slot<Container>().BindSingle<PvpService>();
        Slot<Container>().BindSingle<ChatService>();
        config->globalChatChannelId = "global";
        config->chatMaxAmountMessages = 50;
        player->playerName = "Anne";
        progression->pirateLevel = 7;
        userId = SignIn();
        // This rule stands in for a roster: it counts every user as a member of fleet-1 and of no
        // other group, so a test can use the fleet's channel without founding a fleet.
        peers.Run([](backend::Backend& backend) {
            backend.Get<backend::ChatPeer>().isGroupMember = [](const std::string&, const std::string& group) {
                return group == "fleet-1";
            };
            return 0;
        });
    }

    // Runs while the base fixture still stands, since a derived destructor's body comes before the
    // base's; the service can still reach what the base owns.
    ~ChatServiceTest() override { chat->TearDown(); }

    Rival Ben() {
        const Ref<GameServerClient> client = NewClient();
        Rival ben{.session = Await(client->Authenticate(IdentityKind::Custom, "bens-token"))};
        Await(client->Rpc(ben.session, "set_profile", R"({"playerName": "Ben"})"));
        ben.socket = client->CreateSocket();
        Await(ben.socket->Connect(ben.session, true, 10, "en"));
        ben.room = Await(ben.socket->JoinChat("global", ChannelKind::Room, true, false)).id;
        return ben;
    }

    static std::string Content(const std::string& orvoId, const std::string& text) {
        return ToJson(ChatMessageContentData{.orvoId = orvoId, .playerName = "Ben", .message = text});
    }

    void JoinGlobal() {
        chat->Initialize();
        StepUntil([this] { return chat->globalChannel.has_value(); });
    }

    static std::vector<std::string> Texts(const ChatService::Messages& messages) {
        std::vector<std::string> texts;
        for (const auto& message : messages) {
            texts.push_back(message->chatMessageContentData->message);
        }
        return texts;
    }

    Injected<ChatService> chat;
    std::string userId;
};

TEST_F(ChatServiceTest, TheGlobalRoomHearsOthersMasksTheBlockedAndSkipsWhatCannotBeRead) {
    const EventRecorder<> connected({"global_chat_channel_connected"});
    JoinGlobal();
    EXPECT_EQ(connected.ids.size(), 1u);
    EXPECT_FALSE(chat->fleetChannel) << "the player is in no fleet";
    const EventRecorder<Ref<ChatMessageData>> heard({"global_chat_message_received"});
    Rival ben = Ben();
    player->chatBlockedUsers.insert("bens-orvo-id");
    Await(ben.socket->WriteChatMessage(ben.room, Content("", "Ahoy")));
    // Sits between two readable messages: once the third write has been heard, the list shows that
    // this one was passed over and did not stop the reading.
    Await(ben.socket->WriteChatMessage(ben.room, "not a message"));
    Await(ben.socket->WriteChatMessage(ben.room, Content("bens-orvo-id", "Rude words")));
    StepUntil([&heard] { return heard.values.size() == 2; });
    EXPECT_EQ(heard.values.at(0)->chatMessageContentData->message, "Ahoy");
    EXPECT_EQ(heard.values.at(1)->chatMessageContentData->message, "[Blocked]");
    EXPECT_THAT(Texts(*chat->globalChatMessages), ElementsAre("Ahoy", "[Blocked]"));

    // The history has its own text for a blocked captain, so the same message reads "[Blocked]"
    // live and "You blocked this captain." here; the unreadable one is left out of both.
    const ChatService::Messages history = Await(chat->GetGlobalChannelMessages(true));
    EXPECT_THAT(Texts(history), ElementsAre("Ahoy", "You blocked this captain."));
    EXPECT_FALSE(ShowsDisconnect());
    EXPECT_EQ(Await(chat->GetGlobalChannelMessages(false)), history) << "kept, not fetched again";
}

TEST_F(ChatServiceTest, APlayersMessageCarriesTheCaptainAndComesBackAsTheirOwn) {
    JoinGlobal();
    const EventRecorder<Ref<ChatMessageData>> heard({"global_chat_message_received"});
    const std::string id = Await(chat->SendGlobalMessage("Fair winds"));
    EXPECT_FALSE(id.empty());
    StepUntil([&heard] { return heard.values.size() == 1; });
    const Ref<ChatMessageData> mine = heard.values.front();
    EXPECT_EQ(mine->messageId, id);
    EXPECT_EQ(mine->senderId, userId);
    EXPECT_TRUE(mine->isLocalUser);
    EXPECT_EQ(mine->chatMessageContentData->playerName, "Anne");
    EXPECT_EQ(mine->chatMessageContentData->pirateLevel, 7);

    Await(chat->ReportMessage(mine));
    EXPECT_EQ(peers.Run([](backend::Backend& backend) { return backend.Get<backend::ChatPeer>().ReportCount(); }), 1);

    // A report that a log-out cancels says so in the log, and nothing else.
    const Task<> canceled = chat->ReportMessage(mine);
    // Started while the report is still under way, neither having been awaited, so that the
    // cancellation can catch it in flight.
    const Task<> cancelAll = Injected<CancellationTokenService>()->AsyncCancelAllActiveTokens();
    StepUntil([&] { return canceled.IsCompleted() && cancelAll.IsCompleted(); });
    EXPECT_TRUE(reports.Logged("[Chat Service] Report Player Error for chat " + mine->channelId +
                               ". Request cancelled. Cancellation Requested: True"));

    session->Invalidate();
    // Without a valid session the send does not throw: it shows the disconnect notice and leaves
    // two reports.
    EXPECT_EQ(Await(chat->SendGlobalMessage("Hello?")), "");
    EXPECT_TRUE(ShowsDisconnect());
    EXPECT_EQ(reports.Take("Nakama connection or socket became null."), 1);
    EXPECT_EQ(reports.Take("cannot be written to"), 1);
}

TEST_F(ChatServiceTest, TheFleetsChannelWorksWithoutTheGlobalRoomAndNamesItsCaptains) {
    config->globalChatChannelId = "";
    player->currentFleetId = "fleet-1";
    chat->Initialize();
    StepUntil([this] { return chat->fleetChannel.has_value(); });
    // The failed join of the global room is reported once and leaves its handle unset, while the
    // fleet's channel is joined all the same.
    EXPECT_EQ(reports.Take("Unable to join chat channel"), 1);
    EXPECT_FALSE(chat->globalChannel);

    const EventRecorder<Ref<ChatMessageData>> heard({"fleet_chat_message_received"});
    Rival ben = Ben();
    const std::string groupId = "fleet-1";
    peers.Run([&](backend::Backend& backend) {
        // The notices are put in on the server's side, as Ben does not join the group here. They
        // name him by user id, so the name in the text has to be looked up from his profile.
        backend.Get<backend::ChatPeer>().PostNotice(groupId, ben.session->UserId(), backend::ChatPeer::CodeJoined);
        backend.Get<backend::ChatPeer>().PostNotice(groupId, ben.session->UserId(), backend::ChatPeer::CodePromoted);
        return 0;
    });
    StepUntil([&heard] { return heard.values.size() == 2; });
    EXPECT_EQ(heard.values.front()->chatMessageContentData->message, "Ben joined the Fleet");

    // The history is worded apart from the live notices, and looks up the names for its two rows
    // in one request.
    const ChatService::Messages history = Await(chat->GetFleetChannelMessages(true));
    EXPECT_THAT(Texts(history), ElementsAre("Ben joined the fleet.", "Ben now leads the fleet."));
    EXPECT_EQ(peers.Requests("/game/rpc/get_profiles").size(), 3u) << "one for each live notice, one for the history";
}

TEST_F(ChatServiceTest, TheRoomKeepsFewerMessagesThanItsLimit) {
    config->chatMaxAmountMessages = 3;
    JoinGlobal();
    const EventRecorder<Ref<ChatMessageData>> heard({"global_chat_message_received"});
    for (const char* text : {"one", "two", "three", "four"}) {
        Await(chat->SendGlobalMessage(text));
    }
    StepUntil([&heard] { return heard.values.size() == 4; });
    // Four messages raise four events, but the kept list ends one below its limit: with a limit of
    // 3 the two newest remain.
    EXPECT_THAT(Texts(*chat->globalChatMessages), ElementsAre("three", "four"));

    chat->LeaveGlobalChat();
    EXPECT_FALSE(chat->globalChatMessages);
    EXPECT_TRUE(chat->IsConnectedToGlobalChannel()) << "the handle stays until the next join";
}

}  // namespace
}  // namespace brinehold
