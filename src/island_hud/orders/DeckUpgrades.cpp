#include "island_hud/orders/DeckUpgrades.h"

#include "app/base/constants/WorldIds.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island_hud/equipment/EquipmentBadges.h"

namespace brinehold {

bool DeckUpgrades::IsOnDeck(const GameEntity& entity) {
    return entity.isShipPart() || (entity.hasGridEquipment() && ExtensionEquippedHUD::IsOnExtension(entity));
}

bool DeckUpgrades::IsOpen(const GameEntity& entity) const {
    return entity.hasOrderList() && entity.orderList().currentState == OrderListState::Order &&
           entity.orderList().data && !supply.IsLockedByLevel(*entity.orderList().data);
}

bool DeckUpgrades::ShipStandsForThem() const {
    // Her badge may give way to the screen's buttons, and then each stands for itself again.
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    return ship && IsOpen(*ship) && hudService->IsShown(ship);
}

int DeckUpgrades::CountOpen() const {
    int open = 0;
    for (const Ref<GameEntity>& entity :
         Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::OrderList))) {
        const bool aboard =
            entity->hasObjectData() && (entity->typeId() == Constants::OBJECT_TYPE_SHIP || IsOnDeck(*entity));
        open += aboard && IsOpen(*entity) ? 1 : 0;
    }
    return open;
}

}  // namespace brinehold
