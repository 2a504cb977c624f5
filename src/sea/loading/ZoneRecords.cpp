// The saved side of the zone loader: records of zones that are not loaded, and their offline refresh.

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/time/TimeService.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/LootData.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/components/AIComponents.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Maths.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "sea/tribes/TribesSystem.h"

namespace brinehold {

namespace {

// Caps the whole cycles that one catch-up adds, however long the player was away. The timeout on
// the leftover time can still add one more, so a single call adds at most 101.
constexpr int MostRepeats = 100;
// Distance handed to AddObjectInZone for a new child. PlaceChild then overwrites the x and z it
// leads to, so for the child's own record only the height of the randomly chosen neighbour
// remains.
constexpr float ChildOffset = 15;
constexpr float ShortestDirection = 0.00001f;

/// Whole cycles of a timer. A cycle of no length gives the lowest integer, which counts as no cycle at all.
int WholeCycles(float elapsed, float maxTime) {
    const float cycles = elapsed / maxTime;
    // A zero `maxTime` makes the quotient infinite, or NaN when `elapsed` is zero too, and
    // converting either to int is undefined. The lowest integer returned instead becomes 0 in
    // CatchUpTimer's clamp.
    if (std::isinf(cycles) || std::isnan(cycles)) {
        return std::numeric_limits<int>::min();
    }
    return Numbers::TruncateToInt(cycles);
}

// Picks a point in the unit disc of the x-z plane and stretches it to length 1, so callers can
// multiply it by an exact distance. A point too close to the centre gives the zero vector instead
// of a division by almost nothing.
Vector3 RandomDirection() {
    const float angle = Random::Range(0.0f, 2 * Maths::Pi);
    const float length = std::sqrt(Random::Value());
    const Vector3 point{length * std::cos(angle), 0, length * std::sin(angle)};
    const float size = std::sqrt(point.x * point.x + point.z * point.z);
    return size <= ShortestDirection ? Vector3{} : Vector3{point.x / size, 0, point.z / size};
}

}  // namespace

// Example: with `maxTime` 60, 20 seconds remaining and 150 elapsed, two whole cycles are counted
// and 30 seconds are left over. 20 - 30 is below zero, so a third timeout is counted, 50 seconds
// remain and the result is true.
bool ZoneLevelObjectsLoaderSystem::CatchUpTimer(float& remainingTime, int& repeatCommand, float maxTime, float elapsed,
                                                bool countCycles) {
    // Without cycle counting the whole of `elapsed` is treated as the rest, which is cut to
    // `maxTime` below, so such a timer runs out at most once per call.
    const int cycles = countCycles ? WholeCycles(elapsed, maxTime) : 0;
    repeatCommand += std::clamp(cycles, 0, MostRepeats);
    // Uses the uncapped cycle count, so the phase of the timer stays right after a very long
    // absence: with `maxTime` 10 and 5005 seconds elapsed, 100 repeats are added but the rest is
    // still 5, not 4005.
    const float rest = elapsed - maxTime * static_cast<float>(cycles);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A negative `elapsed`, as after a clock set back, leaves a rest of zero or less and
    // takes nothing off.
    remainingTime -= std::clamp(rest, 0.0f, std::max(maxTime, 0.0f));
    // The test is strict: a timer that lands exactly on zero has not yet counted its timeout. As
    // the rest never exceeds a positive `maxTime`, adding one `maxTime` brings a timer that
    // started at zero or more back to zero or more.
    if (remainingTime < 0) {
        repeatCommand += 1;
        remainingTime += maxTime;
        return true;
    }
    return false;
}

// Keeps the two saved forms of the timer in step. The second holds the same remaining seconds with
// the fraction cut off, so 12.7 is stored as 12; it is not a point in time.
void ZoneLevelObjectsLoaderSystem::UpdateRuntimeDataRemainingTime(RuntimeZoneObjectData& record,
                                                                  float newRemainingTime) {
    record.remainingTime = newRemainingTime;
    record.TimeCommandExpireUnixTime = Numbers::TruncateToInt64(newRemainingTime);
}

// Restores in a fixed order: the saved settings replace the entity's own, the saved time is
// brought into range, and only then is the absence taken off. The result goes to the entity's
// timer; the record keeps the time as it stood before `elapsed`.
void ZoneLevelObjectsLoaderSystem::UpdateTimedCommand(const Ref<GameEntity>& entity,
                                                      const Ref<RuntimeZoneObjectData>& record, float elapsed) {
    TimedCommandComponent& timer = entity->timedCommand();
    // Reads the entity's own `enabled` flag, so this has to come before the saved flag overwrites
    // it below.
    if (timer.enabled && record->repeatCommand >= 1) {
        record->isGroupSpawnerEmpty = false;
    }
    // A record without a usable range leaves the entity's own timeout as it is.
    if (record->timeout && record->timeout->max > 0) {
        timer.timeout = *record->timeout;
    }
    timer.enabled = record->timedCommEnabled;
    timer.repeatCommand = record->repeatCommand;
    // Brings a saved time outside 0 to `maxTime` into range, for instance when the object's period
    // has become shorter since the record was written. CatchUpTimer relies on a start that is not
    // negative.
    UpdateRuntimeDataRemainingTime(*record, std::clamp(record->remainingTime, 0.0f, std::max(timer.maxTime, 0.0f)));
    // A stopped timer is given its full period, so it starts from the beginning when something
    // enables it again.
    timer.remainingTime = timer.enabled ? record->remainingTime : timer.maxTime;
    if (!timer.enabled) {
        return;
    }
    // A timer that stops on timeout passes false for `countCycles`: however long the absence, it
    // fires once and is then disabled. A repeating timer collects its missed cycles in
    // `repeatCommand` and stays enabled.
    if (CatchUpTimer(timer.remainingTime, timer.repeatCommand, timer.maxTime, elapsed, !timer.disableOnTimeout)) {
        timer.enabled = !timer.disableOnTimeout;
    }
}

// Copies an entity's state into a new record without storing it in any level. Each group of fields
// is read only if the entity has the matching component; the rest keep the record's defaults.
// State that must survive in the save has to be on the entity before this call.
Ref<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::BuildRuntimeZoneObjectData(const Ref<GameEntity>& zoneEntity,
                                                                                    const std::string& /*levelId*/) {
    const auto record = MakeRef<RuntimeZoneObjectData>();
    record->id = zoneEntity->objectId();
    record->uniqueId = zoneEntity->uniqueId();
    if (zoneEntity->hasBelongsToZone()) {
        record->zoneLayerId = zoneEntity->belongsToZone().ZoneLayerId;
    }
    record->isConquered = zoneEntity->isConquered();
    if (zoneEntity->hasTimedCommand()) {
        const TimedCommandComponent& timer = zoneEntity->timedCommand();
        record->timedCommEnabled = timer.enabled;
        // Whole seconds remaining, the same convention as in UpdateRuntimeDataRemainingTime.
        record->TimeCommandExpireUnixTime = Numbers::TruncateToInt64(timer.remainingTime);
        record->remainingTime = timer.remainingTime;
        record->maxTime = timer.maxTime;
        record->repeatCommand = timer.repeatCommand;
        record->timeout = timer.timeout;
    }
    record->shownOnMap = zoneEntity->hasZoneObject() && zoneEntity->zoneObject().IsVisibleOnMap;
    if (zoneEntity->hasGroupSpawner()) {
        const GroupSpawnerComponent& group = zoneEntity->groupSpawner();
        record->isGroupSpawnerEmpty = group.containedUniqueIds.empty();
        record->groupContainedUniqueIds = group.containedUniqueIds;
        record->groupSpawnerCycleIndex = group.cycleIndex;
    } else {
        // An object that is no spawner counts as empty and gets no list of contained ids.
        // UpdateZoneObjects uses the missing list to switch such an object's timer off after it
        // has run out.
        record->isGroupSpawnerEmpty = true;
    }
    if (zoneEntity->hasView()) {
        record->worldPos = zoneEntity->position();
    }
    if (zoneEntity->hasZoneObjectStats()) {
        // Objects always come back whole.
        record->currentHp = 1;
        record->displayName = zoneEntity->zoneObjectStats().DisplayName;
    }
    if (const AIShipComponent* behaviour = GameUtils::GetAiShipComponent(zoneEntity)) {
        record->AISpawnPos = behaviour->spawnPos;
    }
    if (zoneEntity->hasZoneTribe()) {
        const ZoneTribeComponent& tribe = zoneEntity->zoneTribe();
        record->tribeId = tribe.tribeId;
        record->tribeTotalTime = tribe.totalTime;
        record->tribeLastTimeUpdated = tribe.lastTimeUpdated;
        record->tribeRemainingTime = tribe.remainingTime;
        record->tribeSkirmishId = tribe.skirmishId;
        record->tribeOriginIslandZoneId = tribe.originIslandZoneId;
        record->tribeOriginPosition = tribe.originPosition;
        record->tribeDestinationPosition = tribe.destinationPosition;
        record->tribeDestinationIslandZoneId = tribe.destinationIslandZoneId;
    }
    if (zoneEntity->hasSessionVolatile()) {
        record->isSessionVolatile = true;
        record->sessionNumber = zoneEntity->sessionVolatile().sessionNumber;
    }
    // Only the profile's id is saved, not the profile, so whoever restores the record has to find
    // the profile by that id.
    if (zoneEntity->hasOpponent() && zoneEntity->opponent().runtimeProfileData) {
        record->opponentId = zoneEntity->opponent().runtimeProfileData->id;
    }
    if (zoneEntity->hasPVPSpawnPoint()) {
        record->pvpSpawnPointOpponentId = zoneEntity->pVPSpawnPoint().opponentId;
    }
    if (zoneEntity->hasFleetInvasion()) {
        record->fleetInvasionId = zoneEntity->fleetInvasion().invasionId;
    }
    if (zoneEntity->hasFleetInvasionSpawnPoint()) {
        record->fleetInvasionSpawnPointInvasionId = zoneEntity->fleetInvasionSpawnPoint().invasionId;
    }
    if (zoneEntity->hasPlayerActivatedZone()) {
        record->isDiscovered = zoneEntity->playerActivatedZone().Discovered;
    }
    return record;
}

// Shared last step of the methods that add a record. The entity exists only so that the factory
// can fill in its components; its state must be copied before it is destroyed. The record is
// returned even when the level has no data to hold it.
Ref<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::AppendRecord(const Ref<GameEntity>& temporary,
                                                                      const std::string& levelId, Vector3 position) {
    const Ref<RuntimeZoneObjectData> record = BuildRuntimeZoneObjectData(temporary, levelId);
    temporary->Destroy();
    // Set after the copy, so the requested position wins over whatever the temporary entity's view
    // or AI component reported.
    record->worldPos = position;
    record->AISpawnPos = position;
    if (const Ref<RuntimeLevelData> level =
            runtimeLevelDataService->GetRuntimeLevelData(*levelPersistentSystem, levelId)) {
        level->runtimeZoneObjects.push_back(record);
    }
    return record;
}

Ref<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::AddObjectInZone(const std::string& objectId,
                                                                         const std::string& levelId,
                                                                         const std::string& zoneLayerId,
                                                                         Vector3 position) {
    if (objectId.empty() || levelId.empty()) {
        return nullptr;
    }
    const Ref<GameEntity> entity = entityFactory->CreateZoneObject(objectId, levelId, zoneLayerId, position, true);
    // The group must be filled before AppendRecord, which copies the contained ids and then
    // destroys the entity. The children's records are therefore in the level's list before the
    // record of their spawner.
    if (entity->hasGroupSpawner()) {
        PopulateGroupSpawner(levelId, zoneLayerId, entity, position);
    }
    return AppendRecord(entity, levelId, position);
}

std::pair<Ref<RuntimeZoneObjectData>, std::string> ZoneLevelObjectsLoaderSystem::AddObjectInZone(
    const std::string& objectId, const std::string& levelId, const std::string& zoneLayerId,
    const std::string& nearbyObject, float offset) {
    if (objectId.empty() || levelId.empty()) {
        return {nullptr, {}};
    }
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistentSystem, levelId);
    Ref<RuntimeZoneObjectData> base;
    if (level && !nearbyObject.empty()) {
        const auto found = std::ranges::find_if(level->runtimeZoneObjects,
                                                [&](const auto& record) { return record->id == nearbyObject; });
        base = found == level->runtimeZoneObjects.end() ? nullptr : *found;
    }
    // Also reached when `nearbyObject` was named but has no record in the zone, so the object is
    // still placed near something.
    if (!base && level && !level->runtimeZoneObjects.empty()) {
        // Any record but the last, or the only one there is.
        const int last = static_cast<int>(level->runtimeZoneObjects.size()) - 1;
        base = level->runtimeZoneObjects.at(Random::Range(0, last));
    }
    Vector3 position;
    // Moves exactly `offset` away on the horizontal plane and keeps the neighbour's height: offset
    // 15 along (0.6, 0, 0.8) from (100, 2, 50) gives (109, 2, 62). In a zone without records the
    // position stays at its default and the returned id is empty.
    if (base) {
        const Vector3 direction = RandomDirection();
        position = {base->worldPos.x + direction.x * offset, base->worldPos.y, base->worldPos.z + direction.z * offset};
    }
    const Ref<GameEntity> entity = entityFactory->CreateZoneObject(objectId, levelId, zoneLayerId, position, true);
    if (entity->hasGroupSpawner()) {
        PopulateGroupSpawner(levelId, zoneLayerId, entity, position);
    }
    return {AppendRecord(entity, levelId, position), base ? base->id : std::string()};
}

