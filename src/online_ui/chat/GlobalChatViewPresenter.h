#pragma once

#include "online_ui/chat/ChatTabViewPresenter.h"

namespace brinehold {

class DatabaseService;

/// The room where every captain talks, as a tab of the PvP panel. It also switches the HUD's preview of the room.
class GlobalChatViewPresenter : public ChatTabViewPresenter {
public:
    void Setup(bool forceGetMessages) override;
    void OnPreviewToggle();

protected:
    const Channel& ChannelInfo() const override;
    Task<std::vector<Ref<ChatMessageData>>> GetMessages(bool forceGet) override;
    Task<std::string> SendMessage(std::string text) override;

private:
    void Awake() override;
    void ShowPreviewSetting(bool on);

    Child<Button> previewToggleButton{this, "previewToggleButton"};
    Child<Node> previewOnIndicator{this, "previewOnIndicator"};
    Child<Node> previewOffIndicator{this, "previewOffIndicator"};
    Injected<DatabaseService> databaseService;
};

}  // namespace brinehold
