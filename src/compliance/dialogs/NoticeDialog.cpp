/*
 * Shows the terms of service with a body that depends on who is reading: an existing player, a new
 * one, or one whose accepted terms have changed. Each show stores those facts and then rebuilds
 * the texts, and accepting reports true to the controller.
 */
#include "compliance/dialogs/NoticeDialog.h"

namespace brinehold {

REGISTER_SCRIPT(NoticeDialog);

namespace {

constexpr char ProductName[] = "Brinehold";

}  // namespace

void NoticeDialog::Awake() {
    LoadCustomLogo(logo);
    Retranslate();
    acceptButton->onClick.Add(this, [this] { dialogController->HideDialogWithTermsOfServiceResult(true); });
}

bool NoticeDialog::RequestShow(const DialogOptionValues& options) {
    isExistingOrvoUserAfterHalvorn = ReadOption<bool>(options, DialogOptions::ExistingPlayerFirstTimeAfterHalvorn);
    isLegalAmendedSinceClientAccepts = ReadOption<bool>(options, DialogOptions::IsLegalAmendedSinceClientAccepts);
    // Awake built the body from the default flags, so it has to be built again once the options
    // are known.
    Retranslate();
    return ComplianceDialog::RequestShow(options);
}

void NoticeDialog::Retranslate() {
    Translate(*noticeTitle, Phrase::Notice_Title);
    Translate(*acceptButton, Phrase::Notice_Accept);
    SetRichText(*noticeBody, Body());
}

std::string NoticeDialog::Body() const {
    // This case wins over an amendment: with both flags set, the update sentence is not shown.
    if (isExistingOrvoUserAfterHalvorn) {
        return GetPhrase(Phrase::Notice_BodyForExistingPlayers, {ProductName, ParentCompany});
    }
    const std::string terms = GetPhrase(Phrase::Notice_BodyForNewPlayers, {ParentCompany});
    return isLegalAmendedSinceClientAccepts ? GetPhrase(Phrase::Notice_BodyForLegalUpdate) + " " + terms : terms;
}

}  // namespace brinehold
