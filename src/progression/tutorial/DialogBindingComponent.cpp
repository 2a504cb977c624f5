#include "progression/tutorial/DialogBindingComponent.h"

#include "app/base/Constants.h"
#include "app/base/utils/NodeExtensions.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(DialogBindingComponent);

void DialogBindingComponent::Awake() {
    SceneBindingComponent::Awake();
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
    activeDialog.reset();
    for (const SceneDialogs& entry : dialogs) {
        if (!entry.dialog) {
            continue;
        }
        entry.dialog->SetActive(entry.type == value);
        if (entry.type == value) {
            activeDialog = entry;
        }
    }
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
}

}  // namespace brinehold
