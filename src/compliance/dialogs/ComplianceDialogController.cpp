/*
 * Shows one legal dialog at a time and feeds the next from a queue. ShowDialog swaps the current
 * dialog, HideDialog closes it and pulls the next entry, and the queue shows its entries through
 * ShowDialog again. The current entry, the loading indicator and the queue together decide whether
 * the canvas stays active.
 */
#include "compliance/dialogs/ComplianceDialogController.h"

#include "compliance/dialogs/IComplianceControllerAware.h"
#include "framework/logging/Logger.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(ComplianceDialogController);

using DialogQueue = ComplianceDialogController::DialogQueue;

DialogQueue& DialogQueue::Add(DialogType type, DialogOptionValues options, Action<> onLoad) {
    stack.push_back({type, std::move(options), std::move(onLoad)});
    return *this;
}

DialogQueue& DialogQueue::Promote(DialogType type, DialogOptionValues options, Action<> onLoad) {
    // Goes to the front, so with A and B waiting, promoting C gives C, A, B. Promoting several in
    // a row puts the last one first.
    stack.push_front({type, std::move(options), std::move(onLoad)});
    return *this;
}

ComplianceDialogType DialogQueue::DequeueAndShow() {
    if (stack.empty()) {
        return DialogType::None;
    }
    // The entry is taken out before it is shown, because showing runs callbacks that may add to
    // this queue or dequeue from it.
    const QueueStack next = std::move(stack.front());
    stack.pop_front();
    next.Show(dialogController);
    // Names the entry that was taken, even if its dialog refused to show.
    return next.type;
}

void ComplianceDialogController::OnLoaded() {
    for (const DialogType type : EnumValues<DialogType>()) {
        // Hands the controller to each dialog before any is shown, since their buttons call back
        // through it. Only a missing node is logged; a node without the expected script is passed
        // over.
        if (const Handle<IComplianceControllerAware> dialog = DialogOf(type)) {
            dialog->SetComplianceDialogController(this);
        } else if (type != DialogType::None && !GetSceneObject(type)) {
            Logger::Factory::Create("Orvanto.Framework.Services.ComplianceDialogController")
                ->Fatal("Dialog Object is not defined for: {0}", type);
        }
    }
    NoticeDialogLogo->SetSpriteNamed(*OrvoLogo);
    PrivacySettingsLogo->SetSpriteNamed(*OrvoLogo);
}

Handle<Node> ComplianceDialogController::GetSceneObject(DialogType dialogType) const {
    switch (dialogType) {
        case DialogType::Notice:
            return noticeDialog;
        case DialogType::CCPAConsent:
            return ccpaConsentDialog;
        case DialogType::CCPAConsentConfirmation:
            return ccpaConsentConfirmationDialog;
        case DialogType::GDPRConsent:
            return gdprConsentDialog;
        case DialogType::PrivacySettings:
            return privacySettingsDialog;
        case DialogType::ShowMyData:
            return showMyDataDialog;
        case DialogType::Confirmation:
            return confirmationDialog;
        case DialogType::Success:
            return successDialog;
        case DialogType::DeleteMyData:
            return deleteMyDataDialog;
        case DialogType::DeleteMyDataConfirmation:
            return deleteMyDataConfirmationDialog;
        case DialogType::DeletedData:
            return deletedDataDialog;
        case DialogType::Error:
            return errorDialog;
        // None lands here and gives an empty handle, which callers take to mean that there is no
        // dialog.
        default:
            return {};
    }
}

// Null both for a type without a node and for a node without a matching script.
Handle<IComplianceControllerAware> ComplianceDialogController::DialogOf(DialogType dialogType) const {
    const Handle<Node> node = GetSceneObject(dialogType);
    return node ? node->FindScript<IComplianceControllerAware>() : nullptr;
}

void ComplianceDialogController::ShowDialog(DialogType dialogType, DialogOptionValues options, Action<> onLoad) {
    if (dialogType == current.type) {
        return;
    }
    // The old dialog is switched off directly, without RequestHide, so it cannot refuse and OnHide
    // is not raised.
    if (const Handle<Node> shown = GetSceneObject(current.type)) {
        shown->SetActive(false);
    }
    // Cleared before the lookup, so a type without a dialog leaves None as the current one.
    current = {};
    const Handle<IComplianceControllerAware> dialog = DialogOf(dialogType);
    if (!dialog) {
        return;
    }
    // A dialog that refuses may show another from inside the call, which replaces `current`.
    current = {dialogType, options, onLoad};
    // On a refusal the load callback does not run and OnShow is not raised.
    if (!dialog->RequestShow(options)) {
        return;
    }
    SetActive(true);
    Invoke(onLoad);
    OnShow.Raise(dialog->GetDialogType());
}

// Does nothing if no dialog is current. A dialog that refuses to hide stays current, and the queue
// does not advance.
void ComplianceDialogController::HideDialog(bool closeAction) {
    const Handle<IComplianceControllerAware> dialog = DialogOf(current.type);
    if (!dialog || !dialog->RequestHide()) {
        return;
    }
    // Raised while the closing dialog is still current, so a listener can read
    // CurrentDialogType().
    OnHide.Raise(dialog->GetDialogType(), closeAction);
    // A visible loading indicator keeps the canvas up after the dialog has gone.
    if (!loadingIndicator->ActiveSelf()) {
        SetActive(false);
    }
    // Must be cleared before Dequeue, because ShowDialog ignores a request for the current type.
    // With two Error entries queued, the second would otherwise be dropped.
    current = {};
    Dequeue();
}

void ComplianceDialogController::ShowLoading() {
    SetActive(true);
    loadingIndicator->SetActive(true);
}

void ComplianceDialogController::HideLoading() {
    loadingIndicator->SetActive(false);
    // The canvas stays while a dialog is current, since the indicator shares it.
    if (current.type == DialogType::None) {
        SetActive(false);
    }
}

DialogQueue& ComplianceDialogController::BuildQueue() {
    // Created on first use and then reused, so later calls append to the same queue.
    return queue ? *queue : queue.emplace(*this);
}

// With A and B queued, the first call shows A, hiding A shows B, and hiding B finds the queue
// empty and raises OnQueueCompleted. If no queue was ever built, it returns None without the
// event.
ComplianceDialogType ComplianceDialogController::Dequeue() {
    if (!queue) {
        return DialogType::None;
    }
    const DialogType shown = queue->DequeueAndShow();
    if (shown == DialogType::None) {
        OnQueueCompleted.Raise();
    }
    return shown;
}

}  // namespace brinehold
