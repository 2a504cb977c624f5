/*
 * Sends "move_next" to the tutorial service when the button is clicked, once Start has run.
 */
#include "progression/tutorial/TutorialButtonBindingComponent.h"

#include "app/base/Installers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

REGISTER_SCRIPT(TutorialButtonBindingComponent);

void TutorialButtonBindingComponent::Start() {
    ButtonInteractionBindingComponent::Start();
    // Without a component there is nothing to click, and no handler is added.
    if (component) {
        component->onClick.Add(this, [] { GameServiceInstaller::Resolve<TutorialService>()->Notify("move_next"); });
    }
}

}  // namespace brinehold
