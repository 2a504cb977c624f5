/*
 * Spawns the object named by the command's output, or loot from the trigger's table. The head step
 * remembers the trigger's zone layer, and the body then picks a route by the current level: ashore
 * the object goes into a zone's saved data, at sea it becomes a live entity. A live entity that is
 * itself a group spawner gets its first members through nested spawn commands with that entity as
 * trigger, so the body can run recursively. A full group on the trigger ends live spawning early
 * and puts its timer to rest.
 */
#include "commands/zones/SpawnInZoneCommand.h"

#include <any>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "data/records/enums/GroupSpawnerType.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AIComponents.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Variant.h"
#include "platform/scene/Node.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {

namespace {

constexpr float DistanceFromIsland = 15;

// Opponents are built from a player profile, so both the saved and the live route treat them apart
// from ordinary objects.
bool IsOpponent(const ZoneObjectData& object) {
    return object.typeId == Constants::OBJECT_TYPE_PVP_OPPONENT || object.typeId == Constants::OBJECT_TYPE_PVP_ENTRY;
}

// Needs both a boss type and a boss id in the payload. A boss object without that id is spawned by
// the command's output, like an ordinary object.
bool NamesBoss(const CommandData& record, const ZoneObjectData& object) {
    const bool isBoss = object.typeId == Constants::OBJECT_TYPE_ZONE_BOSS_SPAWN_POINT ||
                        object.typeId == Constants::OBJECT_TYPE_ZONE_BOSS;
    return isBoss && record.payload.contains(Constants::COMMAND_ZONE_BOSS_ID_PAYLOAD_KEY);
}

/// Whether the entity is a spawner with a full group. Its timer then waits for a member to leave.
bool RestIfFull(const Ref<GameEntity>& entity) {
    // A null entity or one without a group spawner is never full, so a spawn without such a
    // trigger is limited by its count alone.
    if (!entity || !entity->hasGroupSpawner() || !entity->groupSpawner().IsFull()) {
        return false;
    }
    if (entity->hasTimedCommand()) {
        entity->timedCommand().enabled = false;
        // Rewinds the timer as well as stopping it, so that it later starts from a whole interval
        // and not from where it stood.
        entity->timedCommand().remainingTime = entity->timedCommand().maxTime;
    }
    return true;
}

}  // namespace

void SpawnInZoneCommand::ExecuteHeadCommand(const CommandArguments& run) {
    const bool hasLayer = run.trigger && run.trigger->hasBelongsToZone();
    // Holds a std::string even when there is no layer, because ZoneLayerOf casts to exactly that
    // type and std::any_cast throws on any other.
    run.remembered = hasLayer ? run.trigger->belongsToZone().ZoneLayerId : std::string();
    // Comes after the layer is copied, so the body does not need the trigger in order to know the
    // layer.
    TryExecuteDestroyCommand(run);
}

void SpawnInZoneCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const std::string& output = run.commandData->output;
    // Without an output there is nothing to spawn, and the command serves only to play its effect
    // and sound.
    if (output.empty()) {
        PlayEffectAndSound(run);
        return;
    }
    // This output is a keyword and not an object id, so it has to be caught before the lookup
    // below.
    if (output == Constants::COMMAND_SPAWN_LOOT_OUTPUT) {
        SpawnTriggersLoot(run);
        return;
    }
    const std::string layer = ZoneLayerOf(run);
    const Ref<ZoneObjectData> object = dataProviderSystem->GetZoneObjectData(output);
    const Ref<LevelDetailsData> level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    if (!object || !level) {
        return;
    }
    // Ashore no entity is made. A level with none of the flags tested here or below spawns
    // nothing.
    if (level->isIsland || level->isShip || level->isTavern) {
        AddToSavedZone(run, *object, layer);
    } else if (level->isZone || level->isArena || level->isSkirmish || level->isPvp || level->isFleetInvasion) {
        SpawnLive(run, *object, layer);
    }
}

void SpawnInZoneCommand::SpawnTriggersLoot(const CommandArguments& run) {
    if (!run.trigger) {
        return;
    }
    const std::string triggerId = run.TriggerObjectId();
    const Ref<ZoneObjectData> source = dataProviderSystem->GetZoneObjectData(triggerId);
    if (!source) {
        ErrorReporting::RecordException("[ZoneObjectData]", "Couldn't retrieve ZoneObjectData for " + triggerId);
        return;
    }
    // The trigger's own object data supplies both the loot table, through singleGroupObjectId, and
    // the number of pieces, through groupInitSize.
    const Ref<LootData> table = dataProviderSystem->GetLootData(source->singleGroupObjectId);
    if (!table) {
        ErrorReporting::RecordException("[LootData]",
                                        "Couldn't retrieve LootData using singleGroupObjectId for " + triggerId);
        return;
    }
    SpawnRolledMembers(run, table, source->groupInitSize);
}

