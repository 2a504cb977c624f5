/*
 * Fills the bar and its text from the first order in the entity's list, and leaves both as they
 * are when there is none.
 */
#include "commands/dead_land/DeadLandHUD.h"

#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Object.h"
#include "platform/core/Format.h"

namespace brinehold {

REGISTER_SCRIPT(DeadLandHUD);

void DeadLandHUD::UpdateHUD() {
    HUD_Object::UpdateHUD();
    if (!entity->hasOrderList() || entity->orderList().orderList.empty()) {
        return;
    }
    const OrderListComponent::Order& healing = *entity->orderList().orderList.front();
    // 3 of 12 gives 0.25; without the casts, integer division would give 0. A target of 0 shows a
    // full bar.
    healthImage->SetValue(healing.target > 0 ? static_cast<float>(healing.amount) / static_cast<float>(healing.target)
                                             : 1);
    amountText->SetText(Format("{0}/{1}", healing.amount, healing.target));
}

}  // namespace brinehold