// The factory puts the profile on the entity, from which the record takes the opponent's id.
// Unlike AddObjectInZone, this does not fill a group spawner.
Ref<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::AddOpponentInZone(
    const std::string& objectId, const std::string& levelId, const std::string& zoneLayerId, Vector3 position,
    const Ref<RuntimeProfileData>& opponentData) {
    if (objectId.empty() || levelId.empty()) {
        return nullptr;
    }
    const Ref<GameEntity> entity =
        entityFactory->CreateOpponentZoneObject(objectId, levelId, zoneLayerId, opponentData, position);
    return AppendRecord(entity, levelId, position);
}

Ref<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::AddFleetInvasionInZone(const std::string& objectId,
                                                                                const std::string& levelId,
                                                                                const std::string& zoneLayerId,
                                                                                Vector3 position,
                                                                                const std::string& invasionId) {
    if (objectId.empty() || levelId.empty()) {
        return nullptr;
    }
    const Ref<GameEntity> entity = entityFactory->CreateZoneObject(objectId, levelId, zoneLayerId, position, true);
    // The id goes on the component before AppendRecord because the record copies it from there. An
    // entity without the component gets a record without the invasion id.
    if (entity->hasFleetInvasion()) {
        entity->fleetInvasion().invasionId = invasionId;
    }
    return AppendRecord(entity, levelId, position);
}

