/*
 * Shows one of three prepared blocks, the one for the given specialty, and fills in its damage and
 * resistance texts. The values arrive as finished text and are shown unchanged.
 */
#include "management_ui/stats/RpsStatViewPresenter.h"

#include "platform/core/Errors.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(RpsStatViewPresenter);

void RpsStatViewPresenter::Setup(EquipmentSpecialtyType equipmentSpecialty, const std::string& damageValue,
                                 const std::string& resistanceValue) {
    // All three blocks are hidden first, so a view that is set up again for another specialty does
    // not keep showing the earlier one.
    blastStateSceneObject->SetActive(false);
    impactStateSceneObject->SetActive(false);
    pierceStateSceneObject->SetActive(false);
    switch (equipmentSpecialty) {
        case EquipmentSpecialtyType::Blast:
            blastStateSceneObject->SetActive(true);
            blastStateDamageValueText->SetText(damageValue);
            blastStateResistValueText->SetText(resistanceValue);
            return;
        case EquipmentSpecialtyType::Impact:
            impactStateSceneObject->SetActive(true);
            impactStateDamageValueText->SetText(damageValue);
            impactStateResistValueText->SetText(resistanceValue);
            return;
        case EquipmentSpecialtyType::Pierce:
            pierceStateSceneObject->SetActive(true);
            pierceStateDamageValueText->SetText(damageValue);
            pierceStateResistValueText->SetText(resistanceValue);
            return;
    }
    // Each known case returns, so only a value outside the three gets here. By then every block is
    // already hidden.
    throw ArgumentError("Specified argument was out of the range of valid values. (Parameter 'equipmentSpecialty')");
}

}  // namespace brinehold
