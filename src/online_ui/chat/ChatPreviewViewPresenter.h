#pragma once

#include <vector>

#include "app/base/events/IEventListener.h"
#include "online/chat/ChatMessageData.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class ChatService;
class DatabaseService;
class GUIService;

/// The last lines of the room of all captains, on the HUD; a tap opens the room.
class ChatPreviewViewPresenter : public Script,
                                 public IEventListener<>,
                                 public IEventListener<Ref<ChatMessageData>>,
                                 public IEventListener<bool> {
public:
    /// The newest message goes on the bottom line; lines without a message keep their text.
    void Fill(const std::vector<Ref<ChatMessageData>>& messages);

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const Ref<ChatMessageData>& value) override;
    void Receive(const std::string& eventId, const bool& value) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh(const char* errorName);
    bool PreviewOn();
    void ShowQuietWhileEmpty();

    Child<Node> previewRoot{this, "previewRoot"};
    Child<Button> chatButton{this, "chatButton"};
    ChildList<Text> playerNameTexts{this, "playerNameText"};
    ChildList<Text> messagesTexts{this, "messageText"};
    /// Stands in the card while the room has nothing to show, so that it is never an empty box.
    Child<Node> quietText{this, "quietText"};
    Injected<DatabaseService> databaseService;
    Injected<ChatService> chatService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
