/*
 * Declares the dialogs that lead a player through deleting their data, one class for each step.
 * They share no state: each passes its own dialog type to the base class and binds its own
 * widgets, so the order of the steps is not kept here.
 */
#pragma once

#include "compliance/dialogs/ComplianceDialog.h"

namespace brinehold {

/// The first of two questions before a deletion.
class DeleteMyDataDialog : public ComplianceDialog {
public:
    // The type given here is the one the controller's ShowDialog is asked for when the privacy
    // settings start a deletion.
    DeleteMyDataDialog() : ComplianceDialog(ComplianceDialogType::DeleteMyData) {}

    void Retranslate() override;

private:
    // Sets the texts first, then attaches the button handlers.
    void Awake() override;

    Child<Text> deleteMyDataTitle{this, "deleteMyDataTitle"};
    Child<Text> deleteMyDataBody{this, "deleteMyDataBody"};
    Child<Text> deleteMyDataConfirmationBody{this, "deleteMyDataConfirmationBody"};
    Child<Button> yesButton{this, "yesButton"};
    Child<Button> cancelButton{this, "cancelButton"};
    Child<Button> closeButton{this, "closeButton"};
};

/// The last question before a deletion.
class DeleteMyDataConfirmationDialog : public ComplianceDialog {
public:
    // A type of its own keeps this question apart from the first one, although both have the same
    // set of buttons.
    DeleteMyDataConfirmationDialog() : ComplianceDialog(ComplianceDialogType::DeleteMyDataConfirmation) {}

    void Retranslate() override;

private:
    void Awake() override;

    Child<Text> deleteMyDataConfirmationTitle{this, "deleteMyDataConfirmationTitle"};
    Child<Text> deleteMyDataConfirmationBody{this, "deleteMyDataConfirmationBody"};
    Child<Text> deleteMyDataConfirmationConfirmationBody{this, "deleteMyDataConfirmationConfirmationBody"};
    Child<Button> yesButton{this, "yesButton"};
    Child<Button> cancelButton{this, "cancelButton"};
    Child<Button> closeButton{this, "closeButton"};
};

/// The farewell after a deletion.
class DeletedDataDialog : public ComplianceDialog {
public:
    DeletedDataDialog() : ComplianceDialog(ComplianceDialogType::DeletedData) {}

    // Sets texts and nothing else, so it holds no state and may run again at any time.
    void Retranslate() override;

private:
    void Awake() override;

    Child<Text> deletedDataTitle{this, "deletedDataTitle"};
    Child<Text> deletedDataBody{this, "deletedDataBody"};
    Child<Button> okButton{this, "okButton"};
};

}  // namespace brinehold
