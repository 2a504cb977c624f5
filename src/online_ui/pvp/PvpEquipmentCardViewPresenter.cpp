/*
 * Fills a two-sided card for one mounted piece of equipment and turns it over on a tap. SetupFront
 * and SetupBack both go through Setup, which stores the record and its data and clears the stat
 * rows, before they choose a face and fill it. The buttons call the opposite method with the
 * stored pair, so a turn refills the card from what it already holds. Parts declared as optional
 * are tested before use.
 */
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/RarityType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PvpEquipmentCardViewPresenter);

namespace {

// Accepts an empty handle, which lets templates without some of the frames or faces go through the
// same calls.
void SetShown(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

}  // namespace

void PvpEquipmentCardViewPresenter::ShowRarity(RarityType rarity, const Handle<Node>& common,
                                               const Handle<Node>& uncommon, const Handle<Node>& rare,
                                               const Handle<Node>& epic, const Handle<Node>& legendary) {
    SetShown(common, rarity == RarityType::Common);
    SetShown(uncommon, rarity == RarityType::Uncommon);
    SetShown(rare, rarity == RarityType::Rare);
    SetShown(epic, rarity == RarityType::Epic);
    SetShown(legendary, rarity == RarityType::Legendary);
}

// Needs both buttons tested, since either may be absent from the template. The handlers pass the
// card's own fields by reference, so the assignments in Setup then put each field onto itself.
void PvpEquipmentCardViewPresenter::Awake() {
    if (frontButton) {
        frontButton->onClick.Add(this, [this] {
            SetupBack(shipEquipmentData, equipmentData);
            AnalyticTracker::SendUiEvent("pvp_equipment_card_front", analyticsScreenName);
        });
    }
    if (backButton) {
        backButton->onClick.Add(this, [this] {
            SetupFront(shipEquipmentData, equipmentData);
            AnalyticTracker::SendUiEvent("pvp_equipment_card_front", analyticsScreenName);
        });
    }
}

void PvpEquipmentCardViewPresenter::Setup(const Ref<RuntimeShipEquipmentData>& record, const Ref<EquipmentData>& data) {
    EquipmentStatViewPresenter::Clear(statRows);
    shipEquipmentData = record;
    // The condition groups as (data || !record): given data wins, a null record without data
    // leaves null, and only a record without data is looked up by its id. The result may still be
    // null, so later steps test it.
    equipmentData = data || !record ? data : dataProviderSystem->GetEquipmentData(record->Id);
}

void PvpEquipmentCardViewPresenter::ShowFace(bool front) {
    SetShown(frontFace, front);
    SetShown(backFace, !front);
}

void PvpEquipmentCardViewPresenter::SetupFront(const Ref<RuntimeShipEquipmentData>& record,
                                               const Ref<EquipmentData>& data) {
    Setup(record, data);
    ShowFace(true);
    if (!shipEquipmentData) {
        return;
    }
    // Standard equals none of the five rarities that ShowRarity compares, so a piece without data
    // gets no frame.
    const RarityType rarity = equipmentData ? equipmentData->rarity : RarityType::Standard;
    ShowRarity(rarity, commonBackground, uncommonBackground, rareBackground, epicBackground, legendaryBackground);
    if (specialtyIcon && equipmentData) {
        specialtyIcon->SetSprite(spriteAtlasService->GetSprite(EquipmentCardViewPresenter::SpecialtyIcon(
            *dataProviderSystem->GetGameConfig(), equipmentData->type, equipmentData->specialty)));
    }
    // The picture comes from the grid object with the same id, not from the equipment data, so it
    // can be shown even when equipmentData is null.
    if (const Ref<GridObjectData> piece = dataProviderSystem->GetGridObjectData(shipEquipmentData->Id)) {
        equipmentImage->SetSprite(spriteAtlasService->GetSprite(piece->icon));
    }
    if (levelText) {
        // The stored level counts from zero: a Level of 0 is shown as 1, and 4 as 5.
        levelText->SetText(ToText(shipEquipmentData->Level + 1));
    }
}

void PvpEquipmentCardViewPresenter::SetupBack(const Ref<RuntimeShipEquipmentData>& record,
                                              const Ref<EquipmentData>& data) {
    Setup(record, data);
    ShowFace(false);
    if (!shipEquipmentData) {
        return;
    }
    // Must follow the null test above, because the record is dereferenced to clear its entry in
    // NewEquipments.
    if (runtimeShipDataService->IsNewEquipment(shipEquipmentData)) {
        EquipmentCardViewPresenter::ForgetNew(runtimeShipDataService->GetRuntimeShipData()->NewEquipments,
                                              *shipEquipmentData);
    }
    // Setup has already cleared the old rows, so turning the card back and forth doesn't pile them
    // up. The rows get the stored Level, without the one added for the label on the front.
    if (equipmentData && statsContainer) {
        EquipmentStatViewPresenter::AddRows(statRows, statsContainer, *dataProviderSystem, *equipmentData,
                                            shipEquipmentData->Level, /*withBulletSpeed=*/false);
    }
}

}  // namespace brinehold
