/*
 * Fills a sea level with its objects, and later keeps opponents, fleet invasions and unlocked
 * areas in step with it. A zone with saved records is rebuilt from them through the entity
 * factory; otherwise its objects are read from the tile map and spawned by command through
 * RunSpawn. Updates work on live entities when the zone is the loaded one, and on its saved
 * records when it is not. Spawn points carry the id of their occupant, and an empty id marks a
 * free point, so whoever removes an occupant must clear that id as well. Restoring has to come
 * before placing newcomers, because only restored points show which places are taken.
 */
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

#include <algorithm>

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/validation/DataValidationSystem.h"
#include "entities/Contexts.h"
#include "entities/components/AIComponents.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridLayout.h"
#include "island/grid/SceneSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "platform/core/Random.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "sea/navigation/IslandLineConnectorSystem.h"
#include "sea/tribes/TribesSystem.h"
#include "sea/zones/ConquestSystem.h"

namespace brinehold {

namespace {

constexpr char BattleSpawnPointId[] = "spawn_point";

constexpr Matcher PvpSpawnPoints = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::PVPSpawnPoint);
constexpr Matcher PvpOpponents = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::Opponent);
constexpr Matcher InvasionSpawnPoints =
    GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::FleetInvasionSpawnPoint);
constexpr Matcher InvasionEntries = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::FleetInvasion);

// Hands back a vector of its own, so callers can destroy or spawn entities while they walk it.
std::vector<Ref<GameEntity>> EntitiesOf(const Matcher& matcher) {
    const auto found = Contexts::sharedInstance().game.GetEntities(matcher);
    return {found.begin(), found.end()};
}

// Gives an empty string for an entity without a zone; callers pass it through LayerOrNone before
// they spawn with it.
std::string ZoneLayerOf(const Ref<GameEntity>& entity) {
    return entity->hasBelongsToZone() ? entity->belongsToZone().ZoneLayerId : std::string();
}

}  // namespace

ZoneLevelObjectsLoaderSystem::ZoneLevelObjectsLoaderSystem() = default;

Vector3 ZoneLevelObjectsLoaderSystem::CellToWorld(Vector2 cell) {
    return GridLayout::WorldPosition(dataProviderSystem->GetGameConfig()->cartGridSettings, GridType::Cart, cell);
}

std::string ZoneLevelObjectsLoaderSystem::LayerOrNone(const std::string& layer) {
    return layer.empty() ? std::string(Constants::NO_ZONE_LAYER_ID) : layer;
}

// Decides between the two ways of updating a zone: live entities if this is true, saved records if
// not.
bool ZoneLevelObjectsLoaderSystem::IsLoaded(const std::string& levelId) {
    return levelId == runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
}

bool ZoneLevelObjectsLoaderSystem::IsInvasionRunning() {
    const int state = static_cast<int>(fleetInvasionSystem->fleetInvasionState);
    // Clearing the lowest bit makes an even state equal to the odd one after it, so two
    // neighbouring states count as running. If InvasionActive were 2, then 2 and 3 would pass and
    // 4 would not. InvasionActive has to be even, since an odd value could never match.
    return (state & ~1) == static_cast<int>(FleetInvasionState::InvasionActive);
}

// Empty when there is no fleet or the fleet has no invasion. Callers must check for that, because
// an empty id on a spawn point means that the point is free.
std::string ZoneLevelObjectsLoaderSystem::CurrentInvasionId() {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    return fleet && fleet->invasionData ? fleet->invasionData->invasionId : std::string();
}

// The one place where this class issues a spawn command. The trigger is null for objects that come
// from the map or a placement, and the spawner itself for the members of a group.
void ZoneLevelObjectsLoaderSystem::RunSpawn(const std::string& objectId, int count, Vector3 position,
                                            const Ref<GameEntity>& trigger, VariantMap payload,
                                            bool triggerLevelLoadCommand) {
    const auto command = MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_SPAWN_IN_ZONE,
                                                          .output = objectId,
                                                          .count = count,
                                                          .animate = false,
                                                          .triggerSpawnCommand = false,
                                                          .triggerLevelLoadCommand = triggerLevelLoadCommand,
                                                          .payload = std::move(payload)});
    commandSystem->Execute({}, command, position, trigger);
}

