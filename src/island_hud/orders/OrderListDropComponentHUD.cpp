#include "island_hud/orders/OrderListDropComponentHUD.h"

#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(OrderListDropComponentHUD);

void OrderListDropComponentHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // What is let go on the gauge goes to its object, not to the cell that the gauge hides.
    tapsOwner = true;
}

void OrderListDropComponentHUD::UpdateHUD() {
    if (entity && entity->hasOrderList()) {
        fillImage->SetFillAmount(entity->orderList().GetFillPercentage());
    }
}

}  // namespace brinehold
