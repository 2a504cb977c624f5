#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// The shared notice with a title and one captioned button. It leaves the game clock alone.
class NotificationPanelViewPresenter : public Script {
public:
    /// An empty `buttonText` reads as OK. `confirmation` runs after the panel has closed.
    void SetData(const std::string& title, const std::string& text, const std::string& buttonText = {},
                 Action<> confirmation = {}, bool forceContinueGameTime = false);

private:
    void Awake() override;
    void OnConfirmation();

    Child<Text> titleText{this, "titleText"};
    Child<Text> infoText{this, "infoText"};
    Child<Text> confirmationButtonText{this, "confirmationButtonText"};
    Child<Button> confirmationButton{this, "confirmationButton"};
    Injected<GUIService> guiService;
    Action<> confirmationAction;
};

}  // namespace brinehold
