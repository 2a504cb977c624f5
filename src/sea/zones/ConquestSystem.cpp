/*
 * Sorts the conquest groups by trigger, and on a matching level turns one group into a lasting
 * conquest. Initialize fills the two trigger lists and registers again the layers of groups
 * already conquered; Receive then looks a level up in the level list and passes the group to
 * SignalConquest. That stores the group id as a guard against repeats, registers the layers and,
 * layer by layer, changes the zone's saved records first and the live entities second. Live
 * spawners lose their children and get new ones through spawn commands, or are retired if none
 * appear. The viewed marks are a separate list in the progression data.
 */
#include "sea/zones/ConquestSystem.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/ConquestData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

void ConquestSystem::Initialize() {
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    RegisterGroups();
    // A log-out or a download brings another progress: the layers of the last one must not stay conquered.
    runtimeConquestDataService->ClearUnlockedObjects();
    // Only the unlocked objects are registered again here; no record or entity is touched and no
    // child is spawned. An id that no longer has conquest data is skipped.
    for (const std::string& groupId : runtimeConquestDataService->GetRuntimeConquestData()->conqueredConquestGroups) {
        if (const Ref<ConquestData> group = dataProviderSystem->GetConquestDataForId(groupId)) {
            RegisterLayers(*group);
        }
    }
}

// Both lists are emptied first, so a second Initialize does not enter a group twice. A group with
// a bad trigger is reported and left out of both lists, and the rest still load.
void ConquestSystem::RegisterGroups() {
    conquestTriggeredByLevelUp.clear();
    conquestTriggeredByCommand.clear();
    for (const Ref<ConquestData>& group : dataProviderSystem->GetConquestDataRoot()) {
        if (group->triggerType == TYPE_REACHED_PIRATE_LEVEL) {
            // The parse only screens the value. It stays text in the group, and Receive compares
            // it as text.
            if (Numbers::TryParseInt(group->triggerValue)) {
                conquestTriggeredByLevelUp.push_back(group);
            } else {
                ErrorReporting::RecordException("ConquestData with Invalid TriggerValue",
                                                "TriggerValue for ConquestData with id " + Quoted(group->groupId) +
                                                    "  is " + group->triggerValue + "; it must be an int.");
            }
        } else if (group->triggerType == TYPE_COMMAND) {
            conquestTriggeredByCommand.push_back(group);
        } else {
            ErrorReporting::RecordException("ConquestData with Invalid TriggerType",
                                            "ConquestData with id " + Quoted(group->groupId) +
                                                " has invalid trigger type " + Quoted(group->triggerType) + ".");
        }
    }
}

void ConquestSystem::RegisterLayers(const ConquestData& group) {
    for (const std::string& layer : group.layersInGroup) {
        runtimeConquestDataService->AddUnlockedObjectsByZone(layer, group.conquerableObjects);
    }
}

void ConquestSystem::TearDown() {
    EventDispatcherService<int>::Unsubscribe(this);
}

void ConquestSystem::Receive(const std::string& /*eventId*/, const int& level) {
    const std::string text = std::to_string(level);
    // The level is turned into text to match the stored trigger: level 5 becomes "5" and finds the
    // group whose triggerValue is "5". Only the first match in data order is conquered, and a
    // level without a group does nothing.
    const auto group = std::ranges::find_if(conquestTriggeredByLevelUp,
                                            [&](const Ref<ConquestData>& g) { return g->triggerValue == text; });
    if (group != conquestTriggeredByLevelUp.end()) {
        SignalConquest(*group);
    }
}

void ConquestSystem::SignalConquest(const Ref<ConquestData>& conquestData) {
    // The id is added before any other change, and a refusal ends the call. Without this,
    // signalling the same group again would destroy and respawn the crews of its spawners a second
    // time.
    if (!runtimeConquestDataService->TryAddConqueredObject(conquestData->groupId)) {
        return;
    }
    RegisterLayers(*conquestData);
    for (const std::string& layer : conquestData->layersInGroup) {
        ConquerRecords(layer, *conquestData);
        ConquerLiveEntities(layer, *conquestData);
    }
}

// Marks the matching records of the player's current zone as conquered and removes the records of
// the objects they contain. The conquered record itself stays in the zone. Without a zone record
// nothing is done here, and SignalConquest still goes on to the live entities.
void ConquestSystem::ConquerRecords(const std::string& layer, const ConquestData& group) {
    const std::string zoneId = runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistentSystem, zoneId);
    if (!zone) {
        return;
    }
    for (const Ref<RuntimeZoneObjectData>& record :
         RuntimeLevelDataService::GetListedRunTimeZoneObjectsInLayer(zone, group.conquerableObjects, layer)) {
        record->isConquered = true;
        if (!record->groupContainedUniqueIds) {
            continue;
        }
        for (const std::uint64_t child : *record->groupContainedUniqueIds) {
            const auto found = std::ranges::find_if(zone->runtimeZoneObjects,
                                                    [&](const auto& other) { return other->uniqueId == child; });
            // Contained ids are resolved against the whole zone, not just this layer. An id
            // without a record is passed over, and a child listed by two records is collected
            // once.
            if (found != zone->runtimeZoneObjects.end() && std::ranges::count(objectsToClear, *found) == 0) {
                objectsToClear.push_back(*found);
            }
        }
    }
    // Erasing waits until the walk over the records is done, so the zone's list keeps its shape
    // while it is being searched.
    for (const Ref<RuntimeZoneObjectData>& child : objectsToClear) {
        std::erase(zone->runtimeZoneObjects, child);
    }
    // The list is a member, so it must be left empty for the next layer.
    objectsToClear.clear();
}

