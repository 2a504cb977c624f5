/*
 * Turns a tab's state into the look of its button and passes presses on to the registered
 * handlers. Setup shows one of three state objects and decides whether the button takes presses.
 */
#include "management_ui/shell/ManagementPanelTabViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(ManagementPanelTabViewPresenter);

void ManagementPanelTabViewPresenter::Awake() {
    selectButton->onClick.Add(this, [this] { onSelect.Invoke(); });
}

void ManagementPanelTabViewPresenter::Setup(ManagementTabSelectedState state) {
    currentState = state;
    activeTabStateSceneObject->SetActive(state == ManagementTabSelectedState::active);
    inactiveTabStateSceneObject->SetActive(state == ManagementTabSelectedState::inactive);
    lockedTabStateSceneObject->SetActive(state == ManagementTabSelectedState::locked);
    // The shown tab and a locked one both refuse presses.
    selectButton->SetInteractable(state == ManagementTabSelectedState::inactive);
}

}  // namespace brinehold
