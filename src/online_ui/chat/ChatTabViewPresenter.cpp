/*
 * Runs the tab of one chat channel, while a subclass supplies the event name, the calls that read
 * and send, and may change the row template. Messages reach the screen in bulk through
 * LoadMessages or singly through the message event, and both ways end in AddRow, which appends to
 * chatMessageViewPresenters. Blocking and unblocking change the player's blocked set first and
 * then run Setup, so that rows are rebuilt against it. Sending passes a rate check whose time
 * window is counted down in Update. The mute is applied after a successful load and follows its
 * events while the tab is in view.
 */
#include "online_ui/chat/ChatTabViewPresenter.h"

#include <utility>

#include "accounts/moderation/IQuaylithService.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "framework/game/GameServices.h"
#include "online/chat/ChatService.h"
#include "online/moderation/CustomerSupportService.h"
#include "online_ui/chat/ChatMessageViewPresenter.h"
#include "online_ui/moderation/BanPanelViewPresenter.h"
#include "online_ui/moderation/ReportPanelViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/ban_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/notification_panel.h"
#include "ui/panel_ids/report_panel.h"
#include "ui/popups/NotificationPanelViewPresenter.h"

namespace brinehold {

namespace {

// A timed and a permanent mute look the same on this tab, so ApplyMuteState needs one answer for
// both.
bool IsMutedState(const std::string& state) {
    return state == Constants::PLAYER_STATE_MUTED || state == Constants::PLAYER_STATE_MUTED_PERMANENTLY;
}

// Both strings are localization keys, not finished text; they are translated here.
void ShowNotification(GUIService& gui, const char* title, const char* text) {
    gui.OpenPanelView<NotificationPanelViewPresenter>(Constants::PANEL_NOTIFICATION)
        ->SetData(Localization::Translate(title), Localization::Translate(text));
}

}  // namespace

void ChatTabViewPresenter::Awake() {
    messageInput->SetCharacterLimit(MaxMessageLength);
    messageInput->onValueChanged.Add(this,
                                     [this](const std::string& text) { sendButton->SetInteractable(!text.empty()); });
    messageInput->onValidateInput = [this](const std::string& text, int /*index*/, char32_t typed) {
        // The field's own limit cuts the character; this only counts that the captain ran into it. Both count
        // characters as the field does, not bytes.
        if (Strings::Utf16Length(text) > MaxMessageLength - 1 && !maxLengthHit) {
            maxLengthHit = true;
            AnalyticTracker::TrackPvpMaxMessageLengthHit();
        }
        return typed;
    };
    sendButton->onClick.Add(this, [this] { OnSendButton(); });
    muteInfoButton->onClick.Add(this, [this] { OpenBanPanel(); });
    // ChannelInfo is virtual, so this needs the finished subclass object, which Awake has and a
    // base constructor would not.
    EventDispatcherService<Ref<ChatMessageData>>::Subscribe(this, ChannelInfo().messageEvent);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_MUTED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_UNMUTED);
}

void ChatTabViewPresenter::OnDestroy() {
    EventDispatcherService<Ref<ChatMessageData>>::Unsubscribe(this);
    // One call per listener type is enough here: the muted and unmuted events share the string
    // listener.
    EventDispatcherService<std::string>::Unsubscribe(this);
}

// The list is emptied by the exchange before the first row is hidden, so the quiet state shown at
// the end already sees no rows. A handle may be empty by now, hence the test. Rows are only
// deactivated, not destroyed.
void ChatTabViewPresenter::CleanUp() {
    for (const Handle<ChatMessageViewPresenter>& row : std::exchange(chatMessageViewPresenters, {})) {
        if (row) {
            row->SetActive(false);
        }
    }
    ShowWhetherAnyoneSpoke();
}

void ChatTabViewPresenter::ShowWhetherAnyoneSpoke() {
    quietState->SetActive(chatMessageViewPresenters.empty());
}

