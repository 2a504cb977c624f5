/*
 * Brings pirates into a level and takes them out again. An island's crew comes from its saved
 * records, or from the map if there is no usable save, while the ship and the tavern are filled
 * from the player's crew data. Spawning goes through commands that carry the crew id and, for
 * known pirates, their unique id. That pair ties an entity to its record, so removal and duplicate
 * checks rely on it. At the tavern, the map's own crew has to be spawned before the discovered
 * members are added.
 */
#include "island/loading/CrewObjectLoaderSystem.h"

#include "app/base/constants/WorldIds.h"
#include "app/base/utils/Utils.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCrewObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/Contexts.h"
#include "entities/components/CrewComponents.h"
#include "island/crew/CrewControlSystem.h"
#include "island/crew/CrewService.h"
#include "island/grid/GridLayout.h"
#include "island/grid/SceneSystem.h"
#include "island/grid/SpawnRecords.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"

namespace brinehold {

namespace {

constexpr int OldestAge = 230;

// The unique id makes the spawned pirate the known one, and later lookups find the entity by it.
Ref<CommandData> SpawnOf(const std::string& crewId, std::uint64_t uniqueId) {
    const Ref<CommandData> command = SpawnRecords::LoadedCrewMember(crewId);
    command->uniqueId = uniqueId;
    return command;
}

}  // namespace

void CrewObjectLoaderSystem::SpawnCrewMembersOnGrid(const Ref<LevelDetailsData>& levelDetails) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelDetails->id);
    // A level with no runtime data, or one marked as built from its map, has its crew read from
    // the map. Otherwise the saved crew is used.
    if (!level || level->isBuiltFromMap) {
        SpawnCrewOfMap(levelDetails->id);
        return;
    }
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // The records are copied out of their references so that Distinct compares their contents. Two
    // references to equal records then spawn one pirate, not two.
    const auto saved = Lists::Select(level->runtimeCrewObjectData, [](const auto& record) { return *record; });
    for (const RuntimeCrewObjectData& pirate : Lists::Distinct(saved)) {
        // A saved pirate returns to the island only if it was discovered and is not available to
        // the player. One that is available is left out here.
        if (crew->HasDiscoveredCrewMember(pirate.id, pirate.uniqueId) &&
            !crew->IsCrewMemberAvailable(pirate.id, pirate.uniqueId)) {
            commandSystem->Execute({}, SpawnOf(pirate.id, pirate.uniqueId), Vector3(pirate.postion), nullptr);
        }
    }
}

void CrewObjectLoaderSystem::SpawnCrewOfMap(const std::string& levelId) {
    for (const auto& [cell, crewId] : tiledDataProvider->TILED_ReadCrew(levelId)) {
        const Ref<CommandData> command = SpawnRecords::LoadedCrewMember(crewId);
        // The map gives only a cell and a crew id, so no unique id is set and the command is told
        // to create a new pirate.
        command->createNew = true;
        const Vector2 place(static_cast<float>(cell.x), static_cast<float>(cell.y));
        // Map cells are grid coordinates, so they are converted with the isometric settings before
        // they can serve as a world position.
        const Vector3 position =
            GridLayout::WorldPosition(dataProvider->GetGameConfig()->isoGridSettings, GridType::Iso, place);
        commandSystem->Execute({}, command, position, nullptr);
    }
}

void CrewObjectLoaderSystem::SpawnCrewMembersOnShip() {
    SpawnCrewMembersOnShip(runtimeCrewDataService->GetRuntimeCrewData()->activeCrewMembers);
}

void CrewObjectLoaderSystem::SpawnCrewMembersOnShip(const Members& crewMembers) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // The loop runs over a copy, because the argument may be the live active list, and a spawn
    // command that changed that list would upset the iteration.
    for (const Ref<RuntimePlayerCrewMemberData>& member : Members(crewMembers)) {
        // Members who are not active are skipped, so a caller may pass a mixed list.
        if (crew->IsCrewMemberActive(member)) {
            SpawnAtShip(*member);
        }
    }
}