void ZoneLevelObjectsLoaderSystem::TriggerSpawnInZoneCommand(const std::string& objectId,
                                                             const std::string& zoneLayerId, Vector2 position,
                                                             bool calculatePosition, VariantMap payload) {
    // try_emplace leaves a layer that the caller has already put in the payload as it is;
    // zoneLayerId only fills the gap.
    payload.try_emplace(Constants::COMMAND_ZONE_LAYER_PAYLOAD_KEY, zoneLayerId);
    // With calculatePosition the position is a grid cell. Without it, it is already a world
    // position whose second number is z, so (12, -7) becomes (12, 0, -7).
    const Vector3 world = calculatePosition ? CellToWorld(position) : Vector3(position.x, 0, position.y);
    RunSpawn(objectId, 1, world, nullptr, std::move(payload), true);
}

// Unlike TriggerSpawnInZoneCommand, this names the zone in the payload, so it need not be the
// loaded one, and the position is read as a grid cell in every case.
void ZoneLevelObjectsLoaderSystem::TriggerSpawnInGivenZoneCommand(const std::string& objectId,
                                                                  const std::string& zoneLayerId, Vector2 position,
                                                                  bool spawnInPosition, const std::string& zoneId) {
    VariantMap payload{{Constants::COMMAND_SPAWN_IN_ZONE_IN_POSITION, spawnInPosition},
                       {Constants::COMMAND_ZONE_LOCATION_PAYLOAD_KEY, zoneId},
                       {Constants::COMMAND_ZONE_LAYER_PAYLOAD_KEY, zoneLayerId}};
    RunSpawn(objectId, 1, CellToWorld(position), nullptr, std::move(payload), true);
}

// Filling a loaded zone.

void ZoneLevelObjectsLoaderSystem::SpawnZoneObjects(const std::string& levelId) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    // A saved level with an empty object list is filled like one that was never visited.
    if (level && !level->runtimeZoneObjects.empty()) {
        SpawnSavedZone(levelId, level);
    } else {
        SpawnFirstVisit(levelId);
    }
}

void ZoneLevelObjectsLoaderSystem::SpawnSavedZone(const std::string& levelId, const Ref<RuntimeLevelData>& level) {
    // Seconds of server time since the level's saved date; timed commands are brought forward by
    // this much.
    const float elapsed = static_cast<float>((timeService->GetServerTime() - level->date).TotalSeconds());
    // Comes before the copy below, so that the walk sees the list as this call leaves it.
    dataValidationSystem->PatchAndReportMissingZoneObjects(levelId, level, false, "(Load)");
    // A working list: RestoreRecord takes out each opponent that it brings back, and what remains
    // after the walk still needs a place.
    Profiles profiles = pvpService->GetMatchmakingOpponents();
    const bool invasionRunning = IsInvasionRunning();

    // Restoring a spawner drops records from the list, so walk a copy.
    const Records records = level->runtimeZoneObjects;
    for (const Ref<RuntimeZoneObjectData>& record : records) {
        const Ref<GameEntity> entity = RestoreRecord(levelId, record, profiles, invasionRunning);
        if (!entity) {
            continue;
        }
        // Group spawners list their members by unique id, so a restored object must get its old id
        // back or its spawner would no longer know it.
        entity->SetUniqueId(record->uniqueId);
        // A group spawner brings its own timed command up to date in RestoreGroupSpawner, after
        // its member list has been put right, hence the else.
        if (entity->hasGroupSpawner()) {
            RestoreGroupSpawner(entity, level, record, elapsed);
        } else if (entity->hasTimedCommand()) {
            UpdateTimedCommand(entity, record, elapsed);
        }
    }
    // Both placements wait for the end of the walk: until every spawn point is restored with its
    // occupant, a taken point could pass for a free one.
    PlaceOpponentsOnFreePoints(profiles);
    PlaceInvasionOnFreePoint();
}

