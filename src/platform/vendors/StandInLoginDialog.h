#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/scene/Script.h"
#include "platform/scene/templates/Fields.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"

namespace brinehold {

/// The log-in sheet of a social network on this machine: a plain dialog that says it is a local stand-in and asks for
/// the name to log in as. It destroys itself once answered. The back key cancels it, as it does a phone's sheet, and a
/// sheet that goes without an answer counts as cancelled, so that whoever waits on it is always told.
class StandInLoginDialog : public Script {
public:
    /// The answer is the chosen name, or nothing when the player cancelled.
    static void Show(const std::string& networkName, const std::string& suggestedName,
                     Action<const std::optional<std::string>&> answer);

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Answer(std::optional<std::string> name);

    Child<Text> standInTitle{this, "standInTitle"};
    Child<InputField> standInName{this, "standInName"};
    Child<Button> standInCancel{this, "standInCancel"};
    Child<Button> standInConfirm{this, "standInConfirm"};
    Action<const std::optional<std::string>&> answer;
    /// Whether the name field had the keyboard as the frame began: the back key then only takes the keyboard away.
    bool wasTyping = false;
};

}  // namespace brinehold
