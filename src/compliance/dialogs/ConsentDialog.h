#pragma once

#include <optional>

#include "compliance/dialogs/ComplianceDialog.h"
#include "compliance/dialogs/DialogWidgets.h"

namespace brinehold {

/// The GDPR question: Agree and Decline at the start, or a switch and OK from the privacy settings.
class ConsentDialog : public ComplianceDialog {
public:
    ConsentDialog() : ComplianceDialog(ComplianceDialogType::GDPRConsent) {}

    bool RequestShow(const DialogOptionValues& options) override;
    void Retranslate() override;

private:
    void Awake() override;
    void ShowStatus(ConsentStatus status);
    void Confirm();

    Child<Text> consentTitle{this, "consentTitle"};
    Child<Text> consentBody{this, "consentBody"};
    Child<Text> consentStatusTitle{this, "consentStatusTitle"};
    Child<Button> acceptButton{this, "acceptButton"};
    Child<Button> denyButton{this, "denyButton"};
    Child<Button> okButton{this, "okButton"};
    Child<SwitchButton> consentChangeStatusButton{this, "consentChangeStatusButton"};
    Child<Node> footerAllowDeny{this, "footerAllowDeny"};
    Child<Node> footerOk{this, "footerOk"};
    ConsentStatus consentStatus = ConsentStatus::NoResponse;
    /// The position of the switch, once the player has touched it.
    std::optional<ConsentStatus> wipConsentStatus;
};

}  // namespace brinehold
