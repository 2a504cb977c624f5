/*
 * Asks the GDPR question with one of two footers, chosen on each show by ShowWithAllowDeny. Allow
 * and deny report to the controller at once, while the switch records a pending status that waits
 * for OK.
 */
#include "compliance/dialogs/ConsentDialog.h"

#include <utility>

namespace brinehold {

REGISTER_SCRIPT(ConsentDialog);

void ConsentDialog::Awake() {
    Retranslate();
    acceptButton->onClick.Add(this, [this] { dialogController->HideDialogWithConsentResult(true); });
    denyButton->onClick.Add(this, [this] { dialogController->HideDialogWithConsentResult(false); });
    okButton->onClick.Add(this, [this] { Confirm(); });
    consentChangeStatusButton->OnToggle.Add(this, [this](bool isOn) {
        wipConsentStatus = isOn ? ConsentStatus::Accept : ConsentStatus::Deny;
        ShowStatus(*wipConsentStatus);
    });
}

bool ConsentDialog::RequestShow(const DialogOptionValues& options) {
    consentStatus = ReadOption<ConsentStatus>(options, DialogOptions::GdprConsentStatus);
    ShowStatus(consentStatus);
    if (consentStatus == ConsentStatus::Accept) {
        consentChangeStatusButton->SetIsChecked(true);
    }
    // Setting the switch above can raise OnToggle, which records a pending status as if the player
    // had moved it, so it is dropped here.
    wipConsentStatus.reset();
    const bool asks = ReadOption<bool>(options, DialogOptions::ShowWithAllowDeny);
    footerAllowDeny->SetActive(asks);
    footerOk->SetActive(!asks);
    return ComplianceDialog::RequestShow(options);
}

void ConsentDialog::Retranslate() {
    Translate(*consentTitle, Phrase::Consent_Title);
    Translate(*acceptButton, Phrase::Consent_Accept);
    Translate(*denyButton, Phrase::Consent_Deny);
    Translate(*okButton, Phrase::Consent_Ok);

    // The question is about advertising, so every policy link in it leads to that page.
    std::string body = GetPhrase(Phrase::Consent_Body, {ParentCompany});
    // This pass must come first: the next one then carries both kinds of link on to the
    // advertising page.
    body = Relink(body, LegalLinks::PrivacyPolicy, LegalLinks::OrvoPrivacyPolicy);
    SetRichText(*consentBody, Relink(body, LegalLinks::OrvoPrivacyPolicy, LegalLinks::LegalAds));
}

void ConsentDialog::ShowStatus(ConsentStatus status) {
    consentStatusTitle->SetText(GetPhrase(status == ConsentStatus::Accept ? Phrase::Consent_On : Phrase::Consent_Off));
}

void ConsentDialog::Confirm() {
    // Taking the pending choice also empties it; an untouched switch falls back to the stored
    // status. With Deny stored, switching on and off again sends false and Deny, while leaving it
    // on sends true and Accept.
    const ConsentStatus chosen = std::exchange(wipConsentStatus, std::nullopt).value_or(consentStatus);
    dialogController->HideDialogWithConsentResultWithImmediateSync(chosen != consentStatus, chosen);
}

}  // namespace brinehold
