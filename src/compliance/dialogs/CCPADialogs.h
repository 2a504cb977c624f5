#pragma once

#include "compliance/dialogs/ComplianceDialog.h"

namespace brinehold {

/// What the offer and its confirmation share: both are shown with the player's present data-sharing status, and word
/// their title and body by it.
class CCPADialog : public ComplianceDialog {
public:
    bool RequestShow(const DialogOptionValues& options) override;

protected:
    using ComplianceDialog::ComplianceDialog;

    bool IsOptedOut() const { return ccpaConsentStatus == ConsentStatus::Deny; }

    Child<Text> ccpaConsentTitle{this, "ccpaConsentTitle"};
    Child<Text> ccpaConsentBody{this, "ccpaConsentBody"};
    ConsentStatus ccpaConsentStatus = ConsentStatus::NoResponse;
};

/// Offers to turn data sharing off, or back on. Its button only leads to the confirmation.
class CCPAConsentDialog : public CCPADialog {
public:
    CCPAConsentDialog() : CCPADialog(ComplianceDialogType::CCPAConsent) {}

    void Retranslate() override;

private:
    void Awake() override;

    Child<Button> okButton{this, "okButton"};
    Child<Button> closeButton{this, "closeButton"};
};

/// Confirms the change, and answers with the opposite of the status that it was shown with.
class CCPAConsentConfirmationDialog : public CCPADialog {
public:
    CCPAConsentConfirmationDialog() : CCPADialog(ComplianceDialogType::CCPAConsentConfirmation) {}

    void Retranslate() override;

private:
    void Awake() override;

    Child<Button> confirmButton{this, "confirmButton"};
    Child<Button> cancelButton{this, "cancelButton"};
};

}  // namespace brinehold
