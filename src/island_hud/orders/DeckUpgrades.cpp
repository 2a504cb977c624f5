/*
 * Finds the upgrades aboard the ship that still wait for goods and decides how their arrows are
 * shown. Open gathers them from the grid with the same IsOpen test that ShipStandsForThem applies
 * to the ship, so the count and the combined badge agree on what is open. AnyAboardFeedsThem
 * compares their unfinished lines with the supply, and ShowWhose puts a picture on an arrow that
 * stands for itself.
 */
#include "island_hud/orders/DeckUpgrades.h"

#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island_hud/equipment/EquipmentBadges.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"

namespace brinehold {

bool DeckUpgrades::IsOnDeck(const GameEntity& entity) {
    return entity.isShipPart() || (entity.hasGridEquipment() && ExtensionEquippedHUD::IsOnExtension(entity));
}

// The state alone is not enough: an order in the Order state whose level requirement is not met is
// left out.
bool DeckUpgrades::IsOpen(const GameEntity& entity) const {
    return entity.hasOrderList() && entity.orderList().currentState == OrderListState::Order &&
           entity.orderList().data && !supply.IsLockedByLevel(*entity.orderList().data);
}

bool DeckUpgrades::ShipStandsForThem() const {
    // Her badge may give way to the screen's buttons, and then each stands for itself again.
    const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    // Without a ship on the grid the answer is false, so the other arrows stand for themselves.
    return ship && IsOpen(*ship) && hudService->IsShown(ship);
}

std::vector<Ref<GameEntity>> DeckUpgrades::Open() const {
    std::vector<Ref<GameEntity>> open;
    for (const Ref<GameEntity>& entity :
         Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::OrderList))) {
        // Object data is checked before the type id is read, and the ship is named separately
        // because IsOnDeck covers her parts and equipment.
        const bool aboard =
            entity->hasObjectData() && (entity->typeId() == Constants::OBJECT_TYPE_SHIP || IsOnDeck(*entity));
        if (aboard && IsOpen(*entity)) {
            open.push_back(entity);
        }
    }
    return open;
}

int DeckUpgrades::CountOpen() const {
    return static_cast<int>(Open().size());
}

bool DeckUpgrades::AnyAboardFeedsThem() const {
    for (const Ref<GameEntity>& upgrade : Open()) {
        for (const Ref<OrderListComponent::Order>& line : upgrade->orderList().orderList) {
            // A line names a type or one object, such as a rare part.
            const bool wanted = line->amount < line->target;
            // The type lookup comes first; the object lookup is tried just for ids that have a
            // grid object record.
            if (wanted && (supply.HasType(line->id) ||
                           (dataProviderSystem->GetGridObjectData(line->id) && supply.HasObject(line->id)))) {
                return true;
            }
        }
    }
    return false;
}

std::string DeckUpgrades::PictureOf(const GameEntity& entity) const {
    // A part of the ship is no grid object: the tables give a picture to each kind of part.
    if (entity.isShipPart()) {
        const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
        if (config) {
            for (const auto& [typeId, sprite] : config->shipPartImageMapping) {
                if (typeId == entity.typeId()) {
                    return sprite;
                }
            }
        }
        // An empty name means no picture, which makes ShowWhose hide the disc.
        return "";
    }
    const Ref<GridObjectData> record = dataProviderSystem->GetGridObjectData(entity.objectId());
    return record ? record->icon : "";
}

void DeckUpgrades::ShowWhose(Node& whose, const GameEntity& entity, bool ownArrow) const {
    // An empty name covers three cases at once: the arrow is not its own, the object is not on the
    // deck, or it has no picture.
    const std::string name = ownArrow && entity.hasObjectData() && IsOnDeck(entity) ? PictureOf(entity) : "";
    const Ref<Sprite> picture = name.empty() ? nullptr : spriteAtlasService->GetSprite(name);
    whose.SetActive(static_cast<bool>(picture));
    if (picture) {
        // The image is found by name: a disc called "badge" must have a descendant "badgeIcon"
        // that carries an Image script.
        whose.FindDescendant(whose.name + "Icon")->GetScript<Image>()->SetSprite(picture);
    }
}

}  // namespace brinehold
