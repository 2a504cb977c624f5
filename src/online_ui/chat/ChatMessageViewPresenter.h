#pragma once

#include "online/chat/ChatMessageData.h"
#include "platform/core/Action.h"
#include "platform/core/Color.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class TimeService;

/// One line of a chat: who said it, at what pirate level and how long ago, with the ways to block, unblock or report
/// the captain behind it. The fleet's news, such as a captain who joined or left, is coloured.
class ChatMessageViewPresenter : public Script {
public:
    using MessageAction = Action<Ref<ChatMessageData>>;

    static constexpr Color POSITIVE_COLOR = Color::FromBytes(0, 142, 20);
    static constexpr Color NEGATIVE_COLOR = Color::FromBytes(142, 20, 0);

    void Setup(const Ref<ChatMessageData>& chatMessageData, bool blocked, MessageAction onBlockButton,
               MessageAction onUnblockButton, MessageAction onReportButton,
               Action<Handle<ChatMessageViewPresenter>> onTooltipOpened);
    void CloseTooltip();

    /// "05m ago": how long before `now` the message was written.
    static std::string AgeText(const std::string& createTime, DateTime now);

private:
    void Awake() override;
    void OnDisable() override;
    bool IsOthersNormalMessage() const;

    Child<Button> contentButton{this, "contentButton"};
    Child<Text> levelText{this, "levelText"};
    Child<Text> nameText{this, "nameText"};
    Child<Text> dateText{this, "dateText"};
    Child<Text> messageText{this, "messageText"};
    OptionalChild<Node> tooltip{this, "tooltip"};
    OptionalChild<Button> blockButton{this, "blockButton"};
    OptionalChild<Button> unblockButton{this, "unblockButton"};
    OptionalChild<Button> reportButton{this, "reportButton"};
    Injected<TimeService> timeService;
    Ref<ChatMessageData> message;
    MessageAction onBlock;
    MessageAction onUnblock;
    MessageAction onReport;
    Action<Handle<ChatMessageViewPresenter>> onTooltipOpened;
    Color neutralColor = Color::Black;
};

}  // namespace brinehold
