/*
 * Drives the global chat through a simulated player and checks what the tab, the preview card and
 * single message rows show, what reaches the channel's history and what is counted for analytics.
 * The tab tests wait until the service holds a global channel, then open the tab by taps, and a
 * line counts as sent when a fresh read of the history has grown. The row tests need no room: they
 * build a row from its template, or call the age formatter directly, and give each case its own
 * data. History and analytics arrive asynchronously, so their results are waited for before they
 * are read.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "analytics/AnalyticTracker.h"
#include "analytics/client/GA.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "online/chat/ChatMessageData.h"
#include "online/chat/ChatService.h"
#include "online_ui/chat/ChatMessageViewPresenter.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "platform/widgets/Text.h"
#include "support/AnalyticsSinkReader.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {
namespace {

// Makes a new fetch on every call, so it can serve as the condition of another wait. The result is
// read only once the task has completed, and the task outlives the wait that refers to it.
std::size_t History(Player& player) {
    const Task<ChatService::Messages> read = player.Get<ChatService>().GetGlobalChannelMessages(true);
    player.WaitUntil("the history", [&read] { return read.IsCompleted(); });
    return read.Result().size();
}

// The channel is an optional that stays empty until the room is joined. Tests call this before
// they open the tab or read the history, as both need the room.
void WaitForTheRoom(Player& player) {
    player.WaitUntil("the room", [&] { return player.Get<ChatService>().globalChannel.has_value(); });
}

// Through the PvP panel to the global room's tab, once the history has come.
void OpenTheGlobalTab(Player& player) {
    player.RunCommand("ui_enable_pvp_hud");
    player.Tap("open_pvp_panel");
    player.Tap("globalChatTabButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
}

TEST(ChatTabTest, AFifthLineInsideOneWindowStartsThePenaltyAndIsNotSent) {
    Player player;
    WaitForTheRoom(player);
    const Ref<GameConfig> config = player.Get<DataProviderSystem>().GetGameConfig();
    // With a maximum of 3, four lines still go out and the fifth is refused. The threshold of 60
    // is wide enough for all five lines to fall into one window.
    config->chatSpammingMaxMessages = 3;
    config->chatSpammingTimeThreshold = 60;
    config->chatSpammingTimePenalty = 120;
    OpenTheGlobalTab(player);
    // The count is taken before typing, so the test measures the growth of the history and does
    // not need an empty room.
    const std::size_t before = History(player);
    for (int line = 1; line <= 5; ++line) {
        player.Tap("messageInput");
        player.Type("Yo ho " + std::to_string(line));
        player.Tap("sendButton");
    }
    player.WaitUntil("four lines", [&] { return History(player) == before + 4; });
    // Reaching four lines is not proof enough, since a fifth could still be on its way. The extra
    // steps give it time to arrive before the count is read again.
    player.Step(10);
    EXPECT_EQ(History(player), before + 4);
    EXPECT_TRUE(player.Sees("spamState"));
    EXPECT_NEAR(player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->chatSpammingPenaltyTime, 120, 2);
    EXPECT_EQ(player.TextOf("messageInput/typed"), "Yo ho 5") << "the refused line stays to be sent later";
}

// A room with nothing said yet shows a line of its own in the preview, not an empty card, until somebody speaks.
TEST(ChatTabTest, ThePreviewSaysSoWhileTheRoomIsQuiet) {
    Player player;
    WaitForTheRoom(player);
    player.RunCommand("ui_enable_pvp_hud");
    player.WaitFor("global_chat_preview/quietText");
    // The line is dispatched as an event and never sent to the channel, so the preview has to
    // react to the event alone. The text sits in a nested content record, which must be created
    // before its fields are set.
    const auto line = MakeRef<ChatMessageData>();
    line->chatMessageContentData = MakeRef<ChatMessageContentData>();
    line->chatMessageContentData->playerName = "Anne";
    line->chatMessageContentData->message = "Ahoy!";
    EventDispatcherService<Ref<ChatMessageData>>::Dispatch(Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED, line);
    player.WaitUntilGone("global_chat_preview/quietText");
    EXPECT_TRUE(player.Sees(Target::Text("Ahoy!")));
}

// The tab's well says the room is quiet until somebody speaks, rather than stand empty.
TEST(ChatTabTest, TheTabSaysSoWhileTheRoomIsQuiet) {
    Player player;
    WaitForTheRoom(player);
    OpenTheGlobalTab(player);
    // The quiet state can only be expected of an empty history, so the test stops here if the room
    // already holds lines.
    ASSERT_EQ(History(player), 0u);
    EXPECT_TRUE(player.Sees("quietState"));
    player.Tap("messageInput");
    player.Type("Ahoy!");
    player.Tap("sendButton");
    player.WaitUntilGone("quietState");
    EXPECT_TRUE(player.Sees(Target::Text("Ahoy!")));
}

// The field counts characters, not bytes: a line of accented letters is far from the limit at 60 of them.
TEST(ChatTabTest, TheLengthLimitIsCountedInCharactersAndOncePerLine) {
    Player player;
    WaitForTheRoom(player);
    OpenTheGlobalTab(player);
    // Clears what was counted earlier, so that the figure read at the end comes from the two lines
    // below alone.
    AnalyticTracker::ResetMessageStats();
    // In UTF-8 this letter takes two bytes, so 60 of them make 120 bytes. That is more than the
    // 110 bytes of the plain line that does reach the limit, so counting bytes would report 2 and
    // counting characters reports 1.
    std::string accented;
    for (int letter = 0; letter < 60; ++letter) {
        accented += "\u00e9";
    }
    for (const std::string& line : {accented, std::string(110, 'a')}) {
        player.Tap("messageInput");
        player.Type(line);
        player.Tap("sendButton");
    }
    AnalyticTracker::SendPvpChatStatisticsEvent();
    // The payload can be read from the sink only after delivery. The newest event is taken, and
    // the assertion before it keeps back() from being called on an empty list.
    player.WaitUntil("analytics to be delivered", [] { return !analytics::GA::HasPendingEvents(); });
    const std::vector<JsonValue> statistics = AnalyticsSinkReader(player.Backend()).Payloads("chat_statistic");
    ASSERT_FALSE(statistics.empty());
    EXPECT_EQ(statistics.back()["char_limit"].ToString(), "1");
}

// Only another captain's own words open the tooltip to block or report them; the fleet's news wears its colour.
TEST(ChatMessageViewTest, OnlyAnotherCaptainsWordsOpenTheTooltipAndNewsWearsItsColour) {
    Player player;
    // A case without a colour leaves the text's colour unchecked. The second case shows that a
    // blocked captain's line still opens the tooltip, which then offers to unblock instead of to
    // block.
    const struct {
        bool isLocalUser;
        ChatMessageType code;
        bool blocked;
        bool tooltip;
        std::optional<Color> colour;
    } cases[] = {{false, ChatMessageType::Normal, false, true, std::nullopt},
                 {false, ChatMessageType::Normal, true, true, std::nullopt},
                 {true, ChatMessageType::Normal, false, false, std::nullopt},
                 {false, ChatMessageType::Joined, false, false, ChatMessageViewPresenter::POSITIVE_COLOR},
                 {false, ChatMessageType::Kicked, false, false, ChatMessageViewPresenter::NEGATIVE_COLOR}};
    for (const auto& test : cases) {
        const Handle<ChatMessageViewPresenter> row =
            GameUtils::CreateComponent(player.Get<DataProviderSystem>(), Constants::TEMPLATE_CHAT_MESSAGE_COMPONENT,
                                       player.Get<GUIService>().PanelLayer)
                ->GetScript<ChatMessageViewPresenter>();
        const auto message = MakeRef<ChatMessageData>();
        message->isLocalUser = test.isLocalUser;
        message->code = test.code;
        message->chatMessageContentData = MakeRef<ChatMessageContentData>();
        message->chatMessageContentData->message = "Ahoy!";
        // Declared inside the loop, so each case counts its own openings from zero. A row that
        // must not open its tooltip has to leave this at 0 as well as keep the node hidden.
        int opened = 0;
        row->Setup(message, test.blocked, {}, {}, {}, [&opened](const Handle<ChatMessageViewPresenter>&) { ++opened; });
        player.Step();
        player.Tap("template_chat_message_component/contentButton");
        const Node& node = row->GetNode();
        const std::string label = std::to_string(static_cast<int>(test.code)) + (test.isLocalUser ? " of mine" : "");
        EXPECT_EQ(node.FindDescendant("tooltip")->ActiveSelf(), test.tooltip) << label;
        EXPECT_EQ(opened, test.tooltip ? 1 : 0) << label;
        if (test.tooltip) {
            EXPECT_EQ(node.FindDescendant("unblockButton")->ActiveSelf(), test.blocked) << label;
            EXPECT_EQ(node.FindDescendant("blockButton")->ActiveSelf(), !test.blocked) << label;
        }
        if (test.colour) {
            EXPECT_EQ(node.FindDescendant("messageText")->GetScript<Text>()->color, *test.colour) << label;
        }
        // Every row comes from the same template and so answers to the same name. Hiding this one
        // keeps it from standing in the way when the next case taps by that name.
        row->SetActive(false);
    }
}

// Seconds are dropped from a minute upwards: 300 seconds give "05m ago", and 8100 are 2 hours and
// 900 seconds, so "02h 15m ago". Below a minute they are all there is to tell, as in "45s ago". A
// line stamped 30 seconds ahead of now, as clocks that disagree may produce, reads "just now" like
// one of age 0.
TEST(ChatMessageViewTest, ALineTellsItsAgeWithoutSeconds) {
    const DateTime now = DateTime::FromUnixSeconds(1748865600);
    const struct {
        int secondsAgo;
        const char* text;
    } cases[] = {{300, "05m ago"}, {8100, "02h 15m ago"}, {45, "45s ago"}, {0, "just now"}, {-30, "just now"}};
    for (const auto& test : cases) {
        const std::string created = DateTime::FromUnixSeconds(1748865600 - test.secondsAgo).ToIsoString();
        EXPECT_EQ(ChatMessageViewPresenter::AgeText(created, now), test.text) << test.secondsAgo;
    }
}

}  // namespace
}  // namespace brinehold