// Builds the live object for one record, or returns null when it should not appear now. Opponents
// and invasion entries have ways of their own and return early; everything else goes through
// RestoreObject.
Ref<GameEntity> ZoneLevelObjectsLoaderSystem::RestoreRecord(const std::string& levelId,
                                                            const Ref<RuntimeZoneObjectData>& record,
                                                            Profiles& profiles, bool invasionRunning) {
    // A volatile record is good only for the session that wrote it; in any other session the
    // object stays away.
    if (record->isSessionVolatile && record->sessionNumber != gameBackgroundCalculator->SessionIndex) {
        return nullptr;
    }
    // An object that the tables no longer hold cannot come back, but the rest of the zone must.
    if (!ExpectRow(dataProviderSystem->GetZoneObjectData(record->id), "zone object", record->id)) {
        return nullptr;
    }
    if (!record->opponentId.empty()) {
        const auto found = std::ranges::find_if(profiles, [&](const auto& p) { return p->id == record->opponentId; });
        // The opponent is no longer among the current matches, so the ship is not brought back,
        // and RestoreObject will not restore its id on the spawn point either.
        if (found == profiles.end()) {
            return nullptr;
        }
        const Ref<RuntimeProfileData> profile = *found;
        // The entry object of the tables goes before the saved one; the saved id serves only if
        // the tables have no entry of that type.
        const Ref<ZoneObjectData> entry =
            dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_PVP_ENTRY);
        const Ref<GameEntity> opponent = entityFactory->CreateOpponentZoneObject(
            entry ? entry->objectId : record->id, levelId, record->zoneLayerId, profile, record->worldPos);
        entityFactory->CreateShipFigurehead(opponent, profile->shipFigurehead ? profile->shipFigurehead->Id : "");
        // Taken off the list so that PlaceOpponentsOnFreePoints does not put the same opponent to
        // sea a second time.
        profiles.erase(found);
        return opponent;
    }
    if (!record->fleetInvasionId.empty() && !invasionRunning) {
        return nullptr;
    }
    const Ref<GameEntity> entity =
        entityFactory->CreateZoneObject(record->id, levelId, record->zoneLayerId, record->worldPos, true);
    // An invasion entry gets back only its invasion id. It skips RestoreObject, so saved hit
    // points, tribe and the like are not applied to it.
    if (!record->fleetInvasionId.empty()) {
        if (entity->hasFleetInvasion()) {
            entity->fleetInvasion().invasionId = record->fleetInvasionId;
        }
        return entity;
    }
    RestoreObject(entity, record, invasionRunning);
    return entity;
}

void ZoneLevelObjectsLoaderSystem::RestoreObject(const Ref<GameEntity>& entity,
                                                 const Ref<RuntimeZoneObjectData>& record, bool invasionRunning) {
    if (entity->hasZoneObjectStats()) {
        ZoneObjectStatsComponent& stats = entity->zoneObjectStats();
        // The saved value is a share of the maximum, not a number of points: 0.25 of a maximum of
        // 200 gives 50. The cap keeps a share above 1 from passing the maximum.
        stats.Hp = std::min(stats.MaxHp, stats.MaxHp * record->currentHp);
        stats.DisplayName = record->displayName;
    }
    if (entity->hasPVPSpawnPoint()) {
        // Asks the service afresh and not the working list of SpawnSavedZone, from which an
        // opponent restored earlier in the walk has already been removed. Judged by that list, the
        // opponent's point would look free and be given to somebody else.
        const bool listed = std::ranges::any_of(
            pvpService->GetMatchmakingOpponents(),
            [&](const Ref<RuntimeProfileData>& p) { return p->id == record->pvpSpawnPointOpponentId; });
        if (listed) {
            entity->pVPSpawnPoint().opponentId = record->pvpSpawnPointOpponentId;
        }
    }
    // The point stays taken only for the invasion that is running now; the mark of an earlier one
    // is not restored, which leaves the point free for PlaceInvasionOnFreePoint.
    if (entity->hasFleetInvasionSpawnPoint() && invasionRunning &&
        CurrentInvasionId() == record->fleetInvasionSpawnPointInvasionId) {
        entity->fleetInvasionSpawnPoint().invasionId = record->fleetInvasionSpawnPointInvasionId;
    }
    if (entity->hasPlayerActivatedZone()) {
        entity->playerActivatedZone().Discovered = record->isDiscovered;
    }
    if (entity->hasZoneBoss()) {
        LoadZoneBossEntity(record, dataProviderSystem->GetZoneObjectData(record->id), entity);
    }
    if (!record->tribeId.empty()) {
        entity->ReplaceZoneTribe({.tribeId = record->tribeId,
                                  .totalTime = record->tribeTotalTime,
                                  .lastTimeUpdated = record->tribeLastTimeUpdated,
                                  .remainingTime = record->tribeRemainingTime,
                                  .skirmishId = record->tribeSkirmishId,
                                  .originIslandZoneId = record->tribeOriginIslandZoneId,
                                  .originPosition = record->tribeOriginPosition,
                                  .destinationPosition = record->tribeDestinationPosition,
                                  .destinationIslandZoneId = record->tribeDestinationIslandZoneId});
    }
    // The object was created at its saved position, which need not be the spawn position that its
    // behaviour works from, so that one is restored from a field of its own. Objects without such
    // a behaviour give null.
    if (AIShipComponent* behaviour = GameUtils::GetAiShipComponent(entity)) {
        behaviour->spawnPos = record->AISpawnPos;
    }
}