// Draws once from a loot table and gives the id of the first item. A missing table is reported
// under `ownerId`; that case and an empty draw both give an empty string, which callers take as no
// child.
std::string ZoneLevelObjectsLoaderSystem::FirstLootItem(const std::string& lootId, const std::string& ownerId) {
    const Ref<LootData> table = dataProviderSystem->GetLootData(lootId);
    if (!table) {
        ErrorReporting::RecordException("[LootData]", "lootData is empty, it should NOT be empty for " + ownerId);
        return {};
    }
    const std::vector<Loot> drawn = rewardService->BuildLootFromData(table, 1);
    return drawn.empty() ? std::string() : drawn.front().objectId;
}

// Scatters the child over a square with sides of twice `radius` around the centre, so a corner may
// lie further away than `radius`. The AI spawn position moves along, so that both saved positions
// agree.
void ZoneLevelObjectsLoaderSystem::PlaceChild(const Ref<RuntimeZoneObjectData>& child, Vector3 centre, float radius) {
    const float x = centre.x + Random::Range(-radius, radius);
    const float z = centre.z + Random::Range(-radius, radius);
    child->worldPos = {x, child->worldPos.y, z};
    child->AISpawnPos = child->worldPos;
}

// Gives a new spawner its first children as saved records. It picks the child ids by group type,
// adds a record for each near the spawner and notes their unique ids in the group. A child may be
// a spawner itself, in which case AddObjectInZone comes back here for it.
void ZoneLevelObjectsLoaderSystem::PopulateGroupSpawner(const std::string& levelId, const std::string& zoneLayerId,
                                                        const Ref<GameEntity>& entity, Vector3 position) {
    GroupSpawnerComponent& group = entity->groupSpawner();
    const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(entity->objectId());
    const float radius = data ? data->groupSpawnRadius : 0;
    std::vector<std::string> children;
    switch (group.type) {
        // A negative group size counts as none. Without object data the ids are empty, and
        // AddObjectInZone turns each of them down.
        case GroupSpawnerType::Single:
            children.assign(std::max(group.initGroupSize, 0), data ? data->singleGroupObjectId : "");
            break;
        case GroupSpawnerType::Loot:
            // One draw serves the whole initial group, so all its members are the same item.
            // NextChildOf draws afresh for each later child.
            if (const std::string item = FirstLootItem(group.containedObjectId, entity->objectId()); !item.empty()) {
                children.assign(std::max(group.initGroupSize, 0), item);
            }
            break;
        // The array itself sets the number of children here; `initGroupSize` plays no part.
        case GroupSpawnerType::Array:
            children = data ? data->arrayGroupObjectIds : std::vector<std::string>();
            break;
        case GroupSpawnerType::Cycle:
        case GroupSpawnerType::Sequence: {
            const int size = static_cast<int>(group.containedArrayObjectIds.size());
            // Starts one before the first id, so the first step lands on 0. With three ids and a
            // group of five, Cycle makes 0, 1, 2, 0, 1 and Sequence makes 0, 1, 2, 2, 2. The last
            // index is saved with the record, and NextChildOf goes on from it.
            group.cycleIndex = -1;
            for (int made = 0; made < group.initGroupSize && size > 0; ++made) {
                const int next = group.cycleIndex + 1;
                group.cycleIndex = next < size ? next : (group.type == GroupSpawnerType::Cycle ? 0 : size - 1);
                children.push_back(group.containedArrayObjectIds.at(group.cycleIndex));
            }
            break;
        }
        case GroupSpawnerType::None:
            break;
    }
    for (const std::string& childId : children) {
        const Ref<RuntimeZoneObjectData> child = AddObjectInZone(childId, levelId, zoneLayerId, "", ChildOffset).first;
        if (!child) {
            continue;
        }
        PlaceChild(child, position, radius);
        entity->groupSpawner().AddInGroup(child->uniqueId);
    }
    // A full group has no room for another child, so its timer rests. RemoveZoneObject can start
    // it again once a child is gone.
    if (entity->groupSpawner().IsFull() && entity->hasTimedCommand()) {
        entity->timedCommand().enabled = false;
    }
}

