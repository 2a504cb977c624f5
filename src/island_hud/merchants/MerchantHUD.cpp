/*
 * Runs the states shared by merchants that buy from a mat: nothing laid down, an object that is
 * not taken, or one that is. UpdateHUD drives them, looking for an object while placedEntity is
 * empty and otherwise checking that it is still there. Derived classes decide through their hooks
 * what they accept and what happens on a sale. By default a tap on the merchant or the button
 * calls OnButton and then destroys the object.
 */
#include "island_hud/merchants/MerchantHUD.h"

#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/GridService.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

namespace {

/// Footprint entries that mark the mat on which goods are offered.
constexpr int MatFootId = 2;
constexpr float FlashLength = 0.5f;

}  // namespace

void MerchantHUD::Awake() {
    HUD_Object::Awake();
    if (interactableButton) {
        interactableButton->onClick.Add(this, [this] { OnInteractableButton(); });
    }
}

void MerchantHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_TAP_UP);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DOUBLE_TAP);
    cells.clear();
    placedEntity = nullptr;
    placedEntityId.clear();
    UpdateHUDContainers();
}

void MerchantHUD::CleanUp() {
    HUD_Object::CleanUp();
    cells.clear();
    placedEntity = nullptr;
    CleanUpLocal();
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

// Takes one step per call: when an object leaves, its offer is cleared now, and whatever replaced
// it is found by a later call.
void MerchantHUD::UpdateHUD() {
    if (!entity || !entity->hasGrid() || !entity->grid().pivot) {
        return;
    }
    if (!placedEntity) {
        FindPlacedEntity();
        return;
    }
    if (!PlacedEntityStays()) {
        placedEntity = nullptr;
        CleanUpLocal();
        UpdateHUDContainers();
    }
}

void MerchantHUD::FindPlacedEntity() {
    // An empty result is asked for again at the next update; otherwise the cells hold until Setup
    // or CleanUp.
    if (cells.empty()) {
        cells = gridService->GetAllCells(entity->grid().pivot, entity->grid().footprint, MatFootId);
    }
    for (const Ref<GameEntity>& cell : cells) {
        if (!cell || cell->typeId() != GetMerchantTileId() || !cell->hasCell()) {
            continue;
        }
        const Ref<GameEntity> occupant = cell->cell().occupant;
        // The mat is part of the merchant's own footprint, so a cell may name the merchant itself
        // as its occupant.
        if (!occupant || occupant == entity) {
            continue;
        }
        placedEntity = occupant;
        placedEntityId = occupant->objectId();
        UpdateHUDContainers();
        return;
    }
}

bool MerchantHUD::PlacedEntityStays() const {
    if (!placedEntity->isEnabled() || !placedEntity->hasObjectData() || !placedEntity->hasGrid()) {
        return false;
    }
    const Ref<GameEntity>& pivot = placedEntity->grid().pivot;
    // Comparing the id also catches an entity that lives on as another object: the old offer is
    // dropped and a new one can be made.
    return pivot && pivot->typeId() == GetMerchantTileId() && placedEntity->objectId() == placedEntityId;
}

void MerchantHUD::UpdateHUDContainers() {
    const bool placed = placedEntity != nullptr;
    const bool takes = placed && IsInteractableObject();
    nonInteractableStateSceneObject->SetActive(placed && !takes);
    interactableStateSceneObject->SetActive(takes);
    GetNode().SetAsLastSibling();
}

void MerchantHUD::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& value) {
    if (!entity || !entity->hasView() || value != entity || !IsInteractableObject()) {
        return;
    }
    // OnButton must come first, while the object it deals with still exists.
    OnButton();
    DeAttachAndDestroy();
}

void MerchantHUD::OnInteractableButton() {
    if (!IsInteractableObject()) {
        return;
    }
    OnButton();
    DeAttachAndDestroy();
}

void MerchantHUD::DeAttachAndDestroy() {
    if (!placedEntity || !placedEntity->isEnabled()) {
        return;
    }
    // The next update finds the mat empty and forgets the offer.
    const Ref<GameEntity> sold = placedEntity;
    gridService->DeAttach(sold);
    if (sold->hasCommand() && !sold->command().onDestroyCommand.empty()) {
        commandSystem->Execute({}, sold->command().onDestroyCommand, sold);
    }
    // The command may already have destroyed the object, so it is destroyed here only if it is
    // still enabled.
    if (sold->isEnabled()) {
        sold->Destroy();
    }
    if (entity) {
        GameUtils::Flash2D(entity, FlashLength);
    }
}

}  // namespace brinehold