// A penalty lives in the runtime player data rather than in the tab, so a hold that is still
// running shows again when the tab is set up anew. Update fills in the time left.
void ChatTabViewPresenter::PrepareInput() {
    messageInput->SetText("");
    sendButton->SetInteractable(false);
    spamState->SetActive(runtimePlayerDataService->GetRuntimePlayerData()->chatSpammingPenaltyTime > 0);
}

// Each call renews the lifetime, and the answer compares itself with the lifetime it started
// under, so an answer from an older load leaves the rows alone. A failed read is recorded and also
// leaves the rows and the mute state as they were.
void ChatTabViewPresenter::LoadMessages(bool forceGetMessages, bool keepRowsOnEmpty) {
    load.Renew();
    const Owner tab(load);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // The continuation belongs to the application and not to the tab, because the loading cloud
    // has to close even if the tab is gone by then. That is also why the early exits fetch the GUI
    // service afresh instead of using the member.
    GetMessages(forceGetMessages)
        .ContinueWith(Owner::OfApplication(), [this, tab, keepRowsOnEmpty](const Task<ChatService::Messages>& read) {
            ChatService::Messages messages;
            try {
                messages = read.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException(ChannelInfo().loadErrorName,
                                                "Exception message: " + std::string(error.what()));
                Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                return;
            }
            // The cloud closes whatever became of the tab meanwhile.
            if (!tab.IsAlive()) {
                Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                return;
            }
            // With no messages and keepRowsOnEmpty true, the rows stay as they are. With no
            // messages and false, CleanUp clears them and the quiet state appears. Any message at
            // all replaces the whole list, so a reload does not double the rows.
            if (!messages.empty() || !keepRowsOnEmpty) {
                CleanUp();
                for (const Ref<ChatMessageData>& message : messages) {
                    AddRow(message);
                }
            }
            EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CHAT_REFRESHED);
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            ApplyMuteState();
        });
}

std::string ChatTabViewPresenter::TemplateFor(const ChatMessageData& message) const {
    return message.isLocalUser ? Constants::TEMPLATE_CHAT_LOCAL_MESSAGE_COMPONENT
                               : Constants::TEMPLATE_CHAT_MESSAGE_COMPONENT;
}

// Null messages are dropped without a row. The captain's own message is remembered, because
// OnSendButton later compares it with the text that was typed.
void ChatTabViewPresenter::AddRow(const Ref<ChatMessageData>& message) {
    if (!message) {
        return;
    }
    if (message->isLocalUser) {
        lastLocalUserMessageReceived = message;
    }
    const Handle<ChatMessageViewPresenter> row =
        GameUtils::CreateComponent(*dataProviderSystem, TemplateFor(*message), messagesContainer)
            ->GetScript<ChatMessageViewPresenter>();
    // The blocked flag is read once, when the row is made. A later change to the set does not
    // reach existing rows, which is why Block and Unblock reload the channel.
    const auto& blocked = runtimePlayerDataService->GetRuntimePlayerData()->chatBlockedUsers;
    const std::string senderId = message->chatMessageContentData ? message->chatMessageContentData->orvoId : "";
    // The lines are pooled: their buttons act only while this tab still exists.
    const Owner tab(this);
    row->Setup(message, blocked.contains(senderId), tab.Bind([this](const Ref<ChatMessageData>& each) { Block(each); }),
               tab.Bind([this](const Ref<ChatMessageData>& each) { Unblock(each); }),
               tab.Bind([this](const Ref<ChatMessageData>& each) { Report(each); }),
               tab.Bind([this](const Handle<ChatMessageViewPresenter>& opened) {
                   // Opening one row's tooltip closes those of the others. The list is walked when
                   // the tap happens, so rows added after this one are covered too.
                   for (const Handle<ChatMessageViewPresenter>& other : chatMessageViewPresenters) {
                       if (other && other != opened) {
                           other->CloseTooltip();
                       }
                   }
               }));
    chatMessageViewPresenters.push_back(row);
    ShowWhetherAnyoneSpoke();
}