void ZoneLevelObjectsLoaderSystem::RemoveZoneObject(const std::string& levelId, const RecordPredicate& predicate) {
    // A zone that has no record yet holds nothing to remove; there is no need to build one.
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    if (!level) {
        return;
    }
    const auto found = std::ranges::find_if(level->runtimeZoneObjects, predicate);
    if (found != level->runtimeZoneObjects.end()) {
        RemoveZoneObject(level, *found);
    }
}

// Takes the record out of its spawner's group before taking it out of the level, so no spawner
// keeps counting a child that no longer exists.
void ZoneLevelObjectsLoaderSystem::RemoveZoneObject(const Ref<RuntimeLevelData>& level,
                                                    const Ref<RuntimeZoneObjectData>& given) {
    // `given` may be an element of the list that is about to shift.
    const Ref<RuntimeZoneObjectData> record = given;
    const auto holds = [&](const Ref<RuntimeZoneObjectData>& other) {
        return other->groupContainedUniqueIds && std::ranges::count(*other->groupContainedUniqueIds, record->uniqueId);
    };
    const auto spawner = std::ranges::find_if(level->runtimeZoneObjects, holds);
    if (spawner != level->runtimeZoneObjects.end()) {
        // An own reference, needed because the spawner may be erased from the very list that the
        // iterator points into.
        const Ref<RuntimeZoneObjectData> owner = *spawner;
        std::erase(*owner->groupContainedUniqueIds, record->uniqueId);
        const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(owner->id);
        owner->isGroupSpawnerEmpty = owner->groupContainedUniqueIds->empty();
        // A place has come free, so the timer runs again if the object's data names a command for
        // it. The saved remaining time is left alone; UpdateZoneObjects has set it to a full
        // period if it was the one that stopped the timer.
        owner->timedCommEnabled = data && !data->onTimeoutCommand.empty();
        // Such a spawner goes together with its last child.
        if (data && data->destroyIfGroupEmpty && owner->isGroupSpawnerEmpty) {
            std::erase(level->runtimeZoneObjects, owner);
        }
    }
    std::erase(level->runtimeZoneObjects, record);
}

