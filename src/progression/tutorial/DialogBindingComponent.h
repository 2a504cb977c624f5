#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/base/values/ServiceRect.h"
#include "data/records/enums/TutorialDialogType.h"
#include "ui/binding/SceneBindingComponent.h"

namespace brinehold {

/// Shows the speech bubble of the step's kind, and puts it where the step says.
class DialogBindingComponent : public SceneBindingComponent<Node, TutorialDialogType>,
                               public BindingComponent<std::optional<Services::Rect>> {
public:
    struct SceneDialogs {
        TutorialDialogType type = TutorialDialogType::None;
        Handle<Node> dialog;
    };

    void Bind() override;
    void Unbind() override;
    void OnValueChanged(const std::string& branch, const TutorialDialogType& value) override;
    void OnValueChanged(const std::string& branch, const std::optional<Services::Rect>& value) override;

    std::vector<SceneDialogs> dialogs;
    std::optional<SceneDialogs> activeDialog;

protected:
    void Awake() override;

private:
    OptionalChild<Node> interactiveDialog{this, "interactiveDialog"};
    OptionalChild<Node> informationDialog{this, "informationDialog"};
};

}  // namespace brinehold
