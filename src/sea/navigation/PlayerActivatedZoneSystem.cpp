/*
 * Compares the first player entity's position with every viewed zone that is still undiscovered. A
 * zone within its own distance is flagged, announced through an event and, if it names a tutorial,
 * passed to the tutorial service. The flag makes later runs skip it.
 */
#include "sea/navigation/PlayerActivatedZoneSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

constexpr Matcher Player = GameMatcher::AllOf(GameMatcher::Player, GameMatcher::View);
constexpr Matcher Sleeping = GameMatcher::AllOf(GameMatcher::PlayerActivatedZone, GameMatcher::View);

}  // namespace

void PlayerActivatedZoneSystem::Execute() {
    const auto players = Contexts::sharedInstance().game.GetEntities(Player);
    if (players.empty()) {
        return;
    }
    const Vector3 ship = (*players.begin())->position();
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Sleeping)) {
        if (!entity->hasPlayerActivatedZone() || entity->playerActivatedZone().Discovered) {
            continue;
        }
        const PlayerActivatedZoneComponent& zone = entity->playerActivatedZone();
        // Both sides are squared to spare a root. With a distance of 10, a ship exactly 10 away
        // gives 100 > 100, which is false, so the zone is discovered.
        if ((entity->position() - ship).SqrMagnitude() > zone.DiscoveryPlayerDistance * zone.DiscoveryPlayerDistance) {
            continue;
        }
        // Set before the event goes out, so listeners already see the zone as discovered.
        entity->playerActivatedZone().Discovered = true;
        // Copied out so that the id outlives whatever listeners do to the component `zone` refers
        // to.
        const std::string tutorialId = zone.OnDiscoverTutorialId;
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ZONE_ENTITY_DISCOVERY, entity);
        if (!tutorialId.empty()) {
            tutorialService->Notify(tutorialId);
        }
    }
}

}  // namespace brinehold
