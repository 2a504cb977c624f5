/*
 * Turns a tap on the slot's button into a select event that carries a handle to the slot itself.
 */
#include "management_ui/crew/CrewEmptySlotViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(CrewEmptySlotViewPresenter);

void CrewEmptySlotViewPresenter::Awake() {
    selectButton->onClick.Add(this, [this] { onSelect.Invoke(Handle<CrewEmptySlotViewPresenter>(this)); });
}

}  // namespace brinehold
