/*
 * Wires the three steps of a deletion to the controller: a request, its confirmation and a closing
 * message. The dialogs never open one another; each reports its own result, and nothing is deleted
 * here. The texts are set once on waking and can be set again through Retranslate without touching
 * the handlers.
 */
#include "compliance/dialogs/DeleteMyDataDialogs.h"

namespace brinehold {

REGISTER_SCRIPT(DeleteMyDataDialog);
REGISTER_SCRIPT(DeleteMyDataConfirmationDialog);
REGISTER_SCRIPT(DeletedDataDialog);

void DeleteMyDataDialog::Awake() {
    Retranslate();
    yesButton->onClick.Add(this, [this] { dialogController->HideDialogWithDeleteMyDataRequestResult(true); });
    cancelButton->onClick.Add(this, [this] { dialogController->HideDialogWithDeleteMyDataRequestResult(false); });
    // Closing goes through the base class's CloseOnClick, apart from the cancel button, which
    // reports an explicit false.
    CloseOnClick(*closeButton, /*closeAction=*/true);
}

void DeleteMyDataDialog::Retranslate() {
    Translate(*deleteMyDataTitle, Phrase::DeleteMyData_Title);
    Translate(*deleteMyDataBody, Phrase::DeleteMyData_Body);
    Translate(*deleteMyDataConfirmationBody, Phrase::DeleteMyData_ConfirmationBody);
    Translate(*yesButton, Phrase::DeleteMyData_Yes);
    Translate(*cancelButton, Phrase::DeleteMyData_Cancel);
}

void DeleteMyDataConfirmationDialog::Awake() {
    Retranslate();
    // This answer has its own controller call, distinct from the first dialog's, so a yes to the
    // first question cannot be taken for the final one.
    yesButton->onClick.Add(this, [this] { dialogController->HideDialogWithDeleteMyDataResult(true); });
    cancelButton->onClick.Add(this, [this] { dialogController->HideDialogWithDeleteMyDataResult(false); });
    CloseOnClick(*closeButton, /*closeAction=*/true);
}

void DeleteMyDataConfirmationDialog::Retranslate() {
    Translate(*deleteMyDataConfirmationTitle, Phrase::DeleteMyDataConfirmation_Title);
    Translate(*deleteMyDataConfirmationBody, Phrase::DeleteMyDataConfirmation_Body);
    Translate(*deleteMyDataConfirmationConfirmationBody, Phrase::DeleteMyDataConfirmation_ConfirmationBody);
    Translate(*yesButton, Phrase::DeleteMyDataConfirmation_Yes);
    Translate(*cancelButton, Phrase::DeleteMyDataConfirmation_Cancel);
}

void DeletedDataDialog::Awake() {
    Retranslate();
    // OK is the one button wired here, and its result carries no value because there is nothing
    // left to choose.
    okButton->onClick.Add(this, [this] { dialogController->HideDialogWithDeletedDataResult(); });
}

void DeletedDataDialog::Retranslate() {
    Translate(*deletedDataTitle, Phrase::DeletedData_Title);
    Translate(*deletedDataBody, Phrase::DeletedData_Body);
    Translate(*okButton, Phrase::DeletedData_Ok);
}

}  // namespace brinehold
