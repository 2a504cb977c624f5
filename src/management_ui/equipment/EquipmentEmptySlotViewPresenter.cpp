/*
 * Forwards a tap on the slot's button to the handlers in `onSelect`, passing this slot as the
 * argument.
 */
#include "management_ui/equipment/EquipmentEmptySlotViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentEmptySlotViewPresenter);

void EquipmentEmptySlotViewPresenter::Awake() {
    selectButton->onClick.Add(this, [this] { OnSelect(); });
}

}  // namespace brinehold
