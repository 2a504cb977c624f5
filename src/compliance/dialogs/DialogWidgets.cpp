/*
 * Supplies small behaviours that dialogs attach to their nodes: a switch, a spinner and a handler
 * for taps on links. The link handler climbs from the text to the enclosing dialog, asks it for
 * its controller and type, and passes the request on, so one script serves every dialog.
 */
#include "compliance/dialogs/DialogWidgets.h"

#include "compliance/dialogs/ComplianceDialogController.h"
#include "compliance/dialogs/IComplianceControllerAware.h"
#include "platform/async/Time.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(SwitchButton);
REGISTER_SCRIPT(LoadingIndicator);
REGISTER_SCRIPT(TextClickHandler);

namespace {

constexpr float HandleOnX = 46;
constexpr float HandleOffX = -2;
/// The text's own node and four ancestors.
constexpr int DialogSearchDepth = 5;

}  // namespace

void SwitchButton::Awake() {
    // When this is off nothing is moved, so the scene has to lay the switch out in its off
    // position.
    if (InitiallyChecked) {
        SetIsChecked(true);
    }
    GetScript<Button>()->onClick.Add(this, [this] { SetIsChecked(!checkedStatus); });
}

void SwitchButton::SetIsChecked(bool value) {
    // Setting the current value again raises no event, so listeners hear real changes only.
    if (value == checkedStatus) {
        return;
    }
    // The state and the visuals are updated before the event, so a listener that calls IsChecked
    // sees the new value.
    checkedStatus = value;
    handle->SetAnchoredPosition({value ? HandleOnX : HandleOffX, handle->AnchoredPosition().y});
    backgroundOn->SetActive(value);
    backgroundOff->SetActive(!value);
    OnToggle.Raise(value);
}

void LoadingIndicator::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 200 degrees a
    // second, a frame of 0.05 s turns the node by 10 degrees.
    GetNode().Rotate({0, 0, speed * Time::DeltaTime()});
}

void TextClickHandler::OnPointerClick(const PointerEvent& event) {
    // The root is looked up on the first tap and kept; a failed search leaves it empty and is
    // tried again on the next tap.
    if (!dialogRoot) {
        dialogRoot = FindDialogRoot();
    }
    const IComplianceControllerAware* dialog =
        dialogRoot ? dialogRoot->FindScript<IComplianceControllerAware>() : nullptr;
    if (!dialog) {
        Log::Error("TextClickHandler should be used with IComplianceControllerAware.");
        return;
    }
    const Handle<Text> text = GetScript<Text>();
    if (!text) {
        Log::Error("TextClickHandler needs a rich-text field on its node.");
        return;
    }
    const Handle<ComplianceDialogController> controller = dialog->GetComplianceDialogController();
    const std::string link = text->LinkAt(event.position);
    // A tap beside a link, or on an id not listed here, matches no branch and does nothing.
    if (link == LegalLinks::TermsOfService) {
        controller->HandleTermsOfServiceOpenRequest(dialog->GetDialogType());
    } else if (link == LegalLinks::PrivacyPolicy) {
        controller->HandlePrivacyPolicyOpenRequest(dialog->GetDialogType());
    } else if (link == LegalLinks::OrvoPrivacyPolicy) {
        controller->HandleOrvoPrivacyPolicyOpenRequest(dialog->GetDialogType());
    } else if (link == LegalLinks::LegalAds) {
        controller->HandleLegalAdsOpenRequest(dialog->GetDialogType());
    }
}

// Returns the nearest node, starting with its own, whose name ends in "Dialog", or an empty handle
// if five levels hold none. Renaming a dialog's node or nesting its text deeper can therefore
// break its links.
Handle<Node> TextClickHandler::FindDialogRoot() const {
    Node* node = &GetNode();
    for (int depth = 0; node && depth < DialogSearchDepth; ++depth) {
        if (node->name.ends_with("Dialog")) {
            return node;
        }
        node = node->Parent();
    }
    return {};
}

}  // namespace brinehold
