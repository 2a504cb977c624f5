#pragma once

#include "compliance/dialogs/ComplianceDialog.h"

namespace brinehold {

/// Offers to turn data sharing off, or back on. Its button only leads to the confirmation.
class CCPAConsentDialog : public ComplianceDialog {
public:
    CCPAConsentDialog() : ComplianceDialog(ComplianceDialogType::CCPAConsent) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;

    Child<Text> ccpaConsentTitle{this, "ccpaConsentTitle"};
    Child<Text> ccpaConsentBody{this, "ccpaConsentBody"};
    Child<Button> okButton{this, "okButton"};
    Child<Button> closeButton{this, "closeButton"};
    ConsentStatus ccpaConsentStatus = ConsentStatus::NoResponse;
};

/// Confirms the change, and answers with the opposite of the status that it was shown with.
class CCPAConsentConfirmationDialog : public ComplianceDialog {
public:
    CCPAConsentConfirmationDialog() : ComplianceDialog(ComplianceDialogType::CCPAConsentConfirmation) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;

    Child<Text> ccpaConsentTitle{this, "ccpaConsentTitle"};
    Child<Text> ccpaConsentBody{this, "ccpaConsentBody"};
    Child<Button> confirmButton{this, "confirmButton"};
    Child<Button> cancelButton{this, "cancelButton"};
    ConsentStatus ccpaConsentStatus = ConsentStatus::NoResponse;
};

}  // namespace brinehold
