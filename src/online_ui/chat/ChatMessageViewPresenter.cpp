/*
 * Fills one row of a chat from a message and runs its tooltip. Awake hooks up the buttons once,
 * while Setup may run again to give the row another message; the click handlers read the stored
 * message and callbacks when pressed, so they follow the latest Setup. Colour depends on the
 * message's code, and its age is worked out once, during Setup, from the server's clock.
 */
#include "online_ui/chat/ChatMessageViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/time/TimeService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(ChatMessageViewPresenter);

namespace {

constexpr char SCREEN_NAME[] = "chat_panel_tab";

/// The colour as whole bytes, as the scene stores it.
Color ToBytes(Color color) {
    // Clamping comes before the cast because a channel outside 0 to 1 would not fit in a byte: 0.2
    // becomes 51, and 1.3 becomes 255 rather than wrapping round.
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(Numbers::RoundToInt(std::clamp(channel, 0.0F, 1.0F) * 255.0));
    };
    return Color::FromBytes(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void ChatMessageViewPresenter::Awake() {
    // Taken before Setup tints the text, so that a row which showed news can return to its own
    // colour for a normal message.
    neutralColor = ToBytes(messageText->color);
    contentButton->onClick.Add(this, [this] {
        if (!tooltip || !IsOthersNormalMessage()) {
            return;
        }
        tooltip->SetActive(!tooltip->ActiveSelf());
        if (onTooltipOpened) {
            onTooltipOpened(Handle<ChatMessageViewPresenter>(this));
        }
    });
    // The inner handler copies the member pointer, not the callback, so a callback set by a later
    // Setup is the one that runs. The click is tracked even when no callback is set.
    const auto wire = [this](OptionalChild<Button>& button, MessageAction ChatMessageViewPresenter::*action,
                             const char* type) {
        if (button) {
            button->onClick.Add(this, [this, action, type] {
                if (this->*action) {
                    (this->*action)(message);
                }
                AnalyticTracker::SendUiEvent(type, SCREEN_NAME);
            });
        }
    };
    wire(blockButton, &ChatMessageViewPresenter::onBlock, "block");
    wire(unblockButton, &ChatMessageViewPresenter::onUnblock, "unblock");
    wire(reportButton, &ChatMessageViewPresenter::onReport, "report");
}

void ChatMessageViewPresenter::OnDisable() {
    CloseTooltip();
}

void ChatMessageViewPresenter::CloseTooltip() {
    if (tooltip) {
        tooltip->SetActive(false);
    }
}

bool ChatMessageViewPresenter::IsOthersNormalMessage() const {
    return message && !message->isLocalUser && message->code == ChatMessageType::Normal;
}

std::string ChatMessageViewPresenter::AgeText(const std::string& createTime, DateTime now) {
    const std::optional<DateTime> created = DateTime::TryParse(createTime);
    // A time that cannot be parsed counts as zero seconds, and a message stamped ahead of `now`
    // gives a negative number; both read "just now". `created` is converted to UTC, so `now` must
    // be UTC too.
    const double seconds = created ? (now - created->ToUniversalTime()).TotalSeconds() : 0;
    // A line sent this very second is not "00s ago".
    if (seconds < 1) {
        return "just now";
    }
    return TimeService::GetFormattedTime(seconds, /*showSeconds=*/false) + " ago";
}

void ChatMessageViewPresenter::Setup(const Ref<ChatMessageData>& chatMessageData, bool blocked,
                                     MessageAction onBlockButton, MessageAction onUnblockButton,
                                     MessageAction onReportButton, Action<Handle<ChatMessageViewPresenter>> onOpened) {
    message = chatMessageData;
    onBlock = std::move(onBlockButton);
    onUnblock = std::move(onUnblockButton);
    onReport = std::move(onReportButton);
    onTooltipOpened = std::move(onOpened);
    CloseTooltip();
    // The callbacks are already replaced and the tooltip closed by this point. A null message also
    // keeps the tooltip from opening on a click.
    if (!message) {
        return;
    }
    const Ref<ChatMessageContentData> content = message->chatMessageContentData;
    levelText->SetText(ToText(content ? content->pirateLevel : 0));
    nameText->SetText(content ? ShownPlayerName(content->playerName) : "");
    messageText->SetText(content ? content->message : "");
    dateText->SetText(AgeText(message->createTime, timeService->GetServerTime().ToUniversalTime()));
    switch (message->code) {
        case ChatMessageType::Normal:
            if (!message->isLocalUser) {
                // Block and unblock exclude each other: a blocked captain's row offers only
                // unblock.
                if (blockButton) {
                    blockButton->SetActive(!blocked);
                }
                if (unblockButton) {
                    unblockButton->SetActive(blocked);
                }
            }
            messageText->color = neutralColor;
            break;
        case ChatMessageType::Joined:
        case ChatMessageType::Promoted:
            messageText->color = POSITIVE_COLOR;
            break;
        case ChatMessageType::Left:
        case ChatMessageType::Kicked:
            messageText->color = NEGATIVE_COLOR;
            break;
        default:
            break;
    }
}

}  // namespace brinehold
