/*
 * Counts down the AutoDestroy time of game entities on each Execute and ends those whose time has
 * run out. An entity that expires goes through Expire, which may run its command and announce its
 * destruction before it is destroyed. A switch of the system set and TearDown bypass Expire and
 * destroy the timed entities directly, whatever time they have left.
 */
#include "entities/presentation/AutoDestroySystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandSystem.h"
#include "entities/Contexts.h"
#include "entities/GameMatcher.h"
#include "entities/components/ObjectComponents.h"

namespace brinehold {
namespace {

EntityList<GameEntity> TimedEntities() {
    return Contexts::sharedInstance().game.GetEntities(GameMatcher::AutoDestroy);
}

void DestroyTimedEntities() {
    for (const Ref<GameEntity>& entity : TimedEntities()) {
        // A view may exist without a node, so both are tested before the tween is cancelled.
        if (entity->hasView() && entity->viewObject()) {
            entity->CancelTween();
        }
        entity->Destroy();
    }
}

}  // namespace

void AutoDestroySystem::Initialize() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_SWITCH_SYSTEM);
}

void AutoDestroySystem::Execute() {
    for (const Ref<GameEntity>& entity : TimedEntities()) {
        // The list was fetched before the loop, and the command or listeners of an entity that
        // expired earlier in it may have taken this one's component away.
        if (!entity->hasAutoDestroy()) {
            continue;
        }
        AutoDestroyComponent& life = entity->autoDestroy();
        life.remainingTime -= life.ignoreTimescale ? GameTimeSystem::unscaledDeltaTime() : GameTimeSystem::deltaTime();
        // Zero still counts as alive: with 0.5 left and steps of 0.25, the entity goes on the
        // third Execute, at -0.25.
        if (life.remainingTime < 0) {
            Expire(entity);
        }
    }
}

void AutoDestroySystem::Expire(const Ref<GameEntity>& entity) {
    // Combat has already announced the end of an entity that it flagged.
    if (!entity->isDestroyZoneEntity()) {
        if (entity->hasCommand()) {
            // Copied, since the command may remove the component that holds the id.
            const std::string commandId = entity->command().onDestroyCommand;
            commandSystem->Execute({}, commandId, entity);
        }
        if (entity->hasZoneObject() && entity->hasZoneObjectStats()) {
            EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, entity);
        }
    }
    // Comes last, so that the command and the listeners still find the entity with its components.
    entity->Destroy();
}

void AutoDestroySystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    DestroyTimedEntities();
}

void AutoDestroySystem::Receive(const std::string&, const std::string&) {
    DestroyTimedEntities();
}

}  // namespace brinehold