// Strikes out members that have no saved record any more, then restores the cycle, the timer and
// any forced spawn. The order matters: each later step looks at the group as the striking left it,
// and the spawner may be gone before they are reached.
void ZoneLevelObjectsLoaderSystem::RestoreGroupSpawner(const Ref<GameEntity>& entity,
                                                       const Ref<RuntimeLevelData>& level,
                                                       const Ref<RuntimeZoneObjectData>& record, float elapsed) {
    // A record without a member list gets an empty one, so that the reference below has something
    // to refer to.
    if (!record->groupContainedUniqueIds) {
        record->groupContainedUniqueIds.emplace();
    }
    // Refers into the record itself, so removals reach the save at once. The caller's copy of the
    // list keeps the record alive even if it is dropped from the level meanwhile.
    std::vector<std::uint64_t>& members = *record->groupContainedUniqueIds;
    const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(record->id);
    // Runs from the back, so that erasing does not shift the members still to be checked. With 7,
    // 8, 9 of which only 7 is saved, index 2 and then index 1 are erased and index 0 stays.
    for (int at = static_cast<int>(members.size()) - 1; at >= 0; --at) {
        const std::uint64_t member = members.at(at);
        const bool saved = std::ranges::any_of(level->runtimeZoneObjects,
                                               [&](const auto& other) { return other->uniqueId == member; });
        if (saved) {
            continue;
        }
        members.erase(members.begin() + at);
        record->isGroupSpawnerEmpty = members.empty();
        // With a place free in the group the timer may run again, but only if the object has a
        // timeout command to run.
        record->timedCommEnabled = data && !data->onTimeoutCommand.empty();
        // The factory judges by the live group, so it must see the members that are left.
        entity->groupSpawner().containedUniqueIds = members;
        entityFactory->ForceRemoveFromGroupSpawner(entity, member);
        // The call above can take the group away from the entity; all that follows reads it, so
        // the restoring stops here.
        if (!entity->hasGroupSpawner()) {
            return;
        }
    }
    // Needed although the loop sets it too: when no member was missing, the loop never reached
    // that line.
    entity->groupSpawner().containedUniqueIds = members;
    // A conquered spawner with nobody left is retired and must not go on to its timer or a forced
    // spawn, which could fill it again.
    if (entity->isConquered() && members.empty()) {
        ConquestSystem::RetireSpawner(*entity);
        return;
    }
    entity->groupSpawner().cycleIndex = record->groupSpawnerCycleIndex;
    if (entity->hasTimedCommand()) {
        UpdateTimedCommand(entity, record, elapsed);
    }
    if (record->forceSpawnGroup) {
        ForceSpawnGroup(entity, record);
    }
}

void ZoneLevelObjectsLoaderSystem::ForceSpawnGroup(const Ref<GameEntity>& spawner,
                                                   const Ref<RuntimeZoneObjectData>& record) {
    // A copy, because the spawner is the trigger of the commands below and its live group may
    // change while they run.
    const GroupSpawnerComponent group = spawner->groupSpawner();
    const Vector3 at = spawner->position();
    const auto layer = [&] { return VariantMap{{Constants::COMMAND_ZONE_LAYER_PAYLOAD_KEY, record->zoneLayerId}}; };
    // A single group is one command with a count, an array one command for each listed id. A group
    // size of 3 gives one command for 3 objects; an array of three ids gives three commands for 1
    // each.
    if (group.type == GroupSpawnerType::Single) {
        RunSpawn(group.containedObjectId, group.initGroupSize, at, spawner, layer(), false);
    } else if (group.type == GroupSpawnerType::Array) {
        for (const std::string& member : group.containedArrayObjectIds) {
            RunSpawn(member, 1, at, spawner, layer(), false);
        }
    }
    // Reads the live group again and not the copy, which still shows the state before the
    // spawning. A full group has no use for its timer.
    if (spawner->hasGroupSpawner() && spawner->groupSpawner().IsFull() && spawner->hasTimedCommand()) {
        spawner->timedCommand().enabled = false;
    }
}

