/*
 * Runs the two-step change of the player's data-sharing choice. The offer leads to the
 * confirmation, and the confirmation either reports the opposite status or leads back. The status
 * travels in the dialog options at every step, and the result goes to the controller.
 */
#include "compliance/dialogs/CCPADialogs.h"

#include "compliance/dialogs/DialogWidgets.h"

namespace brinehold {

REGISTER_SCRIPT(CCPAConsentDialog);
REGISTER_SCRIPT(CCPAConsentConfirmationDialog);

bool CCPADialog::RequestShow(const DialogOptionValues& options) {
    // Must come before Retranslate, which chooses its wording by this status. Both run before the
    // base call makes the dialog visible, so old texts do not show.
    ccpaConsentStatus = ReadOption<ConsentStatus>(options, DialogOptions::CcpaConsentStatus);
    Retranslate();
    return ComplianceDialog::RequestShow(options);
}

void CCPAConsentDialog::Awake() {
    Retranslate();
    okButton->onClick.Add(this, [this] {
        // ShowDialog swaps the dialogs without raising an answer or moving the queue on, so the
        // flow is still open.
        dialogController->ShowDialog(ComplianceDialogType::CCPAConsentConfirmation,
                                     {{DialogOptions::CcpaConsentStatus, ccpaConsentStatus}});
    });
    // Closing reports "not changed" together with the status the dialog was shown with.
    closeButton->onClick.Add(
        this, [this] { dialogController->HideDialogWithCCPAResultWithImmediateSync(false, ccpaConsentStatus); });
}

void CCPAConsentDialog::Retranslate() {
    const bool isOptedOut = IsOptedOut();
    Translate(*ccpaConsentTitle, isOptedOut ? Phrase::CCPA_EnableLimitedDataSharing_Title
                                            : Phrase::CCPA_DontSellMyPersonalInformation_Title);
    Translate(*okButton, isOptedOut ? Phrase::CCPA_TurnOnRelevantAds : Phrase::CCPA_TurnOffRelevantAds);
    const char* bodyKey =
        isOptedOut ? Phrase::CCPA_EnableLimitedDataSharing_Body : Phrase::CCPA_DontSellMyPersonalInformation_Body;
    const std::string body = GetPhrase(bodyKey, {ParentCompany});
    // The phrase's privacy policy link is pointed at the other policy's id after the company name
    // has been filled in.
    SetRichText(*ccpaConsentBody, Relink(body, LegalLinks::PrivacyPolicy, LegalLinks::OrvoPrivacyPolicy));
}

void CCPAConsentConfirmationDialog::Awake() {
    confirmButton->onClick.Add(this, [this] {
        // Deny becomes Accept. Accept and NoResponse both become Deny, so a player who has never
        // answered is opted out by confirming.
        const auto opposite = ccpaConsentStatus == ConsentStatus::Deny ? ConsentStatus::Accept : ConsentStatus::Deny;
        dialogController->HideDialogWithCCPAResultWithImmediateSync(true, opposite);
    });
    cancelButton->onClick.Add(this, [this] {
        // Hands the same status back, so the offer returns with the wording it had before.
        dialogController->ShowDialog(ComplianceDialogType::CCPAConsent,
                                     {{DialogOptions::CcpaConsentStatus, ccpaConsentStatus}});
    });
}

void CCPAConsentConfirmationDialog::Retranslate() {
    const bool isOptedOut = IsOptedOut();
    Translate(*ccpaConsentTitle, isOptedOut ? Phrase::CCPA_EnableLimitedDataSharingConfirmation_Title
                                            : Phrase::CCPA_DontSellMyPersonalInformationConfirmation_Title);
    Translate(*ccpaConsentBody, isOptedOut ? Phrase::CCPA_EnableLimitedDataSharingConfirmation_Body
                                           : Phrase::CCPA_DontSellMyPersonalInformationConfirmation_Body);
    Translate(*cancelButton, Phrase::CCPA_Back);
    Translate(*confirmButton, Phrase::CCPA_Confirm);
}

}  // namespace brinehold