std::string SpawnInZoneCommand::ZoneLayerOf(const CommandArguments& run) {
    const Variant* given = run.commandData->payload.TryGet(Constants::COMMAND_ZONE_LAYER_PAYLOAD_KEY);
    // A layer in the payload wins over the one remembered from the trigger. If both are missing,
    // the empty layer is reported but still returned, and the spawn goes on.
    std::string layer = given ? given->ToString() : std::any_cast<std::string>(run.remembered);
    if (layer.empty()) {
        ErrorReporting::RecordException(
            "Empty zoneLayerId for object.",
            "Call for \"" + run.commandData->output + "\" command provided no zoneLayerId info.");
    }
    return layer;
}

void SpawnInZoneCommand::AddToSavedZone(const CommandArguments& run, const ZoneObjectData& object,
                                        const std::string& layer) {
    const CommandData& record = *run.commandData;
    const Variant* location = record.payload.TryGet(Constants::COMMAND_ZONE_LOCATION_PAYLOAD_KEY);
    // A location in the payload names the zone to change; otherwise it is the player's current
    // zone.
    const std::string zoneId =
        location ? location->ToString() : runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    for (int added = 0; added < record.count; ++added) {
        AddOneToSavedZone(run, object, zoneId, layer);
        PlayEffectAndSound(run);
    }
    const Variant* replaced = record.payload.TryGet(Constants::COMMAND_ZONE_DESTROY_TRIGGER_OBJECT_ID);
    // The old object is removed only if the flag is set and the payload carries its saved record.
    if (record.destroyTrigger && replaced) {
        const auto old = replaced->As<Ref<RuntimeZoneObjectData>>();
        zoneLevelObjectsLoader->RemoveZoneObject(zoneId, [&](const Ref<RuntimeZoneObjectData>& saved) {
            // Both ids must match, so a saved object that shares just one of them stays in the
            // zone.
            return saved->id == old->id && saved->uniqueId == old->uniqueId;
        });
    }
    // Saving once at the end covers the additions and the removal together.
    if (const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(zoneId)) {
        runtimeLevelDataService->SaveRuntimeLevelData(zoneId, zone);
    }
}

void SpawnInZoneCommand::AddOneToSavedZone(const CommandArguments& run, const ZoneObjectData& object,
                                           const std::string& zoneId, const std::string& layer) {
    const CommandData& record = *run.commandData;
    if (object.typeId == Constants::OBJECT_TYPE_INVASION_ENTRY) {
        zoneLevelObjectsLoader->AddFleetInvasionInZone(record.output, zoneId, layer, run.executePos,
                                                       InvasionIdOf(record));
    } else if (IsOpponent(object)) {
        zoneLevelObjectsLoader->AddOpponentInZone(record.output, zoneId, layer, run.executePos, OpponentOf(record));
    } else if (NamesBoss(record, object) || record.payload.contains(Constants::COMMAND_SPAWN_IN_ZONE_IN_POSITION)) {
        // The id is empty when the payload names an unknown boss. ObjectIdToSpawn has then
        // reported it, and nothing is added.
        if (const std::string objectId = ObjectIdToSpawn(record, object); !objectId.empty()) {
            zoneLevelObjectsLoader->AddObjectInZone(objectId, zoneId, layer, run.executePos);
        }
    } else {
        // With neither a boss id nor a position entry in the payload, the loader gets the current
        // island's zone object and a distance instead of a position.
        const Ref<LevelDetailsData> island = dataProviderSystem->GetLevelDetailsData(
            runtimePlayerDataService->GetRuntimePlayerData()->currentIslandLevelId);
        zoneLevelObjectsLoader->AddObjectInZone(record.output, zoneId, layer, island ? island->zoneObjectId : "",
                                                DistanceFromIsland);
    }
}

