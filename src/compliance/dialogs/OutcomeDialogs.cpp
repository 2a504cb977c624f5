/*
 * Tells the player how a request ended, with an OK button that closes the dialog. The error dialog
 * picks its wording from the connection flag, which each show sets anew.
 */
#include "compliance/dialogs/OutcomeDialogs.h"

namespace brinehold {

REGISTER_SCRIPT(SuccessDialog);
REGISTER_SCRIPT(ErrorDialog);

void SuccessDialog::Awake() {
    Retranslate();
    CloseOnClick(*okButton, /*closeAction=*/false);
}

void SuccessDialog::Retranslate() {
    Translate(*successTitle, Phrase::Success_Title);
    Translate(*successBody, Phrase::Success_Body);
    Translate(*okButton, Phrase::Success_Ok);
}

void ErrorDialog::Awake() {
    Retranslate();
    CloseOnClick(*okButton, /*closeAction=*/false);
}

bool ErrorDialog::RequestShow(const DialogOptionValues& options) {
    // Stored before Retranslate, which chooses the title, body and button label by it. A missing
    // option gives the general error, even after a connection error was shown.
    connectionError = ReadOption<bool>(options, DialogOptions::ConnectionError);
    Retranslate();
    return ComplianceDialog::RequestShow(options);
}

void ErrorDialog::Retranslate() {
    Translate(*errorTitle, connectionError ? Phrase::Connection_Error_Title : Phrase::Error_Title);
    Translate(*errorBody, connectionError ? Phrase::Connection_Error_Body : Phrase::Error_Body);
    Translate(*okButton, connectionError ? Phrase::Connection_Error_Ok : Phrase::Error_Ok);
}

}  // namespace brinehold
