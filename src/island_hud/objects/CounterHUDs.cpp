#include "island_hud/objects/CounterHUDs.h"

#include <string>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(TapContainerHUD);
REGISTER_SCRIPT(TapLootHUD);
REGISTER_SCRIPT(ResourcesHUD);
REGISTER_SCRIPT(ObjectContainerHUD);

namespace {

/// An emptied container counts nothing: `shown` (the label, or the plate that carries it) hides until it refills, for
/// an "x0" over it would read as a pile of nothing to collect.
void ShowStock(Text& label, Node& shown, const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasObjectContainer()) {
        return;
    }
    const int stock = entity->objectContainer().currentAmount;
    shown.SetActive(stock > 0);
    if (stock > 0) {
        label.SetText(Format("x{0}", stock));
    }
}

/// A container of loot has no one object to show, and shows itself.
std::string ContentIcon(DataProviderSystem& dataProvider, const GameEntity& entity) {
    const Ref<GridObjectData> content =
        entity.hasObjectContainer() ? dataProvider.GetGridObjectData(entity.objectContainer().containObject) : nullptr;
    return (content ? content : dataProvider.GetGridObjectData(entity.objectId()))->icon;
}

}  // namespace

void TapContainerHUD::UpdateHUD() {
    ShowStock(*amountText, *badge, entity);
}

void TapLootHUD::UpdateHUD() {
    if (!entity || !entity->hasLootHolder()) {
        return;
    }
    const int count = entity->lootHolder().GetTotalLootCount();
    if (count != lastTotalLootCount) {
        lastTotalLootCount = count;
        // Like an emptied store, an emptied chest that is still on the grid counts nothing rather than "x0".
        plate->SetActive(count > 0);
        if (count > 0) {
            amountText->SetText(Format("x{0}", count));
        }
    }
}

void TapLootHUD::CleanUp() {
    HUD_Object::CleanUp();
    lastTotalLootCount = NothingShown;
}

void ResourcesHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    resource->SetSprite(spriteAtlasService->GetSprite(ContentIcon(*dataProvider, *entity)));
}

void ResourcesHUD::UpdateHUD() {
    ShowStock(*amount, amount->GetNode(), entity);
}

void ObjectContainerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    imageItem->SetSprite(spriteAtlasService->GetSprite(ContentIcon(*dataProvider, *entity)));
    imageItem->SetNativeSize();
}

void ObjectContainerHUD::UpdateHUD() {
    if (!entity || !entity->hasObjectContainer()) {
        return;
    }
    const bool isFull = entity->objectContainer().IsFull();
    if (entity->hasTimedCommand()) {
        const TimedCommandComponent& timer = entity->timedCommand();
        filler->SetFillAmount(isFull || timer.maxTime <= 0 ? 1 : 1 - timer.remainingTime / timer.maxTime);
    }
    textMax->SetActive(isFull);
    ShowStock(*textAmount, textAmount->GetNode(), entity);
}

}  // namespace brinehold
