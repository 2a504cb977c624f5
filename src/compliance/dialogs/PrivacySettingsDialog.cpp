/*
 * Offers the legal pages, the consent choices and the requests about the player's data, and hands
 * each tap to the controller. The options of each show decide which consent rows appear and which
 * statuses are kept; those statuses later set a label and are passed on to the consent dialogs.
 */
#include "compliance/dialogs/PrivacySettingsDialog.h"

#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(PrivacySettingsDialog);

namespace {

// The height with both consent rows present; Arrange takes a row off for each one that is skipped.
constexpr float FullHeight = 760;
constexpr float RowHeight = 100;
constexpr Vector2 UpperRow{-69.5f, 328};
constexpr Vector2 LowerRow{-69.5f, 220};

}  // namespace

void PrivacySettingsDialog::Awake() {
    LoadCustomLogo(logo);
    Retranslate();
    termsOfServiceButton->onClick.Add(this, [this] {
        // The request names this dialog as its source and is made before the dialog is hidden.
        dialogController->HandleTermsOfServiceOpenRequest(GetDialogType());
        dialogController->HideDialog(false);
    });
    privacySettingsButton->onClick.Add(this, [this] {
        dialogController->HandlePrivacyPolicyOpenRequest(GetDialogType());
        dialogController->HideDialog(false);
    });
    changeCCPAConsentButton->onClick.Add(this, [this] {
        // The handler captures the dialog and not the status, so it sends the status from the
        // latest show, although it was attached in Awake.
        dialogController->ShowDialog(ComplianceDialogType::CCPAConsent,
                                     {{DialogOptions::CcpaConsentStatus, ccpaConsentStatus}});
    });
    changeGDPRConsentStatusButton->onClick.Add(this, [this] {
        dialogController->ShowDialog(ComplianceDialogType::GDPRConsent,
                                     {{DialogOptions::GdprConsentStatus, gdprConsentStatus}});
    });
    deleteMyDataButton->onClick.Add(this, [this] { dialogController->ShowDialog(ComplianceDialogType::DeleteMyData); });
    showMyDataButton->onClick.Add(this, [this] { dialogController->HideDialogWithShowMyDataRequest(); });
    CloseOnClick(*closeButton, /*closeAction=*/true);
}

bool PrivacySettingsDialog::RequestShow(const DialogOptionValues& options) {
    Arrange(ReadOption<bool>(options, DialogOptions::SkipCcpaConsent),
            ReadOption<bool>(options, DialogOptions::SkipGdprConsent));
    ccpaConsentStatus = ReadOption<ConsentStatus>(options, DialogOptions::CcpaConsentStatus);
    gdprConsentStatus = ReadOption<ConsentStatus>(options, DialogOptions::GdprConsentStatus);
    // The CCPA label depends on the status just read, so the texts are set again after it.
    Retranslate();
    return ComplianceDialog::RequestShow(options);
}

void PrivacySettingsDialog::Arrange(bool skipCcpa, bool skipGdpr) {
    changeCCPAConsentButton->SetActive(!skipCcpa);
    changeGDPRConsentStatusButton->SetActive(!skipGdpr);
    // The CCPA row moves down into the GDPR row's place when that one is skipped, which leaves no
    // gap. Skipping GDPR alone puts it at 220 and makes the dialog 660 high; skipping both gives
    // 560.
    changeCCPAConsentButton->GetScript<RectTransform>()->SetAnchoredPosition(skipGdpr ? LowerRow : UpperRow);
    changeGDPRConsentStatusButton->GetScript<RectTransform>()->SetAnchoredPosition(LowerRow);
    GetScript<RectTransform>()->SetHeight(FullHeight - (skipCcpa ? RowHeight : 0) - (skipGdpr ? RowHeight : 0));
}

void PrivacySettingsDialog::Retranslate() {
    // Only an explicit Deny counts as opted out. With NoResponse the button still offers the
    // opt-out, just as it does with Accept.
    const bool isOptedOut = ccpaConsentStatus == ConsentStatus::Deny;
    Translate(*changeCCPAConsentButton, isOptedOut ? Phrase::PrivacySettings_EnableLimitedDataSharing
                                                   : Phrase::PrivacySettings_DontSellMyPersonalInformation);
    Translate(*termsOfServiceButton, Phrase::PrivacySettings_TermsOfService);
    Translate(*privacySettingsButton, Phrase::PrivacySettings_PrivacySettings);
    Translate(*changeGDPRConsentStatusButton, Phrase::PrivacySettings_ChangeConsentStatus);
    Translate(*deleteMyDataButton, Phrase::PrivacySettings_DeleteMyData);
    Translate(*showMyDataButton, Phrase::PrivacySettings_ShowMyData);
}

}  // namespace brinehold
