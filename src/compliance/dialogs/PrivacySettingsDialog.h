#pragma once

#include "compliance/dialogs/ComplianceDialog.h"

namespace brinehold {

/// The menu of legal pages and privacy choices. It shrinks by a row for each consent that does not apply.
class PrivacySettingsDialog : public ComplianceDialog {
public:
    PrivacySettingsDialog() : ComplianceDialog(ComplianceDialogType::PrivacySettings) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;
    void Arrange(bool skipCcpa, bool skipGdpr);

    Child<Button> termsOfServiceButton{this, "termsOfServiceButton"};
    Child<Button> privacySettingsButton{this, "privacySettingsButton"};
    Child<Button> changeCCPAConsentButton{this, "changeCCPAConsentButton"};
    Child<Button> changeGDPRConsentStatusButton{this, "changeGDPRConsentStatusButton"};
    Child<Button> deleteMyDataButton{this, "deleteMyDataButton"};
    Child<Button> showMyDataButton{this, "showMyDataButton"};
    Child<Button> closeButton{this, "closeButton"};
    OptionalChild<Image> logo{this, "logo"};
    ConsentStatus ccpaConsentStatus = ConsentStatus::NoResponse;
    ConsentStatus gdprConsentStatus = ConsentStatus::NoResponse;
};

}  // namespace brinehold