void ChatTabViewPresenter::Receive(const std::string& eventId, const Ref<ChatMessageData>& value) {
    if (eventId != ChannelInfo().messageEvent) {
        return;
    }
    AddRow(value);
    // One row leaves for one that arrives: with a limit of 50, the 51st row pushes out the one at
    // the front, which has been in the list longest. The row is hidden before its handle is
    // erased, since afterwards this tab could no longer reach it.
    const int most = dataProviderSystem->GetGameConfig()->chatMaxAmountMessages;
    if (static_cast<int>(chatMessageViewPresenters.size()) > most && !chatMessageViewPresenters.empty()) {
        if (const Handle<ChatMessageViewPresenter> oldest = chatMessageViewPresenters.front()) {
            oldest->SetActive(false);
        }
        chatMessageViewPresenters.erase(chatMessageViewPresenters.begin());
    }
}

void ChatTabViewPresenter::Receive(const std::string& eventId, const std::string& /*value*/) {
    // A tab out of view ignores the change, so it opens no ban panel over another screen. The next
    // successful load catches up through ApplyMuteState.
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    if (eventId == Constants::EVENT_PLAYER_MUTED) {
        ShowMuted(/*openNotice=*/true);
    } else if (eventId == Constants::EVENT_PLAYER_UNMUTED) {
        ShowUnmuted();
    }
}

void ChatTabViewPresenter::ApplyMuteState() {
    const PlayerStateData state = customerSupportService->GetPlayerStateData();
    if (IsMutedState(state.state)) {
        // The notice opens by itself only for a captain who has not been informed yet; the info
        // button can still open it at any time.
        ShowMuted(/*openNotice=*/!state.informed);
        return;
    }
    ShowUnmuted();
}

void ChatTabViewPresenter::ShowMuted(bool openNotice) {
    muteOverlay->SetActive(true);
    sendButton->SetActive(false);
    if (openNotice) {
        OpenBanPanel();
    }
}

void ChatTabViewPresenter::ShowUnmuted() {
    muteOverlay->SetActive(false);
    sendButton->SetActive(true);
    // This runs after each load by a captain who is not muted, not just when a mute ends, so the
    // support service decides whether there is a lifted mute to announce.
    if (customerSupportService->ShouldShowMuteLiftedNotification()) {
        guiService->ClosePanelView(Constants::PANEL_BAN);
        ShowNotification(*guiService, "Report & Banning/MuteStatus", "Report & Banning/MuteLifted");
    }
}

void ChatTabViewPresenter::OpenBanPanel() {
    if (const auto panel = guiService->OpenPanelView<BanPanelViewPresenter>(Constants::PANEL_BAN)) {
        panel->Setup();
    }
}

// Counts down the sending window and refreshes the hold's timer. The penalty itself is only read
// here.
void ChatTabViewPresenter::Update() {
    // The reset comes one frame after the time runs out. With 0.01 left and a frame of 0.016, the
    // value becomes -0.006, and the next frame sets it to exactly 0, the value OnSendButton takes
    // to mean that no window is open.
    if (currentChatSpammingTime > 0) {
        currentChatSpammingTime -= Time::DeltaTime();
    } else {
        currentChatSpammingTime = 0;
        currentChatSpammingMessagesCount = 0;
    }
    if (!spamState->ActiveSelf()) {
        return;
    }
    const float penalty = runtimePlayerDataService->GetRuntimePlayerData()->chatSpammingPenaltyTime;
    if (penalty <= 0) {
        spamState->SetActive(false);
        return;
    }
    spamTimerText->SetText(TimeService::GetFormattedTime(penalty, /*showSeconds=*/false));
}