// Gives the profiles, in their order, random free points. The shorter list sets the number: 5
// points and 3 profiles leave 2 points free, while 2 points and 3 profiles leave the third
// opponent out.
void ZoneLevelObjectsLoaderSystem::PlaceOpponentsOnFreePoints(Profiles profiles) {
    std::vector<Ref<GameEntity>> free;
    for (const Ref<GameEntity>& point : EntitiesOf(PvpSpawnPoints)) {
        if (point->pVPSpawnPoint().opponentId.empty()) {
            free.push_back(point);
        }
    }
    const Ref<ZoneObjectData> entry = dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_PVP_ENTRY);
    if (!entry) {
        return;
    }
    const std::size_t count = std::min(free.size(), profiles.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The upper bound has to be exclusive: with 3 free points the pick must be 0, 1 or 2.
        const int pick = Random::Range(0, static_cast<int>(free.size()));
        const Ref<GameEntity> point = free.at(pick);
        // Removing the point keeps it from being picked again for the next opponent.
        free.erase(free.begin() + pick);
        point->pVPSpawnPoint().opponentId = profiles.at(i)->id;
        const Vector3 position = point->position();
        // The position comes from a live point and is already in world units, so it must not be
        // converted from a cell.
        TriggerSpawnInZoneCommand(entry->objectId, LayerOrNone(ZoneLayerOf(point)), {position.x, position.z}, false,
                                  {{Constants::COMMAND_OPPONENT_PROFILE_DATA_PAYLOAD_KEY, profiles.at(i)}});
    }
}

// Puts the current invasion on a random free point, unless it is already on the map. It can be
// called again without making a second entry.
void ZoneLevelObjectsLoaderSystem::PlaceInvasionOnFreePoint() {
    const std::string invasionId = CurrentInvasionId();
    // An empty id must not get through, since written to a point it would leave that point marked
    // as free.
    if (!IsInvasionRunning() || invasionId.empty()) {
        return;
    }
    const auto entries = EntitiesOf(InvasionEntries);
    // The entry may have been restored from the save just before.
    if (std::ranges::any_of(entries, [&](const auto& e) { return e->fleetInvasion().invasionId == invasionId; })) {
        return;
    }
    std::vector<Ref<GameEntity>> free;
    for (const Ref<GameEntity>& point : EntitiesOf(InvasionSpawnPoints)) {
        if (point->fleetInvasionSpawnPoint().invasionId.empty()) {
            free.push_back(point);
        }
    }
    const Ref<ZoneObjectData> entry =
        dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_INVASION_ENTRY);
    // Checked before anything is picked or marked: there must be a point to pick from, and a point
    // must not be marked for an entry that cannot be spawned.
    if (free.empty() || !entry) {
        return;
    }
    const Ref<GameEntity> point = Random::Pick(free);
    point->fleetInvasionSpawnPoint().invasionId = invasionId;
    const Vector3 position = point->position();
    TriggerSpawnInZoneCommand(entry->objectId, LayerOrNone(ZoneLayerOf(point)), {position.x, position.z}, false,
                              {{Constants::COMMAND_FLEET_INVASION_ID_PAYLOAD_KEY, invasionId}});
}

// mapLayer says where in the tile map to read, zoneLayer which layer the spawned objects are told
// they belong to. Positions in the map are cells, so they are converted.
void ZoneLevelObjectsLoaderSystem::SpawnLayer(const std::string& levelId, const std::string& mapLayer,
                                              const std::string& zoneLayer) {
    for (const auto& [objectId, placements] : tiledDataProvider->GetLayerObjects(levelId, mapLayer)) {
        for (const auto& placement : placements) {
            TriggerSpawnInZoneCommand(objectId, zoneLayer, placement.second, true, {});
        }
    }
}

void ZoneLevelObjectsLoaderSystem::SpawnFirstVisit(const std::string& levelId) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const auto clouds = tiledDataProvider->GetLayerObjects(levelId, Constants::DB_KEY_LAYER_TILED_CLOUDS);
    for (const Ref<ZoneMapData>& area : dataProviderSystem->GetZoneMapDataByZone(levelId)) {
        // An area opens only if the pirate level is reached and the area is unlocked; with either
        // missing, its cloud is spawned in place of its objects.
        if (progression->pirateLevel >= area->pirateLevel && progression->IsAreaUnlocked(levelId, area->layerId)) {
            SpawnLayer(levelId, area->layerId, area->layerId);
            continue;
        }
        // An area whose cloud is not in the map's cloud layer spawns nothing at all while it is
        // closed.
        if (const auto cloud = clouds.find(area->areaCloudId); cloud != clouds.end()) {
            for (const auto& placement : cloud->second) {
                // The cloud is given the layer of the area it hides, not the cloud layer in which
                // the map keeps it.
                TriggerSpawnInZoneCommand(area->areaCloudId, area->layerId, placement.second, true, {});
            }
        }
    }
    SpawnLayer(levelId, Constants::DB_KEY_LAYER_TILED_BOUNDARY, Constants::DB_KEY_LAYER_TILED_BOUNDARY);
    // Free points are looked up among live entities, so the areas with their spawn points have to
    // be spawned first.
    PlaceOpponentsOnFreePoints(pvpService->GetMatchmakingOpponents());
    PlaceInvasionOnFreePoint();
}

