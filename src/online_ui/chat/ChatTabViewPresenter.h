#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "online/chat/ChatMessageData.h"
#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"

namespace brinehold {

class ChatMessageViewPresenter;
class ChatService;
class CustomerSupportService;
class DataProviderSystem;
class GUIService;
class RuntimePlayerDataService;

/// What the two chat tabs share, the room of all captains and the fleet's: the lines of the channel, a line of up to
/// 107 characters to send, the hold on a captain who sends too fast, blocking and reporting, and the mute.
class ChatTabViewPresenter : public Script,
                             public IEventListener<Ref<ChatMessageData>>,
                             public IEventListener<std::string> {
public:
    static constexpr int MaxMessageLength = 107;

    virtual void Setup(bool forceGetMessages) = 0;
    /// Hides every line.
    void CleanUp();
    void OnSendButton();

    void Receive(const std::string& eventId, const Ref<ChatMessageData>& value) override;
    void Receive(const std::string& eventId, const std::string& value) override;

protected:
    /// The channel's own names and calls.
    struct Channel {
        const char* messageEvent;
        const char* loadErrorName;
        const char* sendErrorName;
        const char* reportErrorName;
    };

    virtual const Channel& ChannelInfo() const = 0;
    virtual Task<std::vector<Ref<ChatMessageData>>> GetMessages(bool forceGet) = 0;
    virtual Task<std::string> SendMessage(std::string text) = 0;
    virtual std::string TemplateFor(const ChatMessageData& message) const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    /// Asks for the channel's lines under the loading cloud. An empty answer keeps the lines shown when
    /// `keepRowsOnEmpty` says so.
    void LoadMessages(bool forceGetMessages, bool keepRowsOnEmpty);
    void PrepareInput();
    void AddRow(const Ref<ChatMessageData>& message);
    /// The well of lines says so while nobody has spoken.
    void ShowWhetherAnyoneSpoke();
    void ApplyMuteState();
    void ShowMuted(bool openNotice);
    void ShowUnmuted();
    void Block(const Ref<ChatMessageData>& message);
    void Unblock(const Ref<ChatMessageData>& message);
    void Report(const Ref<ChatMessageData>& message);
    void OpenBanPanel();

    Child<Node> messagesContainer{this, "messagesContainer"};
    Child<Node> quietState{this, "quietState"};
    Child<InputField> messageInput{this, "messageInput"};
    Child<Button> sendButton{this, "sendButton"};
    Child<Node> spamState{this, "spamState"};
    Child<Text> spamTimerText{this, "spamTimerText"};
    Child<Node> muteOverlay{this, "muteOverlay"};
    Child<Button> muteInfoButton{this, "muteInfoButton"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<CustomerSupportService> customerSupportService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<ChatService> chatService;
    Injected<GUIService> guiService;
    float currentChatSpammingTime = 0;
    int currentChatSpammingMessagesCount = 0;
    std::vector<Handle<ChatMessageViewPresenter>> chatMessageViewPresenters;
    Ref<ChatMessageData> lastLocalUserMessageReceived;
    bool maxLengthHit = false;
    Lifetime load;
};

}  // namespace brinehold
