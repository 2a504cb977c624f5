/*
 * Shows a hint over an object from time to time while the ship's order can still take it.
 * CheckEnableState decides whether the object qualifies and draws a random wait; UpdateHUD counts
 * that wait down, shows the hint for a set time and then asks again. Drag, order and ship events
 * bring the check forward, and CleanUp drops the subscriptions and the cached ship.
 */
#include "island_hud/objects/UseResourceForShipHUD.h"

#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/SceneSystem.h"
#include "island/orders/OrderListSystem.h"
#include "platform/core/Random.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(UseResourceForShipHUD);

void UseResourceForShipHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_UPDATE_SHIP);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_START_DRAG);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_END_DRAG);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_CANCEL_DRAG);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_ORDER_USE);
    Reset();
    CheckEnableState();
}

void UseResourceForShipHUD::CleanUp() {
    Reset();
    HUD_Object::CleanUp();
    isValidLevel = false;
    playerShip = nullptr;
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

// Besides hiding the hint, this sets the delay to 0, which makes the next successful check draw a
// new wait. The level flag is left alone.
void UseResourceForShipHUD::Reset() {
    enable = false;
    hintContainer->SetActive(false);
    delay = 0;
    currentActiveTime = 0;
}

// The cached ship is reused while it is enabled; otherwise the grid is searched again. Callers
// must expect null when no ship is found.
Ref<GameEntity> UseResourceForShipHUD::GetPlayerShip() {
    // An upgrade replaces the ship.
    if (!playerShip || !playerShip->isEnabled()) {
        playerShip = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    }
    return playerShip;
}

void UseResourceForShipHUD::CheckEnableState() {
    if (!entity || !entity->hasObjectData()) {
        return;
    }
    const Vector2 levels = activationShipLevelRange;
    const auto level = static_cast<float>(runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel);
    // Both ends count: with a range of "2 5", levels 2 and 5 pass and level 6 does not.
    isValidLevel = level >= levels.x && level <= levels.y;
    if (!isValidLevel) {
        return;
    }
    const Ref<GameEntity> ship = GetPlayerShip();
    const std::string typeId = entity->typeId();
    // A list that is still locked takes nothing, so pointing at it would only send the player to a wall.
    enable = ship && ship->hasOrderList() && ship->orderList().IsValidOrder(typeId) &&
             !ship->orderList().HasFilledOrder(typeId) && orderListSystem->IsOpenTo(*ship->orderList().data, *entity);
    // A wait that is already running is kept, so frequent events cannot postpone the hint for
    // ever: with 3 seconds left, a new check leaves 3.
    if (delay <= 0) {
        const Vector2 seconds = activationTimeRange;
        delay = Random::Range(seconds.x, seconds.y);
    }
    if (!enable) {
        Reset();
    }
}

void UseResourceForShipHUD::UpdateHUD() {
    if (!enable) {
        return;
    }
    delay -= GameTimeSystem::deltaTime();
    // At exactly 0 the hint still waits for one more update.
    if (delay >= 0) {
        return;
    }
    hintContainer->SetActive(true);
    // Held at 0, the delay drops below 0 again on the next frame with a positive time step, so
    // control keeps reaching the display timer below.
    delay = 0;
    currentActiveTime += GameTimeSystem::deltaTime();
    if (currentActiveTime > activeTime) {
        Reset();
        CheckEnableState();
    }
}

void UseResourceForShipHUD::Receive(const std::string& eventId, const Ref<GameEntity>& value) {
    // Outside the level range entity events are skipped. A ship event still runs the full check
    // and can set the flag again.
    if (!entity || !isValidLevel) {
        return;
    }
    if (value == entity && eventId == Constants::EVENT_ENTITY_START_DRAG) {
        Reset();
    } else if (value == entity || !hintContainer->ActiveSelf()) {
        CheckEnableState();
    }
}

}  // namespace brinehold