void ZoneLevelObjectsLoaderSystem::SpawnSkirmishObjects(const std::string& levelId) {
    const Ref<SkirmishData> battle =
        dataProviderSystem->GetSkirmish(runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId);
    const auto objects = tiledDataProvider->GetLayerObjects(levelId, Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS);
    for (const auto& [objectId, placements] : objects) {
        for (const auto& [properties, cell] : placements) {
            std::string spawned = objectId;
            // Spawn points in a battle map are placeholders, to be replaced by an object from the
            // battle's list; any other object is spawned as it is.
            if (objectId == BattleSpawnPointId) {
                const int position = properties.position;
                // Positions count from 1. With three listed objects, position 1 takes index 0 and
                // position 3 index 2, while 0 and 4 are skipped, as are all spawn points when the
                // battle is not found.
                const bool listed = battle && position >= 1 && position <= static_cast<int>(battle->zoneObjects.size());
                if (!listed) {
                    continue;
                }
                spawned = battle->zoneObjects.at(position - 1);
            }
            TriggerSpawnInZoneCommand(spawned, Constants::DB_KEY_LAYER_TILED_ZONE_OBJECTS, cell, true, {});
        }
    }
    SpawnLayer(levelId, Constants::DB_KEY_LAYER_TILED_BOUNDARY, Constants::DB_KEY_LAYER_TILED_BOUNDARY);
}

// Keeping opponents and invasions in step.

void ZoneLevelObjectsLoaderSystem::SpawnZoneOpponents(const std::string& levelId) {
    Profiles profiles = pvpService->GetMatchmakingOpponents();
    // Asks and takes at once: true means that the opponent is still listed and already has its
    // place, and the profile is struck off so that only newcomers remain.
    const auto takeProfile = [&](const std::string& id) {
        const auto found = std::ranges::find_if(profiles, [&](const auto& p) { return p->id == id; });
        if (found == profiles.end()) {
            return false;
        }
        profiles.erase(found);
        return true;
    };
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    // Removes the opponent from the save and frees the saved points that it held. It shortens the
    // level's own list, so callers must not be walking that list.
    const auto forgetOpponent = [&](const std::string& id) {
        if (!level) {
            return;
        }
        std::erase_if(level->runtimeZoneObjects, [&](const auto& record) { return record->opponentId == id; });
        for (const Ref<RuntimeZoneObjectData>& record : level->runtimeZoneObjects) {
            if (record->pvpSpawnPointOpponentId == id) {
                record->pvpSpawnPointOpponentId.clear();
            }
        }
    };

    if (IsLoaded(levelId)) {
        for (const Ref<GameEntity>& opponent : EntitiesOf(PvpOpponents)) {
            const Ref<RuntimeProfileData> profile = opponent->opponent().runtimeProfileData;
            const std::string id = profile ? profile->id : std::string();
            if (takeProfile(id)) {
                continue;
            }
            // Points are freed before PlaceOpponentsOnFreePoints runs, so that a newcomer can take
            // the place of one who left.
            for (const Ref<GameEntity>& point : EntitiesOf(PvpSpawnPoints)) {
                if (point->pVPSpawnPoint().opponentId == id) {
                    point->pVPSpawnPoint().opponentId.clear();
                }
            }
            opponent->Destroy();
            forgetOpponent(id);
        }
        PlaceOpponentsOnFreePoints(profiles);
        return;
    }
    if (!level) {
        return;
    }
    // A copy, since forgetOpponent erases from the level's list during the walk.
    const Records records = level->runtimeZoneObjects;
    for (const Ref<RuntimeZoneObjectData>& record : records) {
        if (!record->opponentId.empty() && !takeProfile(record->opponentId)) {
            forgetOpponent(record->opponentId);
        }
    }
    Records free;
    // Gathered only after the walk above, so that points it has just freed are included.
    for (const Ref<RuntimeZoneObjectData>& record : level->runtimeZoneObjects) {
        if (record->id == Constants::OBJECT_TYPE_PVP_SPAWN_POINT && record->pvpSpawnPointOpponentId.empty()) {
            free.push_back(record);
        }
    }
    const Ref<ZoneObjectData> entry = dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_PVP_ENTRY);
    const std::size_t count = std::min(free.size(), profiles.size());
    // Without an entry object the loop does not start, so no point is marked for an opponent that
    // cannot be spawned.
    for (std::size_t i = 0; i < count && entry; ++i) {
        const int pick = Random::Range(0, static_cast<int>(free.size()));
        const Ref<RuntimeZoneObjectData> point = free.at(pick);
        free.erase(free.begin() + pick);
        // No live point exists for this zone, so the mark goes on the saved record, and the
        // command names the zone in its payload.
        point->pvpSpawnPointOpponentId = profiles.at(i)->id;
        TriggerSpawnInZoneCommand(entry->objectId, LayerOrNone(point->zoneLayerId),
                                  {point->worldPos.x, point->worldPos.z}, false,
                                  {{Constants::COMMAND_OPPONENT_PROFILE_DATA_PAYLOAD_KEY, profiles.at(i)},
                                   {Constants::COMMAND_ZONE_LOCATION_PAYLOAD_KEY, levelId}});
    }
}

