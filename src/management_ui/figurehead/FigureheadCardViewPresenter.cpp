/*
 * Fills a card for one figurehead and turns it over. SetupFront and SetupBack both begin with
 * Setup, which releases the old stat rows and stores the record, the mounted state and the data,
 * so the steps after it can read the members. A press on a side button sets up the opposite side
 * from that stored state. Equip and unequip presses go out to the registered handlers, and the
 * card's own look changes when it is set up again.
 */
#include "management_ui/figurehead/FigureheadCardViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "management_ui/equipment/EquipmentCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(FigureheadCardViewPresenter);

void FigureheadCardViewPresenter::Awake() {
    frontStateButton->onClick.Add(this, [this] { FrontStateButtonHandler(); });
    backStateButton->onClick.Add(this, [this] { BackStateButtonHandler(); });
    equipButton->onClick.Add(this, [this] { EquipButtonHandler(); });
    unequipButton->onClick.Add(this, [this] { UnequipButtonHandler(); });
}

// The data may be left empty, and then the record's Id is looked up. That can still give null,
// which is why both sides test figureheadData before reading it.
void FigureheadCardViewPresenter::Setup(const Ref<RuntimeShipEquipmentData>& record, bool active,
                                        Ref<FigureheadData> data) {
    // SetupBack appends its rows, so without this each turn to the back would add them to the old
    // ones.
    CleanUp();
    shipFigureheadData = record;
    isActive = active;
    figureheadData = data ? data : dataProviderSystem->GetFigureheadData(record->Id);
    ShowWhereItLies(*record);
    newfigureheadStateSceneObject->SetActive(runtimeShipDataService->IsNewFigurehead(record));
}

void FigureheadCardViewPresenter::SetupFront(const Ref<RuntimeShipEquipmentData>& record, bool active,
                                             Ref<FigureheadData> data) {
    Setup(record, active, std::move(data));
    ShowSide(/*front=*/true);
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Common stands when there is no data or no entry for the level. The match is exact and the
    // first one counts: with entries for levels 2 and 4, a figurehead of level 3 stays Common.
    RarityType rarity = RarityType::Common;
    if (figureheadData) {
        for (const auto& [level, mapped] : config->figureheadLevelRarityMapping) {
            if (level == figureheadData->level) {
                rarity = mapped;
                break;
            }
        }
        for (const auto& [specialty, sprite] : config->figureheadTypeIconMapping) {
            if (specialty == figureheadData->specialty) {
                figureheadSpecialtyIconSceneObject->SetSprite(spriteAtlasService->GetSprite(sprite));
                break;
            }
        }
        figureheadLevelText->SetText(ToText(figureheadData->level));
    }
    ShowRarity(rarity);
    // The picture and the name depend on the record's Id, not on figureheadData, so they do not
    // need the figurehead's own data.
    if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(record->Id)) {
        figureheadImage->SetSprite(spriteAtlasService->GetSprite(object->icon));
    }
    figureheadNameText->SetText(Localization::Translate("GridObjects/" + record->Id));
}

void FigureheadCardViewPresenter::SetupBack(const Ref<RuntimeShipEquipmentData>& record, bool active,
                                            Ref<FigureheadData> data) {
    Setup(record, active, std::move(data));
    ShowSide(/*front=*/false);
    // Comes after Setup, which has already read IsNewFigurehead, so the mark on this turn reflects
    // the state before the call.
    EquipmentCardViewPresenter::ForgetNew(runtimeShipDataService->GetRuntimeShipData()->NewFigureheads, *record);
    // The bonuses are stored in percent and are rounded, not multiplied by 100: 12.4 is shown as
    // "+12%". A bonus of zero gets no row.
    if (figureheadData && figureheadData->bonusDamage > 0) {
        EquipmentStatViewPresenter::AddRow(figureheadStatViewPresenters, figureheadStatsContainer, *dataProviderSystem,
                                           "General/Damage",
                                           Format("+{0}%", Numbers::RoundToInt(figureheadData->bonusDamage)));
    }
    if (figureheadData && figureheadData->bonusResistance > 0) {
        EquipmentStatViewPresenter::AddRow(figureheadStatViewPresenters, figureheadStatsContainer, *dataProviderSystem,
                                           "General/Resist",
                                           Format("+{0}%", Numbers::RoundToInt(figureheadData->bonusResistance)));
    }
    ShowMountButton(isActive);
}

void FigureheadCardViewPresenter::CleanUp() {
    EquipmentStatViewPresenter::Clear(figureheadStatViewPresenters);
}

void FigureheadCardViewPresenter::FrontStateButtonHandler() {
    // Passing the stored data back spares Setup a second lookup.
    SetupBack(shipFigureheadData, isActive, figureheadData);
}

void FigureheadCardViewPresenter::BackStateButtonHandler() {
    SetupFront(shipFigureheadData, isActive, figureheadData);
}

void FigureheadCardViewPresenter::EquipButtonHandler() {
    onEquip.Invoke(Handle<FigureheadCardViewPresenter>(this));
}

void FigureheadCardViewPresenter::UnequipButtonHandler() {
    onUnequip.Invoke(Handle<FigureheadCardViewPresenter>(this));
}

}  // namespace brinehold
