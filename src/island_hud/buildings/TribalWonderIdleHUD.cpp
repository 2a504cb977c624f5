/*
 * Chooses which badge container shows over a wonder, from its timed command, its order list and
 * the level lock. A finished timer outranks both the order states and the lock, and a wonder
 * without an order list can show the completed badge alone. Receive can also switch straight to
 * the order badge when IsWantedAfter accepts an event.
 */
#include "island_hud/buildings/TribalWonderIdleHUD.h"

#include <string>

#include "data/records/economy/OrderListData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/wonder_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(TribalWonderIdleHUD);
REGISTER_SCRIPT(TribalWonderInfoViewPresenter);

void TribalWonderIdleHUD::UpdateHUD() {
    if (!entity) {
        return;
    }
    // A timed command that is present but disabled means a gift is waiting; having none at all
    // does not.
    const bool completed = entity->hasTimedCommand() && !entity->timedCommand().enabled;
    if (!entity->hasOrderList()) {
        CompletedObjectContainer->SetActive(completed);
        IdleObjectContainer->SetActive(false);
        OrderObjectContainer->SetActive(false);
        if (LockedContainer) {
            LockedContainer->SetActive(false);
        }
        return;
    }
    const OrderListComponent& list = entity->orderList();
    const bool locked = list.data && supply.IsLockedByLevel(*list.data);
    // The idle and order badges share this condition and split on CanFillOrder, so at most one of
    // them shows.
    const bool open = !completed && list.currentState == OrderListState::Order && !locked;
    IdleObjectContainer->SetActive(open && !CanFillOrder());
    OrderObjectContainer->SetActive(open && CanFillOrder());
    CompletedObjectContainer->SetActive(completed || list.currentState == OrderListState::CompleteReady);
    if (LockedContainer) {
        LockedContainer->SetActive(locked && !completed);
    }
    if (fillImage) {
        fillImage->SetFillAmount(list.GetFillPercentage());
    }
}

void TribalWonderIdleHUD::Receive(const std::string& eventId, const Ref<GameEntity>& value) {
    // The base class handles the event first, so the switch below has the last word on these two
    // containers.
    BaseOrderListIdleHUD::Receive(eventId, value);
    if (IsWantedAfter(eventId, value)) {
        IdleObjectContainer->SetActive(false);
        OrderObjectContainer->SetActive(true);
    }
}

void TribalWonderInfoViewPresenter::Awake() {
    closeButton->onClick.Add(this, [] { Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_WONDER_INFO); });
}

}  // namespace brinehold
