#pragma once

#include <deque>
#include <optional>
#include <string>

#include "compliance/consent/ConsentStatus.h"
#include "compliance/dialogs/ComplianceDialogType.h"
#include "platform/core/Event.h"
#include "platform/scene/Script.h"

namespace brinehold {

class IComplianceControllerAware;
class Image;

/// The root of the legal dialogs' canvas. It shows one dialog at a time, queues those still to come, and turns the
/// player's answers into events. It decides nothing about consent. The canvas shows only while it has something to
/// show.
class ComplianceDialogController : public Script {
public:
    using DialogType = ComplianceDialogType;

    /// A dialog and what to show it with.
    struct QueueStack {
        void Show(ComplianceDialogController& dialogController) const {
            dialogController.ShowDialog(type, options, onLoad);
        }

        DialogType type = DialogType::None;
        DialogOptionValues options;
        Action<> onLoad;
    };

    class DialogQueue {
    public:
        explicit DialogQueue(ComplianceDialogController& dialogController) : dialogController(dialogController) {}

        DialogQueue& Add(DialogType type, DialogOptionValues options = {}, Action<> onLoad = {});
        /// Jumps the queue, but does not interrupt the dialog that shows.
        DialogQueue& Promote(DialogType type, DialogOptionValues options = {}, Action<> onLoad = {});
        DialogType DequeueAndShow();

    private:
        std::deque<QueueStack> stack;
        ComplianceDialogController& dialogController;
    };

    /// Replaces the current dialog without any event for that one. The dialog that shows already is left as it is.
    void ShowDialog(DialogType dialogType, DialogOptionValues options = {}, Action<> onLoad = {});
    /// Goes on to the next dialog of the queue. `closeAction` says that the close button was used.
    void HideDialog(bool closeAction);
    void ShowLoading();
    void HideLoading();
    DialogType CurrentDialogType() const { return current.type; }
    Handle<Node> GetSceneObject(DialogType dialogType) const;

    DialogQueue& BuildQueue();
    DialogType Dequeue();
    void PromoteCurrentIntoQueue() { BuildQueue().Promote(current.type, current.options, current.onLoad); }

    void HandleTermsOfServiceOpenRequest(DialogType from) { OnTermsOfServiceOpenRequest.Raise(from); }
    void HandlePrivacyPolicyOpenRequest(DialogType from) { OnPrivacyPolicyOpenRequest.Raise(from); }
    void HandleOrvoPrivacyPolicyOpenRequest(DialogType from) { OnOrvoPrivacyPolicyOpenRequest.Raise(from); }
    void HandleLegalAdsOpenRequest(DialogType from) { OnLegalAdsOpenRequest.Raise(from); }

    // Each answer raises its event first, and then hides whichever dialog is current.
    void HideDialogWithTermsOfServiceResult(bool accepted) { Answer(OnTermOfServiceResult, accepted); }
    void HideDialogWithConsentResult(bool allowed) { Answer(OnConsentResult, allowed); }
    void HideDialogWithConsentResultWithImmediateSync(bool changed, ConsentStatus status) {
        Answer(OnConsentResultWithImmediateSync, changed, status);
    }
    void HideDialogWithCCPAResultWithImmediateSync(bool changed, ConsentStatus status) {
        Answer(OnCCPAResultWithImmediateSync, changed, status);
    }
    void HideDialogWithShowMyDataResult(const std::string& email) { Answer(OnShowMyData, email); }
    void HideDialogWithEnterCodeRequest(const std::optional<std::string>& email) { Answer(OnRequestCode, email); }
    void HideDialogWithConfirmationResult(const std::string& email, const std::string& code) {
        Answer(OnConfirmation, email, code);
    }
    void HideDialogWithNewCodeRequest(const std::string& email) { Answer(OnRequestNewCode, email); }
    void HideDialogWithShowMyDataRequest() { Answer(OnShowMyDataRequest); }
    void HideDialogWithDeleteMyDataRequestResult(bool confirmed) { Answer(OnDeleteDataRequest, confirmed); }
    void HideDialogWithDeleteMyDataResult(bool confirmed) { Answer(OnDeleteDataConfirmedRequest, confirmed); }
    void HideDialogWithDeletedDataResult() { Answer(OnDeletedDataResult); }

    Event<DialogType> OnShow;
    Event<DialogType, bool /*closeAction*/> OnHide;
    Event<> OnQueueCompleted;

    Event<DialogType> OnTermsOfServiceOpenRequest;
    Event<DialogType> OnPrivacyPolicyOpenRequest;
    Event<DialogType> OnOrvoPrivacyPolicyOpenRequest;
    Event<DialogType> OnLegalAdsOpenRequest;

    Event<bool /*accepted*/> OnTermOfServiceResult;
    Event<bool /*allowed*/> OnConsentResult;
    Event<bool /*changed*/, ConsentStatus /*status*/> OnConsentResultWithImmediateSync;
    Event<bool /*changed*/, ConsentStatus /*status*/> OnCCPAResultWithImmediateSync;
    Event<const std::string& /*email*/> OnShowMyData;
    Event<const std::optional<std::string>& /*email*/> OnRequestCode;
    Event<const std::string& /*email*/, const std::string& /*code*/> OnConfirmation;
    Event<const std::string& /*email*/> OnRequestNewCode;
    Event<> OnShowMyDataRequest;
    Event<bool /*confirmed*/> OnDeleteDataRequest;
    Event<bool /*confirmed*/> OnDeleteDataConfirmedRequest;
    Event<> OnDeletedDataResult;

private:
    void OnLoaded() override;
    Handle<IComplianceControllerAware> DialogOf(DialogType dialogType) const;

    void Answer(const auto& event, const auto&... arguments) {
        event.Raise(arguments...);
        HideDialog(false);
    }

    Child<Node> loadingIndicator{this, "loadingIndicator"};
    OptionalChild<Node> noticeDialog{this, "noticeDialog"};
    OptionalChild<Node> ccpaConsentDialog{this, "ccpaConsentDialog"};
    OptionalChild<Node> ccpaConsentConfirmationDialog{this, "ccpaConsentConfirmationDialog"};
    OptionalChild<Node> gdprConsentDialog{this, "gdprConsentDialog"};
    OptionalChild<Node> privacySettingsDialog{this, "privacySettingsDialog"};
    OptionalChild<Node> showMyDataDialog{this, "showMyDataDialog"};
    OptionalChild<Node> confirmationDialog{this, "confirmationDialog"};
    OptionalChild<Node> successDialog{this, "successDialog"};
    OptionalChild<Node> deleteMyDataDialog{this, "deleteMyDataDialog"};
    OptionalChild<Node> deleteMyDataConfirmationDialog{this, "deleteMyDataConfirmationDialog"};
    OptionalChild<Node> deletedDataDialog{this, "deletedDataDialog"};
    OptionalChild<Node> errorDialog{this, "errorDialog"};
    Setting<std::string> OrvoLogo{this, "OrvoLogo"};
    Child<Image> NoticeDialogLogo{this, "NoticeDialogLogo"};
    Child<Image> PrivacySettingsLogo{this, "PrivacySettingsLogo"};

    QueueStack current;
    std::optional<DialogQueue> queue;
};

}  // namespace brinehold