// Does for the fleet invasion what SpawnZoneOpponents does for opponents: entries of other
// invasions go, their points are freed, and the current invasion is placed if it has no entry yet.
void ZoneLevelObjectsLoaderSystem::SpawnInvasionEntity(const std::string& levelId) {
    const std::string invasionId = CurrentInvasionId();
    const bool running = IsInvasionRunning();
    if (IsLoaded(levelId)) {
        for (const Ref<GameEntity>& entry : EntitiesOf(InvasionEntries)) {
            const std::string id = entry->fleetInvasion().invasionId;
            // Only the entry of the running invasion stays; when none is running, every entry
            // goes.
            if (running && id == invasionId) {
                continue;
            }
            for (const Ref<GameEntity>& point : EntitiesOf(InvasionSpawnPoints)) {
                if (point->fleetInvasionSpawnPoint().invasionId == id) {
                    point->fleetInvasionSpawnPoint().invasionId.clear();
                }
            }
            entry->Destroy();
        }
        // Looks again after the removals. An entry still standing belongs to the running invasion,
        // so no second one is placed.
        if (EntitiesOf(InvasionEntries).empty()) {
            PlaceInvasionOnFreePoint();
        }
        return;
    }
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    if (!level) {
        return;
    }
    // A copy, because records are erased from the level's list inside the loop.
    const Records records = level->runtimeZoneObjects;
    for (const Ref<RuntimeZoneObjectData>& record : records) {
        if (record->fleetInvasionId.empty() || (running && record->fleetInvasionId == invasionId)) {
            continue;
        }
        const std::string removed = record->fleetInvasionId;
        std::erase(level->runtimeZoneObjects, record);
        // Goes through the shortened list and frees the points that the removed invasion held;
        // otherwise they would stay taken for good.
        for (const Ref<RuntimeZoneObjectData>& other : level->runtimeZoneObjects) {
            if (other->fleetInvasionSpawnPointInvasionId == removed) {
                other->fleetInvasionSpawnPointInvasionId.clear();
            }
        }
    }
    const bool entryLeft = std::ranges::any_of(level->runtimeZoneObjects,
                                               [](const auto& record) { return !record->fleetInvasionId.empty(); });
    const Ref<ZoneObjectData> entry =
        dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_INVASION_ENTRY);
    // After the removals any entry left is that of the running invasion, so there is nothing to
    // add.
    if (entryLeft || !running || !entry || invasionId.empty()) {
        return;
    }
    Records free;
    for (const Ref<RuntimeZoneObjectData>& record : level->runtimeZoneObjects) {
        if (record->id == Constants::OBJECT_TYPE_INVASION_SPAWN_POINT &&
            record->fleetInvasionSpawnPointInvasionId.empty()) {
            free.push_back(record);
        }
    }
    if (free.empty()) {
        return;
    }
    const Ref<RuntimeZoneObjectData> point = Random::Pick(free);
    // Marks the saved point, so that a later load or update finds it taken.
    point->fleetInvasionSpawnPointInvasionId = invasionId;
    TriggerSpawnInZoneCommand(entry->objectId, LayerOrNone(point->zoneLayerId), {point->worldPos.x, point->worldPos.z},
                              false,
                              {{Constants::COMMAND_FLEET_INVASION_ID_PAYLOAD_KEY, invasionId},
                               {Constants::COMMAND_ZONE_LOCATION_PAYLOAD_KEY, levelId}});
}

