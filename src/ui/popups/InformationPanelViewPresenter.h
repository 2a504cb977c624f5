#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/popups/PausingPopup.h"

namespace brinehold {

/// The shared notice with an OK button.
class InformationPanelViewPresenter : public PausingPopup {
public:
    /// The callback runs after the panel has closed, so it may open it again.
    void SetData(const std::string& text, Action<> callback = {});

private:
    void Awake() override;
    void OnOk();

    Child<Text> infoText{this, "infoText"};
    Child<Button> okButton{this, "okButton"};
    Action<> callbackOnOk;
};

}  // namespace brinehold
