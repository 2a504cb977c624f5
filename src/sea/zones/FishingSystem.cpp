/*
 * Each frame compares the player's ship with the fish and shipwrecks in the game context and hands
 * the first one in range to Catch, which runs its command, reports the task and removes it.
 */
#include "sea/zones/FishingSystem.h"

#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

namespace {

constexpr Matcher Catches = GameMatcher::AnyOf(GameMatcher::Fish, GameMatcher::Shipwreck);

}  // namespace

void FishingSystem::Awake() {
    const float distance = dataProviderSystem->GetGameConfig()->minFishingDistance;
    minSqrDistance = distance * distance;
}

void FishingSystem::Initialize() {
    AwakeStateSystem::Initialize();
    playerShip = nullptr;
}

void FishingSystem::Execute() {
    if (!playerShip || !playerShip->IsAfloat()) {
        // A ship found here is first used on the next frame.
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    const Vector3 ship = playerShip->position();
    for (const Ref<GameEntity>& spot : Contexts::sharedInstance().game.GetEntities(Catches)) {
        // Squares are compared, which saves a root: with a distance of 3 the limit is 9, so a spot
        // at offset (2, 0, 2) gives 8 and is caught, while one exactly 3 away is not.
        if (spot->hasView() && (spot->position() - ship).SqrMagnitude() < minSqrDistance) {
            Catch(spot);
            return;
        }
    }
}

void FishingSystem::Catch(const Ref<GameEntity>& spot) {
    if (spot->hasCommand()) {
        // Both values are read before the command runs, since it may take the spot away.
        const std::string objectId = spot->objectId();
        const bool isFish = spot->isFish();
        commandSystem->Execute({}, spot->command().onDestroyCommand, spot);
        TaskEvents::Dispatch(isFish ? TaskType::CatchFish : TaskType::VisitSunkenShip, objectId);
    }
    // Its command may have taken it away already.
    if (!spot->isEnabled()) {
        return;
    }
    spot->SetIsDestroyZoneEntity(true);
    spot->Destroy();
}

}  // namespace brinehold
