/*
 * Fills an equipment card one side at a time and passes its button presses on to listeners.
 * SetupFront and SetupBack both begin with Setup, which drops old stat rows and stores the record,
 * the active flag and the equipment data. A tap on either side feeds those stored values back into
 * the other side's setup, so turning the card needs nothing from outside. Mounting, unmounting and
 * info are left to the listeners, who receive a handle to the card.
 */
#include "management_ui/equipment/EquipmentCardViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/EquipmentSetting.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentCardViewPresenter);

void EquipmentCardViewPresenter::Awake() {
    frontStateButton->onClick.Add(this, [this] { OnFrontStateButton(); });
    backStateButton->onClick.Add(this, [this] { OnBackStateButton(); });
    equipButton->onClick.Add(this, [this] { OnEquipButton(); });
    unequipButton->onClick.Add(this, [this] { OnUnequipButton(); });
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
}

// The first setting of the matching type decides: if it lacks the specialty, the result is empty
// and later settings are not searched.
std::string EquipmentCardViewPresenter::SpecialtyIcon(const GameConfig& gameConfig, EquipmentType type,
                                                      EquipmentSpecialtyType specialty) {
    for (const EquipmentSetting& setting : gameConfig.equipmentSettings) {
        if (setting.type != type) {
            continue;
        }
        for (const EquipmentSpecialtySettings& entry : setting.specialities) {
            if (entry.speciality == specialty) {
                return entry.iconPath;
            }
        }
        return {};
    }
    return {};
}

void EquipmentCardViewPresenter::ForgetNew(std::vector<Ref<RuntimeShipEquipmentData>>& news,
                                           const RuntimeShipEquipmentData& record) {
    // Compares both ids rather than the references, so another record object for the same piece
    // still matches, while a second piece with the same Id but its own UniqueId stays in the list.
    Lists::RemoveFirstIf(news, [&](const Ref<RuntimeShipEquipmentData>& entry) {
        return entry->Id == record.Id && entry->UniqueId == record.UniqueId;
    });
}

void EquipmentCardViewPresenter::Setup(const Ref<RuntimeShipEquipmentData>& record, bool active,
                                       Ref<EquipmentData> data) {
    CleanUp();
    shipEquipmentData = record;
    isActive = active;
    // The lookup may find nothing, so both sides test `equipmentData` before reading it. `record`
    // has no such test and must not be null.
    equipmentData = data ? data : dataProviderSystem->GetEquipmentData(record->Id);
    ShowWhereItLies(*record);
    newEquipmentStateSceneObject->SetActive(runtimeShipDataService->IsNewEquipment(record));
}

void EquipmentCardViewPresenter::SetupFront(const Ref<RuntimeShipEquipmentData>& record, bool active,
                                            Ref<EquipmentData> data) {
    Setup(record, active, std::move(data));
    ShowSide(/*front=*/true);
    // A piece without equipment data is framed as Standard.
    ShowRarity(equipmentData ? equipmentData->rarity : RarityType::Standard);
    if (equipmentData) {
        equipmentSpecialtyIconSceneObject->SetSprite(spriteAtlasService->GetSprite(
            SpecialtyIcon(*dataProviderSystem->GetGameConfig(), equipmentData->type, equipmentData->specialty)));
    }
    // The picture comes from the grid object that shares the equipment's id; when there is none,
    // the image is left as it is.
    if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(record->Id)) {
        equipmentImage->SetSprite(spriteAtlasService->GetSprite(object->icon));
    }
    equipmentNameText->SetText(Localization::Translate("Equipment/" + record->Id));
    // Levels are stored from zero, so a stored 0 is shown as 1.
    equipmentLevelText->SetText(ToText(record->Level + 1));
}

void EquipmentCardViewPresenter::SetupBack(const Ref<RuntimeShipEquipmentData>& record, bool active,
                                           Ref<EquipmentData> data) {
    Setup(record, active, std::move(data));
    ShowSide(/*front=*/false);
    // Runs after Setup has set the new badge from the mark, so the badge node is not touched again
    // until the next Setup, such as on the turn back to the front.
    ForgetNew(runtimeShipDataService->GetRuntimeShipData()->NewEquipments, *record);
    if (equipmentData) {
        // The rows get the stored level, counted from zero, not the number shown on the front.
        EquipmentStatViewPresenter::AddRows(equipmentStatViewPresenters, equipmentStatsContainer, *dataProviderSystem,
                                            *equipmentData, record->Level,
                                            /*withBulletSpeed=*/false);
    }
    ShowMountButton(isActive);
}

void EquipmentCardViewPresenter::CleanUp() {
    EquipmentStatViewPresenter::Clear(equipmentStatViewPresenters);
}

void EquipmentCardViewPresenter::OnFrontStateButton() {
    // `record` in Setup is then a reference to this card's own `shipEquipmentData`. CleanUp runs
    // before it is read, so a CleanUp that also cleared that field would leave Setup with a null
    // record.
    SetupBack(shipEquipmentData, isActive, equipmentData);
}

void EquipmentCardViewPresenter::OnBackStateButton() {
    SetupFront(shipEquipmentData, isActive, equipmentData);
}

void EquipmentCardViewPresenter::OnEquipButton() {
    // Listeners run before the tracking call and can read the piece from the card through its
    // getters.
    onEquip.Invoke(Handle<EquipmentCardViewPresenter>(this));
    AnalyticTracker::TrackLoadout(true);
}

void EquipmentCardViewPresenter::OnUnequipButton() {
    onUnequip.Invoke(Handle<EquipmentCardViewPresenter>(this));
    AnalyticTracker::TrackLoadout(true);
}

void EquipmentCardViewPresenter::OnInfoButton() {
    onInfo.Invoke(Handle<EquipmentCardViewPresenter>(this));
}

}  // namespace brinehold
