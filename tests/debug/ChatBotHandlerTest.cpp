/*
 * Checks the chat bot through the chat events it causes, with a signed-in player and a running
 * chat service. Each test starts recording before it creates the bot, so the first line cannot be
 * missed. The bot and the time scale outlive a test body, which is why the fixture's destructor
 * resets both before it tears the chat down.
 */
#include "debug/ChatBotHandler.h"

#include "online/chat/ChatMessageData.h"
#include "online/chat/ChatService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Time.h"
#include "platform/inject/Container.h"
#include "support/EventRecorder.h"
#include "support/OnlineTest.h"

namespace brinehold {
namespace {

class ChatBotHandlerTest : public OnlineTest {
protected:
    ChatBotHandlerTest() {
        Slot<Container>().BindSingle<PvpService>();
        Slot<Container>().BindSingle<ChatService>();
        config->globalChatChannelId = "global";
        config->chatMaxAmountMessages = 50;
        player->playerName = "Anne";
        SignIn();
        chat->Initialize();
        // The channel arrives some steps after Initialize; a bot for the global chat needs it to
        // be there.
        StepUntil([this] { return chat->globalChannel.has_value(); });
    }

    ~ChatBotHandlerTest() override {
        ChatBotHandler::Clear();
        Time::SetTimeScale(1);
        chat->TearDown();
    }

    Injected<ChatService> chat;
};

TEST_F(ChatBotHandlerTest, TheLinesGoOutInOrderAndBeginAgainAfterTheLast) {
    const EventRecorder<Ref<ChatMessageData>> heard({"global_chat_message_received"});
    ChatBotHandler::Create(/*toGlobal=*/true);
    StepUntil([&heard] { return heard.values.size() >= 37; });
    const auto& lines = ChatBotHandler::Messages();
    EXPECT_EQ(heard.values.at(0)->chatMessageContentData->message, lines.at(0));
    EXPECT_EQ(heard.values.at(35)->chatMessageContentData->message, lines.at(35));
    EXPECT_EQ(heard.values.at(36)->chatMessageContentData->message, lines.at(0));
}

TEST_F(ChatBotHandlerTest, ABotForAFleetThePlayerLacksSendsNothingAndLeavesOnTime) {
    const EventRecorder<Ref<ChatMessageData>> heard({"fleet_chat_message_received"});
    // Fast-forward: the ten minutes pass in twelve seconds.
    Time::SetTimeScale(50);
    const Handle<ChatBotHandler> bot = ChatBotHandler::Create(/*toGlobal=*/false);
    const double start = Time::RealTime();
    // The handle turns false once the bot is gone.
    StepUntil([&bot] { return !bot; });
    // Measured in real time, which the scale does not stretch: 600 seconds / 50 = 12.
    EXPECT_NEAR(Time::RealTime() - start, 12, 0.5);
    EXPECT_TRUE(heard.values.empty());
}

}  // namespace
}  // namespace brinehold
