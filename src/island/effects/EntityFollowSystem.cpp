/*
 * Moves each follower to its target's position on every run, and listens for destroyed entities to
 * end the following. A follower whose target is gone stays where it is and gets a timer in place
 * of the link.
 */
#include "island/effects/EntityFollowSystem.h"

#include "app/base/constants/EventIds.h"
#include "entities/Contexts.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/ObjectComponents.h"

namespace brinehold {

namespace {

constexpr Matcher Followers =
    GameMatcher::AllOf(GameMatcher::EntityFollow, GameMatcher::View).NoneOf(GameMatcher::DestroyZoneEntity);

}  // namespace

void EntityFollowSystem::Initialize() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DESTRUCTION);
}

void EntityFollowSystem::Execute() {
    for (const Ref<GameEntity>& follower : Contexts::sharedInstance().game.GetEntities(Followers)) {
        // With no target, or one without a view, the follower keeps its last position.
        if (const Ref<GameEntity>& target = follower->entityFollow().follow; target && target->hasView()) {
            follower->SetPosition(target->position());
        }
    }
}

void EntityFollowSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void EntityFollowSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& value) {
    if (!value) {
        return;
    }
    for (const Ref<GameEntity>& follower : Contexts::sharedInstance().game.GetEntities(Followers)) {
        if (!follower->isEnabled() || follower->entityFollow().follow != value) {
            continue;
        }
        follower->entityFollow().follow = nullptr;
        // A timer that is already running is kept, not restarted.
        if (!follower->hasAutoDestroy()) {
            follower->AddAutoDestroy({.remainingTime = follower->entityFollow().disableDelay});
        }
        // Removed last, as the delay above is read from this component.
        follower->RemoveEntityFollow();
    }
}

}  // namespace brinehold
