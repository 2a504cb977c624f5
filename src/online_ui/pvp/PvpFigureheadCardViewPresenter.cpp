/*
 * Fills a two-sided figurehead card: the front takes its frame from a level-to-rarity table in the
 * game config, the back lists two percentages. Both public methods first pass through Setup, which
 * clears the stat rows and keeps the record and data that the buttons hand back on the next tap.
 * The frames are switched by the static ShowRarity of the equipment card, so both kinds of card
 * choose them alike.
 */
#include "online_ui/pvp/PvpFigureheadCardViewPresenter.h"

#include <algorithm>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/EquipmentType.h"
#include "data/records/enums/RarityType.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PvpFigureheadCardViewPresenter);

void PvpFigureheadCardViewPresenter::Awake() {
    // Reads the fields when tapped, not when the handler is added, so the turn uses the record
    // from the latest setup.
    frontButton->onClick.Add(this, [this] { SetupBack(shipEquipmentData, figureheadData); });
    backButton->onClick.Add(this, [this] { SetupFront(shipEquipmentData, figureheadData); });
}

void PvpFigureheadCardViewPresenter::Setup(const Ref<RuntimeShipEquipmentData>& record,
                                           const Ref<FigureheadData>& data) {
    EquipmentStatViewPresenter::Clear(statRows);
    shipEquipmentData = record;
    // Looks the data up only when there is a record and the caller gave no data; with neither, the
    // field becomes null.
    figureheadData = data || !record ? data : dataProviderSystem->GetFigureheadData(record->Id);
}

void PvpFigureheadCardViewPresenter::SetupFront(const Ref<RuntimeShipEquipmentData>& record,
                                                const Ref<FigureheadData>& data) {
    Setup(record, data);
    frontFace->SetActive(true);
    backFace->SetActive(false);
    // With a null record the card still turns to its front, but nothing below runs, as it needs
    // the record's id and level.
    if (!shipEquipmentData) {
        return;
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Common is the fallback both for a figurehead without data and for a level that the table
    // doesn't list.
    RarityType rarity = RarityType::Common;
    if (figureheadData) {
        // Matches the level in the figurehead's data, not the record's Level, and the first
        // matching pair wins. With pairs (1, Common) and (3, Rare), a data level of 3 gives Rare
        // and a level of 2 stays Common.
        const auto mapped = std::ranges::find_if(config->figureheadLevelRarityMapping, [this](const auto& pair) {
            return pair.first == figureheadData->level;
        });
        if (mapped != config->figureheadLevelRarityMapping.end()) {
            rarity = mapped->second;
        }
        // Figureheads share the specialty marks of the guns.
        specialtyIcon->SetSprite(spriteAtlasService->GetSprite(
            EquipmentCardViewPresenter::SpecialtyIcon(*config, EquipmentType::Weapon, figureheadData->specialty)));
    }
    PvpEquipmentCardViewPresenter::ShowRarity(rarity, commonBackground, uncommonBackground, rareBackground,
                                              epicBackground, legendaryBackground);
    // Depends only on the record's id, so a figurehead without data can still have its picture.
    if (const Ref<GridObjectData> piece = dataProviderSystem->GetGridObjectData(shipEquipmentData->Id)) {
        equipmentImage->SetSprite(spriteAtlasService->GetSprite(piece->icon));
    }
    levelText->SetText(ToText(shipEquipmentData->Level));
}

void PvpFigureheadCardViewPresenter::SetupBack(const Ref<RuntimeShipEquipmentData>& record,
                                               const Ref<FigureheadData>& data) {
    Setup(record, data);
    frontFace->SetActive(false);
    backFace->SetActive(true);
    if (!shipEquipmentData) {
        return;
    }
    // Only a figurehead still marked as new has its entry in NewFigureheads cleared, and only once
    // its back is set up.
    if (runtimeShipDataService->IsNewFigurehead(shipEquipmentData)) {
        EquipmentCardViewPresenter::ForgetNew(runtimeShipDataService->GetRuntimeShipData()->NewFigureheads,
                                              *shipEquipmentData);
    }
    // Missing data counts as zero, so a back with a record gets both rows even then. The figures
    // are taken as percentages already: a bonusDamage of 12 is shown as 12%, not multiplied by
    // 100.
    const float damage = figureheadData ? figureheadData->bonusDamage : 0;
    const float resistance = figureheadData ? figureheadData->bonusResistance : 0;
    EquipmentStatViewPresenter::AddRow(statRows, statsContainer, *dataProviderSystem, "General/Damage",
                                       Format("{0}%", ToText(damage)));
    EquipmentStatViewPresenter::AddRow(statRows, statsContainer, *dataProviderSystem, "General/Resist",
                                       Format("{0}%", ToText(resistance)));
}

}  // namespace brinehold
