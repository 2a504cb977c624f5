#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compliance/dialogs/ComplianceDialog.h"
#include "platform/widgets/controls/InputField.h"

namespace brinehold {

/// Asks for the address to which a code, and then the player's data, is sent.
class ShowMyDataDialog : public ComplianceDialog {
public:
    ShowMyDataDialog() : ComplianceDialog(ComplianceDialogType::ShowMyData) {}

    /// A name, an at sign, and two or more dotted words of which the last has two to four characters.
    static bool IsValidEmail(std::string_view address);

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;
    std::optional<std::string> ValidAddress() const;
    void Submit();

    Child<Text> showMyDataTitle{this, "showMyDataTitle"};
    Child<Text> showMyDataBody{this, "showMyDataBody"};
    Child<Text> emailTitle{this, "emailTitle"};
    Child<Text> errorMessage{this, "errorMessage"};
    Child<Button> enterCodeButton{this, "enterCodeButton"};
    Child<Button> submitButton{this, "submitButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<InputField> emailInputField{this, "emailInputField"};
};

/// Asks for the code that was sent. Without an address it sends the player back a step.
class ConfirmationDialog : public ComplianceDialog {
public:
    ConfirmationDialog() : ComplianceDialog(ComplianceDialogType::Confirmation) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;
    void Submit();

    Child<Text> confirmationTitle{this, "confirmationTitle"};
    Child<Text> confirmationBody{this, "confirmationBody"};
    Child<Text> codeTitle{this, "codeTitle"};
    Child<Text> errorMessage{this, "errorMessage"};
    Child<Button> requestNewCodeButton{this, "requestNewCodeButton"};
    Child<Button> submitButton{this, "submitButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<InputField> codeInputField{this, "codeInputField"};
    std::string email;
};

}  // namespace brinehold
