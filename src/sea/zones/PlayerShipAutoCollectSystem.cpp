/*
 * Collects floating objects near the player's ship after a delay. One flag and one countdown serve
 * the whole system, not each object: an object in range arms the countdown when the flag is down,
 * and once it has run out, objects in range have their collect command executed.
 */
#include "sea/zones/PlayerShipAutoCollectSystem.h"

#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

namespace {

constexpr Matcher Floating = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::View, GameMatcher::Command);

}  // namespace

void PlayerShipAutoCollectSystem::Awake() {
    const float distance = dataProviderSystem->GetGameConfig()->minShipAutoCollectDistance;
    autocollectSqrdDistance = distance * distance;
}

void PlayerShipAutoCollectSystem::Initialize() {
    AwakeStateSystem::Initialize();
    Disarm();
}

void PlayerShipAutoCollectSystem::Disarm() {
    startCountdow = false;
    collected = false;
    countdown = 0;
    playerShip = nullptr;
}

bool PlayerShipAutoCollectSystem::FindShip() {
    // The ship is kept between frames and looked up again only when it is missing or no longer
    // afloat.
    if (!playerShip || !playerShip->IsAfloat()) {
        playerShip = sceneSystem->GetPlayerShip();
    }
    return playerShip && playerShip->IsAfloat();
}

void PlayerShipAutoCollectSystem::Execute() {
    // The frame that uses up the countdown still returns. With a delay of 1 and frames of 0.4, it
    // goes to 0.6, 0.2 and -0.2, and the fourth frame is the first to look for objects.
    if (startCountdow && countdown > 0) {
        countdown -= GameTimeSystem::deltaTime();
        return;
    }
    // After a pass that collected something, the flag is lowered so that the next object in range
    // starts a new wait.
    if (collected) {
        startCountdow = false;
        collected = false;
    }
    shipData = runtimeShipDataService->GetRuntimeShipData();
    if (shipData->AvailableCellsCount <= 0 || !FindShip()) {
        return;
    }
    const Vector3 ship = playerShip->position();
    for (const Ref<GameEntity>& object : Contexts::sharedInstance().game.GetEntities(Floating)) {
        // The components are tested again because a collect command run earlier in this loop may
        // have changed the object.
        if (!object->hasCommand() || object->command().onShipCollectCommand.empty() || !object->hasView() ||
            (object->position() - ship).SqrMagnitude() >= autocollectSqrdDistance) {
            continue;
        }
        if (startCountdow) {
            commandSystem->Execute({}, object->command().onShipCollectCommand, object);
            collected = true;
        } else {
            startCountdow = true;
            countdown = dataProviderSystem->GetGameConfig()->autoCollectDelay;
        }
    }
}

}  // namespace brinehold
