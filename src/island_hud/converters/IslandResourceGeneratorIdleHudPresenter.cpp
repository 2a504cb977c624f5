/*
 * Draws the badge over a resource generator from the fill of its object container and the state of
 * its order list. Setup and UpdateHUD push that state into the badge, while OnEnable and OnDisable
 * tie the touch subscription and the countdown to the time the HUD is enabled. The drawing goes
 * through IsFull, IsEmpty and IsMaxLevel, which accept a missing entity, so the enable hooks can
 * run before Setup has bound one. Receive draws nothing and instead sets a flag on the touched
 * object's HUD component.
 */
#include "island_hud/converters/IslandResourceGeneratorIdleHudPresenter.h"

#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/components/OrderListComponent.h"
#include "island_hud/converters/IslandResourceGeneratorTimerHUD.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(IslandResourceGeneratorIdleHudPresenter);

void IslandResourceGeneratorIdleHudPresenter::Awake() {
    HUD_Object::Awake();
    // The countdown hangs over the object with the badge.
    islandResourceGeneratorTimerHUD = GetNode().GetScriptInChildren<IslandResourceGeneratorTimerHUD>(true);
}

void IslandResourceGeneratorIdleHudPresenter::OnEnable() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_TOUCH_SELECTED_GAME_ENTITY);
    ToggleIslandResourceGeneratorTimerHUDActive(true);
}

void IslandResourceGeneratorIdleHudPresenter::OnDisable() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    ToggleIslandResourceGeneratorTimerHUDActive(false);
}

void IslandResourceGeneratorIdleHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    HandleFullIconState();
    if (islandResourceGeneratorTimerHUD) {
        // The countdown needs its entity before SetActive, which reads that entity's timer to
        // decide whether to stay hidden.
        islandResourceGeneratorTimerHUD->Setup(entity);
        islandResourceGeneratorTimerHUD->SetActive(IsEmpty());
    }
}

bool IslandResourceGeneratorIdleHudPresenter::IsFull() const {
    return entity && entity->hasObjectContainer() && entity->objectContainer().IsFull();
}

// False without an entity or a container, as IsFull is, so a generator that has no container
// counts as neither full nor empty.
bool IslandResourceGeneratorIdleHudPresenter::IsEmpty() const {
    return entity && entity->hasObjectContainer() && entity->objectContainer().IsEmpty();
}

bool IslandResourceGeneratorIdleHudPresenter::IsMaxLevel() const {
    return !entity || !entity->hasOrderList();
}

// Goes two records deep: the generator's record names the object it contains, and that object's
// record holds the type. A missing record or name gives an empty string. The entity must be bound;
// HandleFullIconState gets here after IsFull has found one.
std::string IslandResourceGeneratorIdleHudPresenter::GetResourceType() const {
    const Ref<GridObjectData> data = dataProviderSystem->GetGridObjectData(entity->objectId());
    if (!data || data->containObject.empty()) {
        return "";
    }
    const Ref<GridObjectData> contained = dataProviderSystem->GetGridObjectData(data->containObject);
    return contained ? contained->typeId : "";
}

Ref<Sprite> IslandResourceGeneratorIdleHudPresenter::GetResourceTypeIcon() const {
    const std::string type = GetResourceType();
    // A contained type of "wood" asks the atlas for "wood_type".
    return type.empty() ? nullptr : atlasService->GetSprite(type + "_type");
}

void IslandResourceGeneratorIdleHudPresenter::UpdateHUD() {
    if (!entity) {
        return;
    }
    HandleTemplateState();
    HandleFullIconState();
    HandleOrderIconState();
    if (islandResourceGeneratorTimerHUD) {
        islandResourceGeneratorTimerHUD->SetActive(IsEmpty());
    }
}

// Switches named parts of the object's own view, not of the badge, and passes over a part the view
// lacks. A half-filled generator shows someCharges alone; a full one shows fx as well.
void IslandResourceGeneratorIdleHudPresenter::HandleTemplateState() {
    if (!entity->hasView() || !entity->view().view) {
        return;
    }
    const Node& view = *entity->view().view;
    const auto show = [&](const char* name, bool active) {
        if (const Handle<Node> child = view.FindDescendant(name)) {
            child->SetActive(active);
        }
    };
    const bool empty = IsEmpty();
    show("empty", empty);
    show("someCharges", !empty);
    show("fx", IsFull());
}

void IslandResourceGeneratorIdleHudPresenter::HandleFullIconState() {
    const bool full = IsFull();
    completeState->SetActive(full);
    if (!full) {
        return;
    }
    const Ref<Sprite> icon = GetResourceTypeIcon();
    // With no sprite the image is hidden, but completeState stays on.
    resourceTypeImage->SetActive(icon != nullptr);
    resourceTypeImage->SetSprite(icon);
}

void IslandResourceGeneratorIdleHudPresenter::HandleOrderIconState() {
    if (!IsEmpty() || IsMaxLevel()) {
        fillingState->SetActive(false);
        upgradingState->SetActive(false);
        return;
    }
    // While the container is hidden the icons keep their last state. The branch above comes first,
    // so icons that no longer apply are put out even then.
    if (!Container->ActiveSelf()) {
        return;
    }
    const OrderListComponent& list = entity->orderList();
    const bool ordering = list.currentState == OrderListState::Order;
    fillingState->SetActive(ordering);
    upgradingState->SetActive(list.currentState == OrderListState::UnderCompletion);
    if (ordering) {
        fillingImage->SetFillAmount(list.GetFillPercentage());
    }
}

void IslandResourceGeneratorIdleHudPresenter::ToggleIslandResourceGeneratorTimerHUDActive(bool active) {
    if (islandResourceGeneratorTimerHUD) {
        // Turning on still depends on the generator being empty; turning off does not.
        islandResourceGeneratorTimerHUD->SetActive(active && IsEmpty());
    }
}

void IslandResourceGeneratorIdleHudPresenter::Receive(const std::string& eventId, const Ref<GameEntity>& value) {
    if (eventId != Constants::EVENT_TOUCH_SELECTED_GAME_ENTITY || !value || !entity) {
        return;
    }
    // The match is by objectId, so the flag is read from and written to the touched entity, not
    // the one bound here.
    if (!value->hasObjectContainer() || !value->hasObjectHUD() || value->objectId() != entity->objectId()) {
        return;
    }
    value->objectHUD().CanShowSelected = value->objectContainer().IsEmpty();
}

}  // namespace brinehold
