#include "island_hud/orders/OrderListDropComponentHUD.h"

#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(OrderListDropComponentHUD);

void OrderListDropComponentHUD::UpdateHUD() {
    if (entity && entity->hasOrderList()) {
        fillImage->SetFillAmount(entity->orderList().GetFillPercentage());
    }
}

}  // namespace brinehold
