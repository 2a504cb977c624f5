#include "progression/tutorial/DialogBindingComponent.h"

#include <span>
#include <utility>
#include <vector>

#include "app/base/constants/BindingPaths.h"
#include "app/base/utils/NodeExtensions.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/KeepClear.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/render/Input.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(DialogBindingComponent);

void DialogBindingComponent::Awake() {
    SceneBindingComponent::Awake();
    Slot<FrameLoop>().On(FramePhase::Layout, this, [this] {
        CatchTaps();
        KeepClearOfFingers();
    });
    dialogs.clear();
    if (interactiveDialog) {
        dialogs.push_back({TutorialDialogType::InteractiveDialog, interactiveDialog.Get()});
    }
    if (informationDialog) {
        dialogs.push_back({TutorialDialogType::InformationDialog, informationDialog.Get()});
    }
}

void DialogBindingComponent::Bind() {
    SceneBindingComponent::Bind();
    databinding->Bind<std::optional<Services::Rect>>(Constants::DATABINDING_TUTORIAL_DIALOG_SIZE_PATH, this);
}

void DialogBindingComponent::Unbind() {
    SceneBindingComponent::Unbind();
    databinding->Unbind<std::optional<Services::Rect>>(Constants::DATABINDING_TUTORIAL_DIALOG_SIZE_PATH, this);
}

void DialogBindingComponent::OnValueChanged(const std::string& /*branch*/, const TutorialDialogType& value) {
    PutBack();
    activeDialog.reset();
    waitsForATap = value == TutorialDialogType::InteractiveDialog;
    CatchTaps();
    for (const SceneDialogs& entry : dialogs) {
        if (!entry.dialog) {
            continue;
        }
        entry.dialog->SetActive(entry.type == value);
        if (entry.type == value) {
            activeDialog = entry;
            home = entry.dialog->GetScript<RectTransform>()->AnchoredPosition();
        }
    }
}

void DialogBindingComponent::CatchTaps() {
    if (!tapCatcher) {
        return;
    }
    // Words that come up under a finger, as in the middle of a drag, leave that touch to what it began on: a carried
    // piece is let go where the player lets it go. The catcher comes up once no finger is down.
    const bool catches = waitsForATap && (tapCatcher->ActiveSelf() || Input::TouchCount() == 0);
    if (catches != tapCatcher->ActiveSelf()) {
        tapCatcher->SetActive(catches);
    }
}

void DialogBindingComponent::PutBack() {
    if (std::exchange(raised, false) && activeDialog && activeDialog->dialog) {
        activeDialog->dialog->GetScript<RectTransform>()->SetAnchoredPosition(home);
    }
}

void DialogBindingComponent::KeepClearOfFingers() {
    if (!activeDialog || !activeDialog->dialog || !activeDialog->dialog->ActiveInHierarchy()) {
        return;
    }
    const std::vector<Rect> reach = factoryGUI->FingerReach();
    if (reach.empty()) {
        // With no finger up it stays where it is until the next words: a pointer hides for a moment while a screen
        // lies over its button, and the bubble would only jump down and up again.
        return;
    }
    RectTransform& box = *activeDialog->dialog->GetScript<RectTransform>();
    RectTransform* parent = box.ParentRect();
    const Rect shown = box.WorldRect();
    if (!parent || box.Size().y <= 0 || shown.IsEmpty()) {
        return;
    }
    // Pixels to the canvas's units.
    const float scale = shown.height / box.Size().y;
    const float lift = (box.AnchoredPosition().y - home.y) * scale;
    const Rect atHome{shown.x, shown.y - lift, shown.width, shown.height};
    const float top = parent->WorldRect().YMax() - raisedMargin * scale;
    const Rect atTop{atHome.x, top - atHome.height, atHome.width, atHome.height};
    const float coveredAtHome = CoveredArea(atHome, reach);
    const float coveredAtTop = CoveredArea(atTop, reach);
    // It moves only for the better, so that it never goes to and fro between the two.
    const bool raise = raised ? coveredAtTop <= coveredAtHome : coveredAtTop < coveredAtHome;
    if (raise == raised) {
        return;
    }
    raised = raise;
    box.SetAnchoredPosition(raise ? Vector2{home.x, home.y + (atTop.y - atHome.y) / scale} : home);
}

void DialogBindingComponent::OnValueChanged(const std::string& /*branch*/, const std::optional<Services::Rect>& value) {
    if (!value || !activeDialog || !activeDialog->dialog) {
        return;
    }
    const Handle<RectTransform> box = activeDialog->dialog->GetScript<RectTransform>();
    if (!box) {
        return;
    }
    // A step without a size keeps the bubble where the panel puts it.
    if (value->width <= 0 || value->height <= 0) {
        return;
    }
    ExtensionMethods::SetPositionOfPivot(*box, {value->x, value->y});
    ExtensionMethods::SetSize(*box, {value->width, value->height});
    raised = false;
    home = box->AnchoredPosition();
}

}  // namespace brinehold
