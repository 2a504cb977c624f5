/*
 * Takes a game entity apart just before it is destroyed. `CleanupEntity` first takes a sea object
 * out of play and out of its spawner's group, then announces the destruction, and last resets the
 * view so that its next user finds it as new. Losing a member may start the spawner's respawn
 * timer, or destroy a spawner that is now empty, which leads back into `CleanupEntity` for the
 * spawner. The `DestroyZoneEntity` mark decides whether the sea part runs at all.
 */
#include "analytics/errors/ErrorReporting.h"
#include "app/base/Installers.h"
#include "app/base/constants/EventIds.h"
#include "app/base/utils/ExtensionMethods.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/audio/AudioService.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/PhysicsComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "entities/hud/HUD_Service.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/widgets/Graphic.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {
namespace {

void ReturnView(GameEntity& entity) {
    // A reload clears the pools, which may be before their last users go.
    if (!entity.hasView() || !entity.viewObject()) {
        return;
    }
    // Tweens stop before the reset, or a running one could change the scale or rotation again
    // afterwards.
    entity.CancelTween();
    entity.SetLocalScale(Vector3::One);
    entity.SetLocalEulerAngles(Vector3::Zero);
    if (const Handle<Node> borrowed = entity.GetPivot("objectPool")) {
        // Nodes under this pivot are switched off but not detached.
        for (const Handle<Node>& child : borrowed->Children()) {
            child->SetActive(false);
        }
    }
    // A mounted figurehead and its holder have theirs switched off.
    if (const Handle<SpriteRenderer> picture = FactorySteps::Picture(entity)) {
        picture->SetEnabled(true);
    }
    // The node is not destroyed, only switched off, and that comes last, when all else on it has
    // been restored.
    entity.viewObject()->SetActive(false);
}

void EndFlashes(GameEntity& entity) {
    if (entity.hasFlasher2D()) {
        const Flasher2DComponent& flash = entity.flasher2D();
        // The two lists run in parallel: entry 2 of `initialMaterials` belongs to entry 2 of
        // `flashers`. A sprite that is gone is skipped without shifting the others, and a shorter
        // list of materials would make `at` throw.
        for (std::size_t index = 0; index < flash.flashers.size(); ++index) {
            if (const Handle<SpriteRenderer>& sprite = flash.flashers.at(index)) {
                sprite->paint.flash = flash.initialMaterials.at(index);
            }
        }
    }
    if (entity.hasUIFlasher()) {
        const UIFlasherComponent& flash = entity.uIFlasher();
        for (std::size_t index = 0; index < flash.graphics.size(); ++index) {
            if (const Handle<Graphic>& graphic = flash.graphics.at(index)) {
                graphic->flash = flash.initialMaterials.at(index);
            }
        }
    }
}

// Runs twice for a sea object that is destroyed in a zone, once from `CleanupZoneEntity` and once
// from `CleanupEntity`; the second run changes nothing.
void StopBody(GameEntity& entity) {
    if (entity.hasRigidbody() && entity.rigidbody().value) {
        entity.rigidbody().value->velocity = Vector3::Zero;
    }
}

/// A PvP opponent's kinds of behaviour stay.
void RemoveZoneShipBehaviour(GameEntity& entity) {
    for (const int kind :
         {GameComponentsLookup::AIFlee, GameComponentsLookup::AIFighter, GameComponentsLookup::AIAOE,
          GameComponentsLookup::AITrail, GameComponentsLookup::AIHealer, GameComponentsLookup::AIRamming}) {
        if (entity.HasComponent(kind)) {
            entity.RemoveComponent(kind);
        }
    }
}

}  // namespace

void EntityFactory::CleanupEntity(const Ref<GameEntity>& entity) {
    if (!entity) {
        return;
    }
    if (entity->hasObjectData()) {
        ErrorReporting::RecordKey("destroyed_entity_object_id", entity->objectId());
        // An object with the id "crate" sends "onDestroy?crate".
        GameServiceInstaller::Resolve<TutorialService>()->Notify("onDestroy?" + entity->objectId());
    }
    // Must precede the announcement if listeners are to find the group already without this
    // member. They also see the entity without its `ZoneObject` component.
    CleanupZoneLevelEntity(entity);
    FactorySteps::Announce(Constants::EVENT_ENTITY_DESTRUCTION, entity);
    HUD_Service->RemoveHUD(entity);
    ReturnView(*entity);
    EndFlashes(*entity);
    StopBody(*entity);
    if (entity->hasZoneObjectStateVFX()) {
        entity->zoneObjectStateVFX().Cleanup();
    }
    if (entity->hasObjectOnDestroyAudio()) {
        audioService->ExecuteAudio(entity->objectOnDestroyAudio().destroyAudioId);
    }
}