void CrewObjectLoaderSystem::SpawnCrewMemberOnShip(const Ref<RuntimePlayerCrewMemberData>& playerCrewMember) {
    // A pirate already in the level is left alone, so calling this twice does not double it. The
    // list version above makes no such check.
    if (!sceneSystem->GetCrewMemberWithUniqueId(playerCrewMember->uniqueId)) {
        SpawnAtShip(*playerCrewMember);
    }
}

void CrewObjectLoaderSystem::SpawnAtShip(const RuntimePlayerCrewMemberData& member) {
    // The ship's object gives the position. In a level without one, nothing is spawned and no
    // error is raised.
    if (const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_SHIP)) {
        commandSystem->Execute({}, SpawnOf(member.id, member.uniqueId), ship->position(), nullptr);
    }
}

void CrewObjectLoaderSystem::SpawnCrewMembersAtTavern() {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    for (const Ref<RuntimePlayerCrewMemberData>& member : Members(crew->discoveredCrewMembers)) {
        // Those whom the tavern's own map has just brought in are discovered too, and here already.
        if (!crew->IsCrewMemberAvailable(member) && !sceneSystem->GetCrewMemberWithUniqueId(member->uniqueId)) {
            // No position is passed here, unlike the spawns on the ship and the island.
            commandSystem->Execute({}, SpawnOf(member->id, member->uniqueId), nullptr);
        }
    }
}

void CrewObjectLoaderSystem::RemoveCrewMembersFromLevel(const Members& crewMembers) {
    constexpr Matcher Pirates = GameMatcher::AllOf(GameMatcher::CrewMember);
    for (const Ref<GameEntity>& pirate : Contexts::sharedInstance().game.GetEntities(Pirates)) {
        const auto isThis = [&](const Ref<RuntimePlayerCrewMemberData>& member) {
            // Both ids must agree. A member with unique id 7 and another crew id does not remove
            // the pirate that has unique id 7.
            return member->uniqueId == pirate->uniqueId() && member->id == pirate->objectId();
        };
        if (Lists::Any(crewMembers, isThis)) {
            pirate->Destroy();
        }
    }
}

void CrewObjectLoaderSystem::RemoveCrewMemberFromLevel(const Ref<RuntimePlayerCrewMemberData>& playerCrewMember) {
    if (const Ref<GameEntity> pirate = sceneSystem->GetCrewMemberWithUniqueId(playerCrewMember->uniqueId)) {
        // A single pirate leaves through the crew control system, whereas the list version
        // destroys the entities directly. If the pirate is not in the level, nothing happens.
        crewControlSystem->Dismiss(pirate);
    }
}

// Takes a snapshot of a living pirate for the save. The values are copied, so the record does not
// follow the entity when it moves later.
Ref<RuntimeCrewObjectData> CrewObjectLoaderSystem::BuildCrewObjectData(const Ref<GameEntity>& entity) {
    const CrewMemberComponent& pirate = entity->crewMember();
    return MakeRef<RuntimeCrewObjectData>(RuntimeCrewObjectData{
        .id = entity->objectId(),
        .uniqueId = entity->uniqueId(),
        .description = pirate.description,
        .name = pirate.name,
        .age = pirate.age,
        .postion = entity->position(),
    });
}

// Makes the record for a pirate that so far exists only on the map. The unique id, description,
// name and age are generated on each call, so calling it twice for one map entry gives two
// different pirates. Keep the first result if the identity has to last.
Ref<RuntimeCrewObjectData> CrewObjectLoaderSystem::BuildCrewObjectData(
    const std::pair<IntVector2, std::string>& crewObject) {
    const auto& [cell, crewId] = crewObject;
    return MakeRef<RuntimeCrewObjectData>(RuntimeCrewObjectData{
        .id = crewId,
        .uniqueId = Utils::GenerateUniqueId(*database),
        .description = GameUtils::GenerateCrewMemberDescription(dataProvider->GetNamingConfig()),
        .name = crewService->GenerateCrewName(),
        .age = Random::Range(0, OldestAge + 1),
        .postion = {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)},
    });
}

}  // namespace brinehold
