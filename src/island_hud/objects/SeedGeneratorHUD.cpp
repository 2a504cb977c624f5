/*
 * Shows either a seed count or a cooldown for a generator, and sets the generator's own view to
 * match. The look changes only through UpdateState, which Setup and the event handlers call, while
 * UpdateHUD refreshes just the texts and the bar. Subscriptions follow OnEnable and OnDisable
 * rather than Setup, so an event can arrive before there is an entity, and both Receive methods
 * check for one.
 */
#include "island_hud/objects/SeedGeneratorHUD.h"

#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/factory/FactorySteps.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

REGISTER_SCRIPT(SeedGeneratorHUD);

void SeedGeneratorHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    UpdateState();
}

void SeedGeneratorHUD::OnEnable() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_CONTAINER_AMOUNT_ADDED);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_CONTAINER_AMOUNT_REMOVED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

// Unsubscribe takes no event id, so it is called once for each payload type, although two entity
// events were subscribed.
void SeedGeneratorHUD::OnDisable() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void SeedGeneratorHUD::Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) {
    if (entity && entity->hasObjectContainer()) {
        UpdateState();
    }
}

void SeedGeneratorHUD::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& value) {
    // These events are raised for any entity's container, so those of other entities are ignored.
    if (entity && value == entity) {
        UpdateState();
    }
}

void SeedGeneratorHUD::UpdateState() {
    // An entity without a container counts as empty and shows the cooldown.
    const bool hasSeeds = entity->hasObjectContainer() && !entity->objectContainer().IsEmpty();
    SetState(hasSeeds ? SeedGeneratorViewState::ReadyToCollect : SeedGeneratorViewState::Empty);
}

void SeedGeneratorHUD::SetState(SeedGeneratorViewState viewState) {
    // Without a view there is nothing to restyle, and the two containers are left as they were as
    // well.
    if (!entity->hasView()) {
        return;
    }
    const SeedGeneratorViewStateData& look = viewStates.at(viewState);
    FactorySteps::SetViewState(*entity, look.trStateId);
    lootCounterContainer->SetActive(look.lootCounterEnabled);
    cooldownTimerContainer->SetActive(look.cooldownTimerEnabled);
}

void SeedGeneratorHUD::UpdateHUD() {
    UpdateLootCounterText();
    UpdateCooldownTimerText();
}

void SeedGeneratorHUD::UpdateLootCounterText() {
    if (entity->hasObjectContainer()) {
        const ObjectContainerComponent& seeds = entity->objectContainer();
        // Reads as held out of capacity, so 3 seeds in a store of 5 give "3/5".
        lootCounterText->SetText(Format("{0}/{1}", seeds.currentAmount, seeds.containerStorage));
    }
}

void SeedGeneratorHUD::UpdateCooldownTimerText() {
    if (entity->hasTimedCommand()) {
        cooldownTimerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime));
        cooldownTimerBar->SetValue(CalculateRemainingTimeNormalized());
    }
}

float SeedGeneratorHUD::CalculateRemainingTimeNormalized() const {
    const TimedCommandComponent& timer = entity->timedCommand();
    // The share of the wait still left, so the bar runs down: 30 of 120 gives 0.25. A finished
    // timer gives 0 without dividing.
    return timer.remainingTime > 0 ? timer.remainingTime / timer.maxTime : 0;
}

}  // namespace brinehold