// Chooses the next child from the object's data and the saved record, as there is no live entity
// to ask. For Cycle and Sequence it also advances the index in the record, so each call uses up
// one step. An empty result means there is nothing to spawn.
std::string ZoneLevelObjectsLoaderSystem::NextChildOf(RuntimeZoneObjectData& spawner, const ZoneObjectData& data) {
    const int contained =
        spawner.groupContainedUniqueIds ? static_cast<int>(spawner.groupContainedUniqueIds->size()) : 0;
    const std::vector<std::string>& array = data.arrayGroupObjectIds;
    const int size = static_cast<int>(array.size());
    switch (data.groupSpawnerType) {
        case GroupSpawnerType::Single:
            return data.singleGroupObjectId;
        case GroupSpawnerType::Array:
            return size == 0 ? std::string() : array.at(std::clamp(contained - 1, 0, size - 1));
        case GroupSpawnerType::Loot:
            return FirstLootItem(data.singleGroupObjectId, data.singleGroupObjectId);
        case GroupSpawnerType::Cycle:
        case GroupSpawnerType::Sequence: {
            if (size == 0) {
                return {};
            }
            int next = spawner.groupSpawnerCycleIndex + 1;
            // With three ids and index 2, Cycle returns to 0 and Sequence stays on 2. An index
            // saved when the array was longer is brought back into range here too.
            if (next >= size) {
                next = data.groupSpawnerType == GroupSpawnerType::Cycle ? 0 : size - 1;
            }
            spawner.groupSpawnerCycleIndex = next;
            return array.at(next);
        }
        case GroupSpawnerType::None:
            break;
    }
    return {};
}