void SpawnInZoneCommand::SpawnLive(const CommandArguments& run, const ZoneObjectData& object,
                                   const std::string& layer) {
    // The trigger's group is checked before each spawn. With a count of 5 and room for two more
    // members, two are made and the loop ends.
    for (int made = 0; made < run.commandData->count && !RestIfFull(run.trigger); ++made) {
        const Vector3 position = ScatterAroundTrigger(run);
        const Ref<GameEntity> entity = CreateLive(*run.commandData, object, layer, position);
        // A failure ends the whole loop and not just this pass. Objects from earlier passes stay
        // and have already been reported.
        if (!entity) {
            run.Report(false);
            return;
        }
        if (run.trigger && run.trigger->hasGroupSpawner()) {
            run.trigger->groupSpawner().AddInGroup(entity->uniqueId());
            // Checked again at once, because after the last pass the loop condition stops at the
            // count and never reaches its own check.
            RestIfFull(run.trigger);
        }
        // Restarts the effects of a view that comes from the pool, now that it is in place.
        entity->viewObject()->SetActive(false);
        entity->viewObject()->SetActive(true);
        RunOwnCommands(run, entity);
        ExecuteVfx(run.commandData, position, nullptr);
        ExecuteAudio(run.commandData->audioId, run.executePos);
        if (AIShipComponent* behaviour = GameUtils::GetAiShipComponent(entity)) {
            // Keeps the scattered position where the ship really appeared, which can differ from
            // run.executePos.
            behaviour->spawnPos = position;
        }
        if (entity->hasGroupSpawner()) {
            // The new entity takes the trigger's place in these arguments, so its members join its
            // own group and not that of the spawner that made it.
            SpawnGroup({run.callback, run.commandData, run.executePos, run.cell, entity}, object);
        }
        if (entity->hasFleetInvasion()) {
            entity->fleetInvasion().invasionId = InvasionIdOf(*run.commandData);
        }
        run.Report(true, entity);
    }
}

Vector3 SpawnInZoneCommand::ScatterAroundTrigger(const CommandArguments& run) {
    Vector3 position = run.executePos;
    if (!run.trigger || !run.trigger->hasObjectData()) {
        return position;
    }
    if (const Ref<ZoneObjectData> source = dataProviderSystem->GetZoneObjectData(run.trigger->objectId())) {
        // The offsets are drawn separately, so the area is a square and not a circle. A radius of
        // 10 allows up to 10 along each axis, or about 14 towards a corner. The height stays as it
        // was.
        position.x += Random::Range(-source->groupSpawnRadius, source->groupSpawnRadius);
        position.z += Random::Range(-source->groupSpawnRadius, source->groupSpawnRadius);
    }
    return position;
}

Ref<GameEntity> SpawnInZoneCommand::CreateLive(const CommandData& record, const ZoneObjectData& object,
                                               const std::string& layer, Vector3 position) {
    const std::string levelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    if (!IsOpponent(object)) {
        const std::string objectId = ObjectIdToSpawn(record, object);
        return objectId.empty() ? nullptr
                                : entityFactory->CreateZoneObject(objectId, levelId, layer, position,
                                                                  /*includeView=*/true);
    }
    const Ref<GameEntity> opponent =
        entityFactory->CreateOpponentZoneObject(record.output, levelId, layer, OpponentOf(record), position);
    // An opponent is also added to the saved objects of the current level, with both of its
    // positions set to the scattered one. Ordinary objects return above without this step.
    const Ref<RuntimeZoneObjectData> saved = zoneLevelObjectsLoader->BuildRuntimeZoneObjectData(opponent, levelId);
    saved->worldPos = position;
    saved->AISpawnPos = position;
    if (const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId)) {
        level->runtimeZoneObjects.push_back(saved);
    }
    return opponent;
}

void SpawnInZoneCommand::RunOwnCommands(const CommandArguments& run, const Ref<GameEntity>& entity) {
    // The two flags are independent: if both are set, the spawn command runs first and then the
    // level load command. Each gets the new entity as its trigger and that entity's position.
    if (run.commandData->triggerSpawnCommand && entity->hasCommand()) {
        commandSystem->Execute(run.callback, entity->command().onSpawnCommand, entity->position(), run.cell, entity);
    }
    if (run.commandData->triggerLevelLoadCommand && entity->hasCommand()) {
        commandSystem->Execute(run.callback, entity->command().onLevelLoadCommand, entity->position(), run.cell,
                               entity);
    }
}

