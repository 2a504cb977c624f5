#pragma once

#include "compliance/dialogs/ComplianceDialog.h"

namespace brinehold {

/// Says that the address is verified and the player's data is on its way.
class SuccessDialog : public ComplianceDialog {
public:
    SuccessDialog() : ComplianceDialog(ComplianceDialogType::Success) {}

    void Retranslate() override;

private:
    void Awake() override;

    Child<Text> successTitle{this, "successTitle"};
    Child<Text> successBody{this, "successBody"};
    Child<Button> okButton{this, "okButton"};
};

/// Says that a request failed, or that there is no network to make it on.
class ErrorDialog : public ComplianceDialog {
public:
    ErrorDialog() : ComplianceDialog(ComplianceDialogType::Error) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;

    Child<Text> errorTitle{this, "errorTitle"};
    Child<Text> errorBody{this, "errorBody"};
    Child<Button> okButton{this, "okButton"};
    bool connectionError = false;
};

}  // namespace brinehold
