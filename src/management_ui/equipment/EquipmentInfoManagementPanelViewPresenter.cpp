/*
 * Fills one reusable panel from an equipment card and hands that card back to its listeners when
 * the panel closes. `Setup` drops the old stat rows, keeps the card with its record and table
 * data, and writes the widgets from them. `Awake` has to run before the first `Setup`: it saves
 * the template's rarity colour and gradient, which `ColourRarity` later overwrites on the same
 * text.
 */
#include "management_ui/equipment/EquipmentInfoManagementPanelViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/Utils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "platform/core/Strings.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentInfoManagementPanelViewPresenter);

void EquipmentInfoManagementPanelViewPresenter::Awake() {
    backButton->onClick.Add(this, [this] { OnBackButton(); });
    rarityColour = equipmentRarityText->color;
    rarityGradient = equipmentRarityText->Gradient();
}

void EquipmentInfoManagementPanelViewPresenter::Setup(const Handle<EquipmentCardViewPresenter>& card) {
    CleanUp();
    equipmentCardViewPresenter = card;
    shipEquipmentData = card->GetShipEquipmentData();
    equipmentData = card->GetEquipmentData();
    const std::string& id = shipEquipmentData->Id;
    equipmentNameText->SetText(Localization::Translate("Equipment/" + id));
    // The record is required, but the table data may be null, so whatever reads the table is
    // guarded here and again at the stat rows.
    if (equipmentData) {
        // The Guns screen writes the rarity in capitals on its banner.
        equipmentRarityText->SetText(Strings::ToUpper(GameUtils::RarityName(equipmentData->rarity)));
        ColourRarity();
        equipmentSpecialtyIcon->SetSprite(spriteAtlasService->GetSprite(EquipmentCardViewPresenter::SpecialtyIcon(
            *dataProviderSystem->GetGameConfig(), equipmentData->type, equipmentData->specialty)));
        equipmentFeatureImage->SetSprite(spriteAtlasService->GetSprite(equipmentData->featureImage));
    }
    if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(id)) {
        equipmentImage->SetSprite(spriteAtlasService->GetSprite(object->icon));
    }
    // Levels are stored from zero and shown from one: a stored 4 reads as 5. The stat rows below
    // take the stored value as it is.
    equipmentLevelText->SetText(
        Utils::FormatWith(Localization::Translate("General/Level"), shipEquipmentData->Level + 1));
    equipmentDescriptionText->SetText(Localization::Translate("GridObjectsDescription/" + id));
    equipmentFeatureDescriptionText->SetText(Localization::Translate("EquipmentDescriptions/" + id));
    if (equipmentData) {
        EquipmentStatViewPresenter::AddRows(equipmentStatViewPresenters, equipmentStatsContainer, *dataProviderSystem,
                                            *equipmentData, shipEquipmentData->Level,
                                            /*withBulletSpeed=*/true);
    }
}

// Needs `equipmentData` to be set; `Setup` calls it only inside its null check.
void EquipmentInfoManagementPanelViewPresenter::ColourRarity() {
    // A legendary piece wears the template's gradient. The others drop it for their own colour, and the next
    // legendary one gets it back.
    if (equipmentData->rarity == RarityType::Legendary) {
        equipmentRarityText->SetGradient(rarityGradient);
        equipmentRarityText->color = rarityColour;
        return;
    }
    equipmentRarityText->SetGradient(std::nullopt);
    // The config holds colours as text. The first entry for the rarity decides, and one that does
    // not parse leaves the text's current colour in place.
    for (const auto& [rarity, html] : dataProviderSystem->GetGameConfig()->rarityColor) {
        if (rarity != equipmentData->rarity) {
            continue;
        }
        if (const std::optional<Color> colour = Color::TryParse(html)) {
            equipmentRarityText->color = *colour;
        }
        break;
    }
}

void EquipmentInfoManagementPanelViewPresenter::CleanUp() {
    EquipmentStatViewPresenter::Clear(equipmentStatViewPresenters);
}

void EquipmentInfoManagementPanelViewPresenter::OnBackButton() {
    // The listeners get the card of the last `Setup`, and they run while the panel is still
    // active.
    onBack.Invoke(equipmentCardViewPresenter);
    SetActive(false);
}

}  // namespace brinehold