// Areas and bosses.

void ZoneLevelObjectsLoaderSystem::OnZoneAreaUnlockedEvent(const std::string& zoneId, const std::string& areaId) {
    // Opens an area: takes its cloud away, spawns the area's objects from the map, then redraws
    // the lines and saves. An area unknown to the tables changes nothing.
    const Ref<ZoneMapData> area = dataProviderSystem->GetZoneMapDataByZoneAndLayer(zoneId, areaId);
    if (!area) {
        return;
    }
    const bool loaded = IsLoaded(zoneId);
    if (loaded) {
        if (const Ref<GameEntity> cloud = sceneSystem->GetEntityWithObjectId(area->areaCloudId)) {
            cloud->Destroy();
        }
    } else {
        // The zone is not loaded, so there is no live cloud to destroy and its record is taken out
        // of the save.
        RemoveZoneObject(zoneId, [&](const auto& record) { return record->id == area->areaCloudId; });
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    for (const auto& [objectId, placements] : tiledDataProvider->GetLayerObjects(zoneId, areaId)) {
        for (const auto& placement : placements) {
            const Ref<LevelDetailsData> island = dataProviderSystem->GetLevelDetailsFromZoneObjectId(objectId);
            // Only islands that can be invaded and are not yet listed get a tribe, so an earlier
            // choice of tribe and fort is never drawn anew.
            if (island && island->autoInvadeTime > 0 && !player->tribesInvadedIslands.contains(island->id)) {
                const std::string tribeId = island->GetRandomTribeId();
                const Ref<TribeData> tribe = dataProviderSystem->GetTribeData(tribeId);
                // Noted before the island is spawned, so that whatever the spawn command sets off
                // can already find it. A tribe missing from the tables leaves the fort empty.
                player->tribesInvadedIslands[island->id] = {tribeId, tribe ? tribe->GetRandomFort() : ""};
            }
            // The zone is named in the payload because the area may lie in a zone other than the
            // loaded one; the area's boss id goes along with each object.
            RunSpawn(objectId, 1, CellToWorld(placement.second), nullptr,
                     {{Constants::COMMAND_SPAWN_IN_ZONE_IN_POSITION, true},
                      {Constants::COMMAND_ZONE_LOCATION_PAYLOAD_KEY, zoneId},
                      {Constants::COMMAND_ZONE_BOSS_ID_PAYLOAD_KEY, area->zoneBossId},
                      {Constants::COMMAND_ZONE_LAYER_PAYLOAD_KEY, areaId}},
                     true);
        }
    }
    // The lines are rebuilt once, after all objects of the area have been sent for, and only when
    // the zone is on screen.
    if (loaded) {
        islandLineConnectorSystem->RebuildLines();
    }
    if (levelPersistentSystem->enablePersistence) {
        // The level saved here is the player's current zone, which is not taken from zoneId.
        const std::string current = player->currentZoneLevelId;
        runtimeLevelDataService->SaveRuntimeLevelData(
            current, runtimeLevelDataService->GetRuntimeLevelData(*levelPersistentSystem, current), true);
    }
}

void ZoneLevelObjectsLoaderSystem::LoadZoneBossEntity(const Ref<RuntimeZoneObjectData>& record,
                                                      const Ref<ZoneObjectData>& zoneObjectData,
                                                      const Ref<GameEntity>& entity) {
    // A boss not yet discovered keeps the stats it was created with.
    if (!record->isDiscovered || !zoneObjectData) {
        return;
    }
    const Ref<ZoneBossData> boss = dataProviderSystem->GetZoneBossDataByZoneObjectId(record->id);
    if (!boss) {
        return;
    }
    // A discovered boss changes to its second set of stats. A restored object starts out with the
    // stats of its creation, so the change has to be made again on each load.
    entityFactory->SetZoneObjectStatData(entity, dataProviderSystem->GetZoneObjectStatsData(boss->postDiscoverStatId),
                                         zoneObjectData->appliesDifficultyScaling);
}

}  // namespace brinehold
