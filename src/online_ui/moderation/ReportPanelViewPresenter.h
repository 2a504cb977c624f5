#pragma once

#include <vector>

#include "accounts/moderation/ReportReason.h"
#include "online/chat/ChatMessageData.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// Asks the captain to confirm the report of a chat message and of the captain who sent it, and sends both.
class ReportPanelViewPresenter : public Script {
public:
    void SetData(const Ref<ChatMessageData>& messageData);
    void OnConfirm();

private:
    void Awake() override;
    void Report();
    void ShowThanks();

    Child<Text> descriptionText{this, "descriptionText"};
    Child<Button> confirmButton{this, "confirmButton"};
    Child<Button> cancelButton{this, "cancelButton"};
    Injected<GUIService> guiService;
    Ref<ChatMessageData> chatMessageData;
    std::vector<ReportReason> reportReasons;
};

}  // namespace brinehold