void ZoneLevelObjectsLoaderSystem::AddChildRecords(const std::string& levelId,
                                                   const Ref<RuntimeZoneObjectData>& spawner, int times) {
    const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(spawner->id);
    if (!data) {
        return;
    }
    for (int round = 0; round < times; ++round) {
        // Counted anew each round because the previous one may have added a child. With a limit of
        // 5, 3 contained and `times` 4, two children are added and the third round stops.
        const int contained =
            spawner->groupContainedUniqueIds ? static_cast<int>(spawner->groupContainedUniqueIds->size()) : 0;
        if (data->groupSpawnerType == GroupSpawnerType::None || contained >= data->groupMaxSize) {
            break;
        }
        const std::string childId = NextChildOf(*spawner, *data);
        // A round without a child is still used up, so an empty loot draw cannot keep the loop
        // going.
        if (childId.empty()) {
            continue;
        }
        const Ref<RuntimeZoneObjectData> child =
            AddObjectInZone(childId, levelId, spawner->zoneLayerId, "", ChildOffset).first;
        if (!child) {
            continue;
        }
        PlaceChild(child, spawner->worldPos, data->groupSpawnRadius);
        if (!spawner->groupContainedUniqueIds) {
            spawner->groupContainedUniqueIds.emplace();
        }
        spawner->groupContainedUniqueIds->push_back(child->uniqueId);
    }
}