void EntityFactory::CleanupZoneLevelEntity(const Ref<GameEntity>& entity) {
    // An entity that is destroyed without the mark, or outside a zone level, skips all of this: it
    // stays in its spawner's group and starts no respawn.
    if (!entity->isDestroyZoneEntity()) {
        return;
    }
    const Ref<LevelDetailsData> level = CurrentLevel();
    if (level && level->isZone) {
        CleanupZoneEntity(entity);
    }
}

void EntityFactory::CleanupZoneEntity(const Ref<GameEntity>& entity) {
    // Removing `ZoneObject` below makes this check fail the next time, so an entity that was
    // cleaned up by a direct call is not taken out of its group again when it is destroyed.
    if (!entity->hasZoneObject() || !entity->isDestroyZoneEntity()) {
        return;
    }
    entity->SetIsPersistZoneObject(false);
    entity->RemoveZoneObject();
    if (entity->hasColliders()) {
        entity->colliders().SetActive(false);
    }
    RemoveZoneShipBehaviour(*entity);
    StopBody(*entity);
    TryRemoveFromGroupSpawner(entity, runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
}

bool EntityFactory::TryRemoveFromGroupSpawner(const Ref<GameEntity>& entity, const std::string& /*zoneLevelId*/) {
    // The unique id is part of the object data, so an entity without that data cannot be in a
    // group.
    return entity->hasObjectData() && TryRemoveFromGroupSpawner(entity->uniqueId());
}

bool EntityFactory::TryRemoveFromGroupSpawner(std::uint64_t uniqueId) {
    for (const Ref<GameEntity>& spawner : Contexts::sharedInstance().game.GetEntities(GameMatcher::GroupSpawner)) {
        // False means that this spawner did not hold the id. The first one that did ends the
        // search.
        if (!spawner->groupSpawner().RemoveFromGroup(uniqueId)) {
            continue;
        }
        // The order of these tests matters: a completed zone removes the timed command, and the
        // last test would then read a component that is gone. A timer that already runs is left
        // alone: if 20 of 60 seconds remain when a second member is lost, the respawn still comes
        // after those 20.
        if (spawner->hasTimedCommand() && !StopRespawningIfZoneCompleted(*spawner) &&
            !spawner->timedCommand().enabled) {
            TimedCommandComponent& respawn = spawner->timedCommand();
            respawn.maxTime = zoneLevelObjectsLoaderSystem->GetGroupSpawnTimer(
                dataProvider->GetZoneObjectData(spawner->objectId()), respawn.timeout);
            respawn.remainingTime = respawn.maxTime;
            respawn.enabled = true;
        }
        // This may destroy the spawner, so the loop is left at once and does not go on through the
        // entities.
        DestroySpawnerIfEmptied(spawner);
        return true;
    }
    return false;
}

void EntityFactory::ForceRemoveFromGroupSpawner(const Ref<GameEntity>& groupSpawnerEntity, std::uint64_t /*uniqueId*/) {
    if (groupSpawnerEntity->hasTimedCommand() && !StopRespawningIfZoneCompleted(*groupSpawnerEntity)) {
        // Only switches the timer on; unlike `TryRemoveFromGroupSpawner`, it keeps the times that
        // the command already has.
        groupSpawnerEntity->timedCommand().enabled = true;
    }
    DestroySpawnerIfEmptied(groupSpawnerEntity);
}

// More than a test: when it returns true the spawner no longer has its timed command, so callers
// must not read it afterwards.
bool EntityFactory::StopRespawningIfZoneCompleted(GameEntity& spawner) {
    const bool isCompleted =
        ExtensionMethods::Contains(runtimeProgressionDataService->GetRuntimeProgressionData()->completedZoneLevels,
                                   runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
    if (isCompleted) {
        spawner.RemoveTimedCommand();
    }
    return isCompleted;
}

void EntityFactory::DestroySpawnerIfEmptied(const Ref<GameEntity>& spawner) {
    const GroupSpawnerComponent& group = spawner->groupSpawner();
    if (!group.destroyIfGroupEmpty || !group.containedUniqueIds.empty()) {
        return;
    }
    if (spawner->hasCommand()) {
        // A copy, because the command may destroy the spawner, and the component that holds the id
        // with it, while it is still running.
        const std::string commandId = spawner->command().onDestroyCommand;
        commandSystem->Execute({}, commandId, spawner);
    }
    // The command may have destroyed its trigger.
    if (spawner->hasGroupSpawner()) {
        // The mark is set before the destruction so that, in a zone level, the clean-up also takes
        // the spawner itself out of play and out of any group that holds it.
        spawner->SetIsDestroyZoneEntity(true);
        spawner->Destroy();
    }
}

}  // namespace brinehold
