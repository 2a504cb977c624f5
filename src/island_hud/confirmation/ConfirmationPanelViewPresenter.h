#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// The shared yes/no dialog. The game clock stands still while it is shown.
class ConfirmationPanelViewPresenter : public Script {
public:
    /// Call it after opening the panel. The chosen action runs once the panel has closed, so it may open it again.
    void SetData(const std::string& title, const std::string& text, Action<> confirmation,
                 bool isHcSpendConfirmationPanel = false, Action<> denial = {}, bool forceContinueGameTime = false);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Answer(const std::string& trackedButton, Action<> action);

    Child<Text> titleText{this, "titleText"};
    Child<Text> infoText{this, "infoText"};
    Child<Button> confirmationButton{this, "confirmationButton"};
    Child<Button> denialButton{this, "denialButton"};
    Injected<GUIService> guiService;

    Action<> confirmationAction;
    Action<> denialAction;
    bool isHcSpendConfirmationPanel = false;
};

}  // namespace brinehold
