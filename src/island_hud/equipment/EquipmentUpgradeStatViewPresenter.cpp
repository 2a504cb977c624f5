/*
 * Fills one stat line of an upgrade card and switches it between its two forms.
 */
#include "island_hud/equipment/EquipmentUpgradeStatViewPresenter.h"

#include <string>

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentUpgradeStatViewPresenter);

void EquipmentUpgradeStatViewPresenter::Setup(const std::string& statName, const std::string& statOldValue,
                                              const std::string& statNewValue) {
    statNameText->SetText(statName);
    statOldValueText->SetText(statOldValue);
    statNewValueText->SetText(statNewValue);
    // A template may lack the top-level form, so its labels are filled only when both exist. That
    // form has no place for the new value.
    if (maxStatNameText && maxStatOldValueText) {
        maxStatNameText->SetText(statName);
        maxStatOldValueText->SetText(statOldValue);
    }
}

// Turns one node on and the other off together; a template that lacks either keeps its look.
void EquipmentUpgradeStatViewPresenter::EnableMaxStatState(bool value) {
    if (!upgradeStatSceneObject || !maxStatSceneObject) {
        return;
    }
    upgradeStatSceneObject->SetActive(!value);
    maxStatSceneObject->SetActive(value);
}

}  // namespace brinehold
