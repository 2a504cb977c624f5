/*
 * Refreshes the badge of a mountable object by reading the entity again on each update, so it
 * keeps no state of its own between updates. UpdateHUD handles the equipped marks, then leaves the
 * order containers, fill and time to ShowOrderState.
 */
#include "island_hud/objects/OrderExtensionHUD.h"

#include "app/base/time/TimeService.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island_hud/equipment/EquipmentBadges.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(OrderExtensionHUD);

void OrderExtensionHUD::UpdateHUD() {
    if (!entity) {
        return;
    }
    // The equipped check is skipped while Container is hidden, but the order state below is
    // refreshed regardless.
    if (Container->ActiveSelf()) {
        const bool isEquipped = ExtensionEquippedHUD::IsOnExtension(*entity);
        equipped->SetActive(isEquipped);
        notEquipped->SetActive(!isEquipped);
    }
    if (entity->hasOrderList()) {
        ShowOrderState();
    }
}

void OrderExtensionHUD::ShowOrderState() {
    const OrderListComponent& list = entity->orderList();
    const bool isLocked = supply.IsLockedByLevel(*list.data);
    // A level lock holds back only the Order container. The other two follow the list's state
    // alone, so an order under completion still shows its progress beside the lock.
    OrderObjectContainer->SetActive(!isLocked && list.currentState == OrderListState::Order);
    LockedContainer->SetActive(isLocked);
    UnderCompletionObjectContainer->SetActive(list.currentState == OrderListState::UnderCompletion);
    CompletedObjectContainer->SetActive(list.currentState == OrderListState::CompleteReady);
    fillImage->SetFillAmount(list.GetFillPercentage());
    if (list.currentState == OrderListState::UnderCompletion) {
        TimeText->SetText(TimeService::GetFormattedTime(list.completionTime, /*showSeconds=*/false));
    }
}

}  // namespace brinehold