// Plays the time since the level's last date forward on its records: first all timers, then the
// children those timers owe, then invasion and opponents, and last the save. A zone without a
// record is left alone.
void ZoneLevelObjectsLoaderSystem::UpdateZoneObjects(const std::string& levelId) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
    if (!level) {
        return;
    }
    const DateTime now = timeService->GetServerTime();
    const float elapsed = static_cast<float>((now - level->date).TotalSeconds());
    tribesSystem->UpdateZoneMapTribes(false, -1);

    // Collected first and handled in a second loop, because adding children appends to the level's
    // record list and would invalidate an iteration over it.
    Records due;
    for (const Ref<RuntimeZoneObjectData>& record : level->runtimeZoneObjects) {
        if (!record->timedCommEnabled) {
            continue;
        }
        float remaining = record->remainingTime;
        // The returned flag is not needed, as a final timeout is already counted in
        // `repeatCommand`. With `maxTime` 3600, 600 remaining and 9000 elapsed, this gives three
        // repeats and 2400 seconds remaining.
        CatchUpTimer(remaining, record->repeatCommand, record->maxTime, elapsed);
        UpdateRuntimeDataRemainingTime(*record, remaining);
        if (record->repeatCommand >= 1) {
            due.push_back(record);
        }
    }
    for (const Ref<RuntimeZoneObjectData>& record : due) {
        AddChildRecords(levelId, record, record->repeatCommand);
        const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(record->id);
        const bool full = data && record->groupContainedUniqueIds &&
                          static_cast<int>(record->groupContainedUniqueIds->size()) >= data->groupMaxSize;
        // The timer stops when the group has no more room, or when the object has no group at all.
        // It is set to a full period, so a later restart does not fire early.
        if (!record->groupContainedUniqueIds || full) {
            record->timedCommEnabled = false;
            UpdateRuntimeDataRemainingTime(*record, record->maxTime);
        }
        record->isGroupSpawnerEmpty = false;
        // The owed repeats have been dealt with; left in place, they would be spawned again at the
        // next refresh.
        record->repeatCommand = 0;
    }
    SpawnInvasionEntity(levelId);
    SpawnZoneOpponents(levelId);
    // Moved on only after `elapsed` has been used, so the same time is not counted twice. It takes
    // the moment read at the start, so time spent in this method falls to the next refresh. The
    // save follows, to include the new date.
    level->date = now;
    runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, levelPersistentSystem->enablePersistence);
}

// Gives the time until a group spawner's next spawn and writes the range it came from to
// `timeoutRange`. The player's pirate level sets a base time that the object's multiplier scales:
// 300 with 0.5 gives 150 for both ends of the range and the result.
float ZoneLevelObjectsLoaderSystem::GetGroupSpawnTimer(const Ref<ZoneObjectData>& zoneObjectData,
                                                       FloatRange& timeoutRange) {
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    const Ref<PirateLevelData> level = dataProviderSystem->GetPirateLevelData(pirateLevel);
    const float base = level ? level->baseGroupSpawnerTime : 0;
    const float multiplier = zoneObjectData->groupSpawnTimeoutMultiplier;
    // The smallest positive float, so the test below means greater than zero. A missing pirate
    // level, or a base or multiplier of zero, falls back to the object's own timeout range.
    const float smallest = std::numeric_limits<float>::denorm_min();
    if (base >= smallest && multiplier >= smallest) {
        timeoutRange = {base * multiplier, base * multiplier};
        return base * multiplier;
    }
    timeoutRange = zoneObjectData->groupSpawnTimeout;
    return timeoutRange.GetRange();
}

}  // namespace brinehold
