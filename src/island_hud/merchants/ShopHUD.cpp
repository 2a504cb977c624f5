/*
 * Sells the object placed on the shop tile for its soft currency price. UpdateHUDContainers looks
 * up the object's grid data once and keeps it in gridObjectData, which IsInteractableObject and
 * OnButton then rely on, until CleanUpLocal drops it. OnButton pays out, reports the sale to
 * tasks, tutorial and analytics, and finally clears the ship's records of what was sold.
 */
#include "island_hud/merchants/ShopHUD.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/hud/CurrencyPanelSystem.h"

namespace brinehold {

REGISTER_SCRIPT(ShopHUD);

// A price of 0 means not for sale. The answer is also false until UpdateHUDContainers has loaded
// the grid data, so that lookup has to come first.
bool ShopHUD::IsInteractableObject() const {
    return placedEntity && gridObjectData && gridObjectData->softCurrencyPrice > 0;
}

void ShopHUD::UpdateHUDContainers() {
    // Looked up only while the cache is empty, so a new object gets its own price only after
    // CleanUpLocal has reset the pointer.
    if (placedEntity && !gridObjectData) {
        gridObjectData = dataProvider->GetGridObjectData(placedEntity->objectId());
    }
    if (IsInteractableObject()) {
        softCurrencyPrice->SetText(ConversionUtils::FormatCost(gridObjectData->softCurrencyPrice));
    }
    MerchantHUD::UpdateHUDContainers();
}

void ShopHUD::OnButton() {
    if (!IsInteractableObject()) {
        return;
    }
    // Entity, price and ids are taken into locals first, so every later step speaks of the same
    // object even if a call below changes the members.
    const Ref<GameEntity> sold = placedEntity;
    const int price = gridObjectData->softCurrencyPrice;
    const std::string objectId = sold->objectId();
    const std::string typeId = sold->typeId();
    currencyPanelSystem->AnimateCoinsToHUD(sold->position(), price);
    runtimeCurrencyDataService->GainSC(price);
    // Both tasks are told, since one counts by type and the other by exact object.
    TaskEvents::Dispatch(TaskType::SellType, typeId);
    TaskEvents::Dispatch(TaskType::SellObject, objectId);
    tutorialService->Notify("sell?" + objectId);
    AnalyticTracker::TrackGainSC("sell_point", price, objectId);
    // The type id is matched by substring, so every type whose id contains either word is tracked
    // as a chest too.
    if (typeId.find("chest") != std::string::npos || typeId.find("worker_cage") != std::string::npos) {
        AnalyticTracker::TrackChest("sell", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, objectId,
                                    {});
    }
    if (dataProvider->GetEquipmentData(objectId)) {
        ForgetSoldEquipment(*sold);
    }
    runtimeShipDataService->CleanUpRemovedFigurehead(sold);
}

void ShopHUD::ForgetSoldEquipment(const GameEntity& sold) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // Both ids must match, so selling one of two pieces with the same Id leaves the record of the
    // other. Null records never match and stay in the lists.
    const auto same = [&](const Ref<RuntimeShipEquipmentData>& record) {
        return record && record->Id == sold.objectId() && record->UniqueId == sold.uniqueId();
    };
    std::erase_if(ship->NewEquipments, same);
    std::erase_if(ship->AvailableEquipments, same);
}

void ShopHUD::CleanUpLocal() {
    gridObjectData = nullptr;
}

}  // namespace brinehold
