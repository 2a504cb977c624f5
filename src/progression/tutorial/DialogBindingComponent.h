#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/base/values/ServiceRect.h"
#include "data/records/enums/TutorialDialogType.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"
#include "ui/binding/SceneBindingComponent.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class HUD_Service;

/// Shows the speech bubble of the step's kind, and puts it where the step says. While a finger of the tutorial would
/// lie over the bubble there, the bubble stands at the top of the screen instead, `raisedMargin` below its edge, so
/// that the hand never hides Marlow's words; it goes back to its place with the next bubble, or when the finger would
/// lie over it at the top and not at its place. At the foot or at the top, it keeps off the HUD's buttons, off what
/// the hand shows, which the words name, and off the card of a tapped object: it moves along its row, out of the
/// hand's reach as well where the row has room, or else up, until it lies over none. While words that wait for a tap
/// show, `tapCatcher` covers the screen: the tap that puts them away is theirs, as a popup's is, and reaches nothing
/// beneath but what the hand points at.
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
    /// Runs once the frame is laid out, when the fingers and the HUD's buttons stand where they are drawn.
    void Place();
    /// Shows `tapCatcher` while the words wait for a tap and no finger that came down before them is still down.
    void CatchTaps();
    void PutBack();

    OptionalChild<Node> interactiveDialog{this, "interactiveDialog"};
    OptionalChild<Node> informationDialog{this, "informationDialog"};
    OptionalChild<Node> tapCatcher{this, "tapCatcher"};
    /// In the canvas's units.
    Setting<float> raisedMargin{this, "raisedMargin", 0};
    Injected<FactoryGUI> factoryGUI;
    Injected<GUIService> guiService;
    Injected<HUD_Service> hudService;
    /// Where the shown bubble stands of itself, from its anchor.
    Vector2 home;
    bool raised = false;
    bool waitsForATap = false;
};

}  // namespace brinehold