void ConquestSystem::ConquerLiveEntities(const std::string& layer, const ConquestData& group) {
    for (const Ref<GameEntity>& entity : sceneSystem->GetAllEntitiesInZone(layer)) {
        if (!entity->hasObjectData() || std::ranges::count(group.conquerableObjects, entity->objectId()) == 0) {
            continue;
        }
        entity->SetIsConquered(true);
        if (!entity->hasGroupSpawner()) {
            continue;
        }
        // A copy, so the loop stays valid even if destroying a child changes the spawner's own
        // list. Ids with no live entity are skipped.
        const std::vector<std::uint64_t> crew = entity->groupSpawner().containedUniqueIds;
        for (const std::uint64_t member : crew) {
            if (const Ref<GameEntity> child = sceneSystem->GetEntityWithUniqueId(member)) {
                child->Destroy();
            }
        }
        // Checked again because destroying the children can have effects on the spawner, and the
        // next line needs the component.
        if (!entity->hasGroupSpawner()) {
            continue;
        }
        entity->groupSpawner().containedUniqueIds.clear();
        RespawnChildren(entity);
        // The list was cleared just before the respawn, so an empty list now means that no new
        // child was entered in it. Such a spawner has nothing left to show and is retired.
        if (entity->hasGroupSpawner() && entity->groupSpawner().containedUniqueIds.empty()) {
            RetireSpawner(*entity);
        }
    }
}

// Each part is tested on its own, so a spawner without a zone object, render root or HUD pivot can
// be passed in. The entity is hidden, not destroyed.
void ConquestSystem::RetireSpawner(GameEntity& spawner) {
    if (spawner.hasZoneObject()) {
        spawner.RemoveZoneObject();
    }
    if (const Handle<Node> root = FactorySteps::RenderRoot(spawner)) {
        root->SetActive(false);
    }
    if (spawner.hasView() && spawner.view().HUDPivot) {
        spawner.view().HUDPivot->SetActive(false);
    }
}

// Picks the new children by the spawner's type and issues spawn commands at its position, with the
// spawner passed along as the command's entity.
void ConquestSystem::RespawnChildren(const Ref<GameEntity>& spawner) {
    if (spawner->hasTimedCommand()) {
        spawner->timedCommand().enabled = false;
    }
    // Copied because the commands below receive the spawner and may change its component while the
    // lists are being read.
    const GroupSpawnerComponent group = spawner->groupSpawner();
    const Vector3 at = spawner->position();
    const auto spawn = [&](const std::string& objectId, int count) {
        const auto command = MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_SPAWN_IN_ZONE,
                                                              .output = objectId,
                                                              .count = count,
                                                              .animate = false,
                                                              .triggerSpawnCommand = false,
                                                              .triggerLevelLoadCommand = false});
        commandSystem->Execute({}, command, at, spawner);
    };
    switch (group.type) {
        // One command carries the whole count: an initGroupSize of 3 gives a single command with
        // count 3.
        case GroupSpawnerType::Single:
            spawn(group.containedObjectId, group.initGroupSize);
            break;
        case GroupSpawnerType::Array:
            // One command for each entry, so an id listed twice is spawned twice; initGroupSize
            // plays no part.
            for (const std::string& member : group.containedArrayObjectIds) {
                spawn(member, 1);
            }
            break;
        case GroupSpawnerType::Cycle:
        case GroupSpawnerType::Sequence:
            // Only the current member of the cycle is spawned. With members A, B, C, a cycleIndex
            // of 1 and an initGroupSize of 2, B is spawned with count 2. An index outside the
            // list, or an empty list, spawns nothing instead of making at() throw.
            if (group.cycleIndex >= 0 && group.cycleIndex < static_cast<int>(group.containedArrayObjectIds.size())) {
                spawn(group.containedArrayObjectIds.at(group.cycleIndex), group.initGroupSize);
            }
            break;
        case GroupSpawnerType::Loot: {
            const Ref<LootData> table = dataProviderSystem->GetLootData(group.containedObjectId);
            if (!table) {
                ErrorReporting::RecordException("[LootData]",
                                                "lootData is empty, it should NOT be empty for " + spawner->objectId());
                break;
            }
            // The table is drawn once and only the first result is used, so the whole group is of
            // one kind: an initGroupSize of 3 gives three commands for the same object, each with
            // count 1.
            const std::vector<Loot> drawn = rewardService->BuildLootFromData(table, 1);
            if (drawn.empty() || drawn.front().objectId.empty()) {
                break;
            }
            for (int made = 0; made < group.initGroupSize; ++made) {
                spawn(drawn.front().objectId, 1);
            }
            break;
        }
        case GroupSpawnerType::None:
            break;
    }
}

void ConquestSystem::MarkZoneConquestAsViewed(const std::string& zoneLayerId) {
    auto& viewed = runtimeProgressionDataService->GetRuntimeProgressionData()->viewedConquests;
    // Keeps each layer in the list once, however often it is shown.
    if (std::ranges::count(viewed, zoneLayerId) == 0) {
        viewed.push_back(zoneLayerId);
    }
}

bool ConquestSystem::IsZoneConquestMarkedAsViewed(const std::string& zoneLayerId) {
    const auto& viewed = runtimeProgressionDataService->GetRuntimeProgressionData()->viewedConquests;
    return std::ranges::count(viewed, zoneLayerId) > 0;
}

}  // namespace brinehold