void SpawnInZoneCommand::SpawnGroup(const CommandArguments& spawner, const ZoneObjectData& object) {
    // Taken as a copy, so the loop over the member ids does not depend on the live component, to
    // which the nested spawns add members.
    const GroupSpawnerComponent group = spawner.trigger->groupSpawner();
    switch (group.type) {
        case GroupSpawnerType::Single:
            SpawnMembers(spawner, group.containedObjectId, group.initGroupSize);
            break;
        case GroupSpawnerType::Array:
            // Spawns one of each entry and ignores initGroupSize. A list of A, B, B gives one A
            // and two B, as long as the group has room.
            for (const std::string& memberId : group.containedArrayObjectIds) {
                SpawnMembers(spawner, memberId, 1);
            }
            break;
        case GroupSpawnerType::Cycle:
        case GroupSpawnerType::Sequence:
            // Both types start alike, with initGroupSize copies of one entry: index 1 and a size
            // of 4 give four of the second entry. They differ only when
            // UpdateGroupSpawnerCycleCommand moves the index past the end.
            if (group.cycleIndex >= 0 && group.cycleIndex < static_cast<int>(group.containedArrayObjectIds.size())) {
                SpawnMembers(spawner, group.containedArrayObjectIds.at(group.cycleIndex), group.initGroupSize);
            } else {
                ErrorReporting::RecordException("[GroupSpawner]", Format("{0} has no member at {1} of its list.",
                                                                         object.objectId, group.cycleIndex));
            }
            break;
        case GroupSpawnerType::Loot:
            // For this type containedObjectId names a loot table and not an object to spawn.
            if (const Ref<LootData> table = dataProviderSystem->GetLootData(group.containedObjectId)) {
                SpawnRolledMembers(spawner, table, object.groupInitSize);
            } else {
                ErrorReporting::RecordException(
                    "[LootData]", "lootData is empty, it should NOT be empty for " + object.singleGroupObjectId);
            }
            break;
        case GroupSpawnerType::None:
            break;
    }
    // Also rests the timer of a group that its first members have filled.
    RestIfFull(spawner.trigger);
}

void SpawnInZoneCommand::SpawnRolledMembers(const CommandArguments& run, const Ref<LootData>& table, int groupSize) {
    // The loot is built once, and only its first entry counts. A groupSize of 3 therefore gives
    // three of the same object, not three separate rolls.
    const std::vector<Loot> loot = rewardService->BuildLootFromData(table);
    if (loot.empty() || loot.front().objectId.empty()) {
        return;
    }
    for (int made = 0; made < groupSize; ++made) {
        SpawnMembers(run, loot.front().objectId, 1);
    }
}

void SpawnInZoneCommand::SpawnMembers(const CommandArguments& run, const std::string& objectId, int count) {
    // Members pass through the spawn command again, so scatter and the group limit apply to them
    // too. The record sets no payload, so their layer is the remembered one, and their own spawn
    // command is switched off.
    RunNested({.type = Constants::COMMAND_SPAWN_IN_ZONE,
               .output = objectId,
               .count = count,
               .animate = false,
               .triggerSpawnCommand = false},
              run);
}

std::string SpawnInZoneCommand::ObjectIdToSpawn(const CommandData& record, const ZoneObjectData& object) {
    if (!NamesBoss(record, object)) {
        return record.output;
    }
    const std::string bossId = record.payload.at(Constants::COMMAND_ZONE_BOSS_ID_PAYLOAD_KEY).ToString();
    if (const Ref<ZoneBossData> boss = dataProviderSystem->GetZoneBossData(bossId)) {
        // The boss record's object replaces the command's output, so one spawn point can serve for
        // different bosses.
        return boss->zoneObjectId;
    }
    ErrorReporting::RecordException("[ZoneBossData]", "There is no zone boss " + bossId + ".");
    return "";
}

std::string SpawnInZoneCommand::InvasionIdOf(const CommandData& record) {
    if (const Variant* given = record.payload.TryGet(Constants::COMMAND_FLEET_INVASION_ID_PAYLOAD_KEY)) {
        return given->ToString();
    }
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Without a fleet, or with a fleet that has no invasion, the id is empty.
    return fleet && fleet->invasionData ? fleet->invasionData->invasionId : "";
}

Ref<RuntimeProfileData> SpawnInZoneCommand::OpponentOf(const CommandData& record) {
    const Variant* given = record.payload.TryGet(Constants::COMMAND_OPPONENT_PROFILE_DATA_PAYLOAD_KEY);
    // A profile in the payload wins over the opponent that the PvP service currently holds.
    return given ? given->As<Ref<RuntimeProfileData>>() : pvpService->currentOpponentProfileData;
}

}  // namespace brinehold