void ChatTabViewPresenter::OnSendButton() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // The message that opens a window is not counted, only those that follow it. With a maximum of
    // 3, the first message starts the window, the next three raise the count to 3, and a fifth
    // inside the window sets the penalty. The refused text stays in the field, as the return comes
    // before it is cleared.
    if (currentChatSpammingMessagesCount >= config->chatSpammingMaxMessages) {
        player->chatSpammingPenaltyTime = config->chatSpammingTimePenalty;
        spamState->SetActive(true);
        spamTimerText->SetText(TimeService::GetFormattedTime(config->chatSpammingTimePenalty, false));
        return;
    }
    if (currentChatSpammingTime != 0) {
        ++currentChatSpammingMessagesCount;
    } else {
        currentChatSpammingTime = config->chatSpammingTimeThreshold;
    }
    // The text is copied before the field is cleared, since both the call and the analytics need
    // it. Clearing the flag lets the next message report the length limit again.
    const std::string text = messageInput->GetText();
    messageInput->SetText("");
    maxLengthHit = false;
    SendMessage(text).ContinueWith(this, [this, text](const Task<std::string>& sent) {
        std::string messageId;
        try {
            messageId = sent.Result();
        } catch (const std::exception& error) {
            ErrorReporting::RecordException(ChannelInfo().sendErrorName,
                                            "Exception Message: " + std::string(error.what()));
            return;
        }
        const Ref<ChatMessageData> echo = lastLocalUserMessageReceived;
        // A message counts as filtered when the captain's own line came back with the same id but
        // other words, such as "abc" sent and "***" received. If that line has not arrived, or a
        // newer one has replaced it, the ids differ and the answer is false.
        const bool filtered = echo && echo->messageId == messageId && echo->chatMessageContentData &&
                              echo->chatMessageContentData->message != text;
        AnalyticTracker::TrackPvpMessageSent(text, filtered);
    });
}

void ChatTabViewPresenter::Block(const Ref<ChatMessageData>& message) {
    const std::string senderId =
        message && message->chatMessageContentData ? message->chatMessageContentData->orvoId : "";
    auto& blocked = runtimePlayerDataService->GetRuntimePlayerData()->chatBlockedUsers;
    // A message without a sender id cannot be blocked, and a sender already in the set is neither
    // tracked nor reported a second time.
    if (senderId.empty() || blocked.contains(senderId)) {
        return;
    }
    blocked.insert(senderId);
    AnalyticTracker::TrackBlockUser(senderId);
    // The set must already hold the sender here, because the reload draws the rows from it.
    Setup(/*forceGetMessages=*/true);
    chatService->ReportMessage(message).ContinueWith(this, [this](const Task<>& reported) {
        try {
            reported.Result();
        } catch (const std::exception& error) {
            // A report that fails is only recorded; the block stays in place.
            ErrorReporting::RecordException(ChannelInfo().reportErrorName,
                                            "Exception Message: " + std::string(error.what()));
        }
    });
}

// Mirrors Block without a call to the chat service: the sender leaves the set first, then the
// reload draws the rows unblocked.
void ChatTabViewPresenter::Unblock(const Ref<ChatMessageData>& message) {
    const std::string senderId =
        message && message->chatMessageContentData ? message->chatMessageContentData->orvoId : "";
    auto& blocked = runtimePlayerDataService->GetRuntimePlayerData()->chatBlockedUsers;
    if (!blocked.contains(senderId)) {
        return;
    }
    blocked.erase(senderId);
    AnalyticTracker::TrackUnblockUser(senderId);
    Setup(/*forceGetMessages=*/true);
}

void ChatTabViewPresenter::Report(const Ref<ChatMessageData>& message) {
    const Ref<IQuaylithService> moderation = GameServices::QuaylithService();
    const std::string senderId =
        message && message->chatMessageContentData ? message->chatMessageContentData->orvoId : "";
    // The panel opens only if the moderation service exists and accepts both the message and its
    // sender. The null tests come first because the later ones read the message. In every other
    // case the captain just sees a notification.
    if (moderation && message && moderation->CanReportMessage(message->messageId) &&
        moderation->CanReportUser(senderId)) {
        guiService->OpenPanelView<ReportPanelViewPresenter>(Constants::PANEL_REPORT)->SetData(message);
        return;
    }
    ShowNotification(*guiService, "Report & Banning/ReportPlayer", "Report & Banning/ReportThanks");
}

}  // namespace brinehold
