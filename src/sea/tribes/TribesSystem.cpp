/*
 * Runs tribe convoys that sail from one island to another and, on arrival, mark the destination as
 * invaded. A convoy lives as an entity in the loaded zone or as a record in the saved zone; both
 * carry the same voyage data and end in Invade or DropConvoy. SpawnTribe picks a tribe,
 * ChooseVoyage the islands, and one of two spawn methods creates the convoy. Lists in the runtime
 * player data tie this together: the tribe enters activeTribes and the destination
 * tribesTargetedIslands at the start, and both must leave when the voyage ends.
 */
#include "sea/tribes/TribesSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Random.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

constexpr Matcher LiveIslands = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData, GameMatcher::ZoneIsland);
constexpr Matcher LiveConvoys = GameMatcher::AllOf(GameMatcher::ZoneTribe);

// Direction from one point to another, kept as an angle between 0 and 90 degrees in the x-z plane
// plus a sign for each axis, so the same sine and cosine serve all four quadrants.
struct Heading {
    float distance = 0;
    float angle = 0;
    float signX = 1;
    float signZ = 1;
};

Heading HeadingOf(Vector3 origin, Vector3 destination) {
    const float dx = origin.x - destination.x;
    const float dy = origin.y - destination.y;
    const float dz = origin.z - destination.z;
    Heading heading;
    heading.distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // From (0, 0, 0) to (3, 0, 4) the distance is 5 and the angle asin(0.8), so its cosine is 0.6
    // and its sine 0.8. Equal points would divide zero by zero, hence the fixed angle of 0. The
    // cosine is the x share of the distance when both points have the same y.
    heading.angle = heading.distance > 0 ? std::asin(std::fabs(dz) / heading.distance) : 0;
    heading.signX = origin.x < destination.x ? 1.0f : -1.0f;
    heading.signZ = origin.z < destination.z ? 1.0f : -1.0f;
    return heading;
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
    std::erase(list, value);
}

}  // namespace

// Walks a fraction of the way from origin to destination: 0 gives the origin, 1 the destination.
// Half way from (0, 0, 0) to (3, 0, 4) is 0.5 * 5 * 0.6 = 1.5 in x and 0.5 * 5 * 0.8 = 2 in z. The
// height stays that of the origin, and the two ends of a voyage share one height.
Vector3 TribesSystem::CalculateTribePosition(Vector3 origin, Vector3 destination, float fraction) {
    const Heading h = HeadingOf(origin, destination);
    return {origin.x + h.signX * fraction * h.distance * std::cos(h.angle), origin.y,
            origin.z + h.signZ * fraction * h.distance * std::sin(h.angle)};
}

// The offset is a length, not a fraction: 1 unit from (0, 0, 0) towards (3, 0, 4) gives (0.6, 0,
// 0.8), so the convoy starts beside the origin island instead of on its position.
Vector3 TribesSystem::CalculateTribeOriginPosition(Vector3 origin, Vector3 destination, float offset) {
    const Heading h = HeadingOf(origin, destination);
    return {origin.x + h.signX * offset * std::cos(h.angle), origin.y, origin.z + h.signZ * offset * std::sin(h.angle)};
}

// Steps back from the destination by the offset, so an offset of 1 on the same line ends at (2.4,
// 0, 3.2). The height is taken from the origin, which keeps the whole voyage level.
Vector3 TribesSystem::CalculateTribeDestinationPosition(Vector3 origin, Vector3 destination, float offset) {
    const Heading h = HeadingOf(origin, destination);
    return {destination.x - h.signX * offset * std::cos(h.angle), origin.y,
            destination.z - h.signZ * offset * std::sin(h.angle)};
}

bool TribesSystem::AreTribesEnabled() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const std::string zone = runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    return progression->pirateLevel >= config->tribesPirateLevelUnlock &&
           progression->IsAreaUnlocked(zone, config->tribesZoneAreaUnlock);
}

// The timer may be due while the most convoys allowed are at sea; then only the count holds the
// next one back. RestartSpawnTimerIfDue covers the moment that count drops.
bool TribesSystem::CanSpawnTribe() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    return AreTribesEnabled() && static_cast<int>(player->activeTribes.size()) < config->tribesMaxAmountSpawned &&
           player->tribesSpawnRemainingTime <= 0;
}

// Moving the saved convoys on.

void TribesSystem::UpdateZoneMapTribes(bool flush, float elapsed) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    if (!AreTribesEnabled() || player->activeTribes.empty()) {
        return;
    }
    const std::string zoneId = player->currentZoneLevelId;
    const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(zoneId);
    if (!zone) {
        ErrorReporting::RecordException("Update Tribes: Runtime zone save file missing.",
                                        "The game couldn't find the runtime zone save file for zone " + zoneId);
        return;
    }
    if (zone->runtimeZoneObjects.empty()) {
        ErrorReporting::RecordException("Update Tribes: Runtime zone missing islands.",
                                        "The game couldn't find the runtime zone objects for zone " + zoneId);
        return;
    }
    const DateTime now = timeService->GetServerTime();
    // A copy of the list, because UpdateZoneMapTribe erases ended convoys from the zone's own list
    // while this loop runs. The copy also keeps a record alive after that erase, since the callee
    // holds a reference to it.
    const std::vector<Ref<RuntimeZoneObjectData>> records = zone->runtimeZoneObjects;
    for (const Ref<RuntimeZoneObjectData>& record : records) {
        const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(record->id);
        if (data && data->typeId == Constants::OBJECT_TYPE_ZONE_TRIBE) {
            UpdateZoneMapTribe(zone, record, elapsed, now);
        }
    }
    runtimeLevelDataService->SaveRuntimeLevelData(zoneId, zone, flush);
}

// Moves one saved convoy on and settles it if its voyage is over. There are three outcomes: still
// sailing, which only updates the position; destination gone, which drops the convoy; time up,
// which invades. The time is tested first, so a convoy that has arrived invades even if the
// destination's record is gone.
void TribesSystem::UpdateZoneMapTribe(const Ref<RuntimeLevelData>& zone, const Ref<RuntimeZoneObjectData>& tribe,
                                      float elapsed, DateTime now) {
    // An elapsed of -1 means the time since the last update by the server clock: 600 seconds left
    // and 200 passed since then leave 400. The time stamp must be renewed after this subtraction,
    // or the difference would be zero.
    tribe->tribeRemainingTime -=
        elapsed != -1 ? elapsed : static_cast<float>((now - tribe->tribeLastTimeUpdated).TotalSeconds());
    tribe->tribeLastTimeUpdated = now;
    const auto removeRecord = [&] {
        std::erase(zone->runtimeZoneObjects, tribe);
        // The convoy may also be sailing in the loaded zone; it must not be saved back and arrive twice.
        if (const Ref<GameEntity> live = sceneSystem->GetEntityWithUniqueId(tribe->uniqueId)) {
            live->Destroy();
        }
    };
    if (tribe->tribeRemainingTime > 0) {
        const auto destination =
            std::ranges::find_if(zone->runtimeZoneObjects, [&](const Ref<RuntimeZoneObjectData>& record) {
                return record->id == tribe->tribeDestinationIslandZoneId;
            });
        if (destination != zone->runtimeZoneObjects.end()) {
            // With 400 of 800 seconds left the fraction is 0.5. The position is worked out from
            // the start of the voyage each time, not added to the last one, so long gaps between
            // updates cause no drift.
            const float fraction = 1 - tribe->tribeRemainingTime / tribe->tribeTotalTime;
            tribe->worldPos =
                CalculateTribePosition(tribe->tribeOriginPosition, tribe->tribeDestinationPosition, fraction);
            return;
        }
        ErrorReporting::RecordException("Update Tribes: Runtime zone destination island is missing.",
                                        "The game couldn't find the runtime zone destination island " +
                                            tribe->tribeDestinationIslandZoneId + " in the zone objects of the zone " +
                                            zone->levelId);
        removeRecord();
        DropConvoy(tribe->tribeId, tribe->tribeDestinationIslandZoneId);
    } else {
        removeRecord();
        Invade(tribe->tribeId, tribe->tribeDestinationIslandZoneId);
    }
    RestartSpawnTimerIfDue();
}

// Matches on the tutorial id alone, so each pending entry with this tribe's convoy tutorial goes,
// whatever id is stored beside it.
void TribesSystem::ForgetPendingTriggers(const Ref<TribeData>& tribe) {
    if (!tribe) {
        return;
    }
    auto& pending = runtimePlayerDataService->GetRuntimePlayerData()->tribesConvoyInvasionTutorialsPendingTriggerData;
    std::erase_if(pending, [&](const auto& pair) { return pair.first == tribe->convoyTutorialId; });
}

// Ends a voyage without an invasion: takes back what was entered for the convoy at its start, but
// leaves previousTribes and the reputation alone. The pending triggers must be cleared before the
// icon is decided, because the icon stays on while other triggers wait.
void TribesSystem::DropConvoy(const std::string& tribeId, const std::string& destinationIslandId) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    EraseValue(player->activeTribes, tribeId);
    ForgetPendingTriggers(dataProviderSystem->GetTribeData(tribeId));
    if (player->tribesConvoyInvasionTutorialsPendingTriggerData.empty()) {
        player->showTribeConvoyInvasionNotificationIcon = false;
    }
    if (const Ref<LevelDetailsData> island = dataProviderSystem->GetLevelDetailsFromZoneObjectId(destinationIslandId)) {
        EraseValue(player->tribesTargetedIslands, island->id);
    }
}

void TribesSystem::LoseReputation() {
    const int points = dataProviderSystem->GetGameConfig()->tribesIslandInvadedReputationPoints;
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    // The floor is zero: 30 points held and 50 lost leave 0, while the lost-reputation event still
    // reports 50.
    progression->reputationPoints = std::max(0, progression->reputationPoints - points);
}

// Turns an arrival into lasting state: the island is recorded as invaded, the destination and the
// tribe are released, and the pending convoy tutorial gives way to the fort tutorial. A tribe
// without data still invades, with an empty fort and no tutorial.
void TribesSystem::Invade(const std::string& tribeId, const std::string& destinationIslandId) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<TribeData> tribe = dataProviderSystem->GetTribeData(tribeId);
    const int points = dataProviderSystem->GetGameConfig()->tribesIslandInvadedReputationPoints;
    LoseReputation();
    // The fort is drawn once and kept, since the saved entry, the event and the tracking must all
    // name the same one.
    const std::string fort = tribe ? tribe->GetRandomFort() : std::string();
    const Ref<LevelDetailsData> island = dataProviderSystem->GetLevelDetailsFromZoneObjectId(destinationIslandId);
    const std::string levelId = island ? island->id : destinationIslandId;
    // The entry is written before the event goes out, so a listener that looks the island up finds
    // it invaded. An older entry for the same level is overwritten.
    player->tribesInvadedIslands[levelId] = {tribeId, fort};
    EraseValue(player->tribesTargetedIslands, levelId);
    EventDispatcherService<std::pair<std::string, std::string>>::Dispatch(Constants::EVENT_ON_TRIBE_INVADES_ISLAND,
                                                                          {levelId, fort});
    EraseValue(player->activeTribes, tribeId);
    ForgetPendingTriggers(tribe);
    if (tribe) {
        player->tribesConvoyInvasionTutorialsPendingTriggerData.emplace_back(tribe->fortTutorialId,
                                                                             destinationIslandId);
    }
    player->showTribeConvoyInvasionNotificationIcon = true;
    dataBindingService->AddData(Constants::DATABINDING_SHOW_MAP_NOTIFICATION, true);
    AnalyticTracker::TrackIslandInvaded(fort, tribeId, destinationIslandId);
    EventDispatcherService<int>::Dispatch(Constants::EVENT_ON_REPUTATION_LOST, points);
}

void TribesSystem::RestartSpawnTimerIfDue() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // A timer already at zero would let the next convoy start as soon as this one frees its place,
    // so a full delay is put in between. A countdown still running is left alone.
    if (player->tribesSpawnRemainingTime <= 0) {
        player->tribesSpawnRemainingTime = static_cast<float>(dataProviderSystem->GetGameConfig()->tribesSpawningDelay);
    }
}

// Starting a convoy.

bool TribesSystem::Fail() {
    // Puts the next try off by the full delay. Execute calls SpawnTribe whenever a convoy is due,
    // so without this a zone with no fitting islands would be searched, and its error recorded, on
    // every call. The false result lets callers end with this call.
    runtimePlayerDataService->GetRuntimePlayerData()->tribesSpawnRemainingTime =
        static_cast<float>(dataProviderSystem->GetGameConfig()->tribesSpawningDelay);
    return false;
}

void TribesSystem::SpawnTribe() {
    if (!CanSpawnTribe()) {
        return;
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<TribeData> tribe = dataProviderSystem->GetRandomConvoyTribeData(player->previousTribes);
    if (!tribe) {
        return;
    }
    // In the zone itself the islands and the convoy are live entities; from any other level the
    // convoy goes into the saved zone.
    const bool sailing = player->currentLevelId == player->currentZoneLevelId;
    // What follows books the convoy, so it must come after a spawn that worked; a failed one has
    // already restarted the timer through Fail.
    if (!(sailing ? SpawnInZone(tribe) : SpawnInRuntimeZone(tribe))) {
        return;
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    player->tribesConvoyInvasionTutorialsPendingTriggerData.emplace_back(tribe->convoyTutorialId, tribe->zoneObjectId);
    player->showTribeConvoyInvasionNotificationIcon = true;
    dataBindingService->AddData(Constants::DATABINDING_SHOW_MAP_NOTIFICATION, true);
    player->activeTribes.push_back(tribe->id);
    player->previousTribes.push_back(tribe->id);
    // The list holds the newest tribes up to the spawn maximum: with a maximum of 2, the third id
    // pushes out the first.
    if (static_cast<int>(player->previousTribes.size()) > config->tribesMaxAmountSpawned) {
        player->previousTribes.erase(player->previousTribes.begin());
    }
    player->tribesSpawnRemainingTime = static_cast<float>(config->tribesSpawningDelay);
}

// Forts are islands a convoy may start from but not head for: those not yet visited that have
// arena data, and those already invaded.
bool TribesSystem::IsFortIsland(const Island& island) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const auto& visited = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands;
    const bool unvisitedFort =
        std::ranges::count(visited, island.levelId) == 0 && dataProviderSystem->GetFortArenaData(island.levelId);
    return unvisitedFort || player->tribesInvadedIslands.contains(island.levelId);
}

// Compares the first piece of equipment found for the island with the tribe's specialty. A visited
// island is looked up through the fort stored at its invasion, then that fort's first zone object
// and its stats; an unvisited one through its arena data. A gap anywhere in the chain leaves the
// id empty.
bool TribesSystem::SharesSpecialty(const Island& island, const Ref<TribeData>& tribe) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const auto& visited = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands;
    std::string equipmentId;
    if (std::ranges::count(visited, island.levelId) > 0) {
        const auto invaded = player->tribesInvadedIslands.find(island.levelId);
        const Ref<SkirmishData> fort = invaded == player->tribesInvadedIslands.end()
                                           ? nullptr
                                           : dataProviderSystem->GetSkirmish(invaded->second.second);
        const Ref<ZoneObjectData> ship = fort && !fort->zoneObjects.empty()
                                             ? dataProviderSystem->GetZoneObjectData(fort->zoneObjects.front())
                                             : nullptr;
        const Ref<ZoneObjectStatsData> stats =
            ship ? dataProviderSystem->GetZoneObjectStatsData(ship->statsId) : nullptr;
        if (stats && !stats->equipmentList.empty()) {
            equipmentId = stats->equipmentList.front().first;
        }
    } else if (const Ref<FortArenaData> arena = dataProviderSystem->GetFortArenaData(island.levelId)) {
        if (!arena->fortEquipment.empty()) {
            equipmentId = arena->fortEquipment.front().first;
        }
    }
    // An island with nothing to compare does not match.
    const Ref<EquipmentData> equipment =
        equipmentId.empty() ? nullptr : dataProviderSystem->GetEquipmentData(equipmentId);
    return equipment && equipment->specialty == tribe->specialtyType;
}

// Picks origin and destination from the candidates, or nothing when no voyage fits. The list comes
// by value because islands already targeted by a convoy are struck out of it first, so they serve
// neither as origin nor as destination. The live flag changes only the wording of the error
// reports.
std::optional<TribesSystem::Voyage> TribesSystem::ChooseVoyage(std::vector<Island> candidates,
                                                               const Ref<TribeData>& tribe, bool live) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    std::erase_if(candidates, [&](const Island& island) {
        return std::ranges::count(player->tribesTargetedIslands, island.levelId);
    });
    // One island cannot be both ends of a voyage, so a single candidate counts as a missing
    // destination.
    if (candidates.size() == 1) {
        ErrorReporting::RecordException(
            live ? "Tribes: No destination entity islands available"
                 : "Tribes: No destination runtime zone islands available",
            live ? "The game couldn't find any entity islands in the zone to set as destination for the tribes."
                 : "The game couldn't find any runtime zone islands in the zone to set as destination for the tribes.");
        return std::nullopt;
    }
    if (candidates.empty()) {
        ErrorReporting::RecordException(
            live ? "Tribes: No origin entity islands available" : "Tribes: No origin runtime zone islands available",
            live ? "The game couldn't find any entity islands in the zone to spawn tribes from."
                 : "The game couldn't find any runtime zone islands in the zone to spawn tribes from.");
        return std::nullopt;
    }
    std::vector<Island> forts;
    std::vector<Island> free;
    for (const Island& island : candidates) {
        (IsFortIsland(island) ? forts : free).push_back(island);
    }
    // The limit is compared with the number of forts per free island: 3 forts and 4 free ones give
    // 0.75. With forts but no free island the float division gives infinity, which is over any
    // finite limit.
    if (config->tribesMaxPercentageOfIslandsInvaded <
        static_cast<float>(forts.size()) / static_cast<float>(free.size())) {
        return std::nullopt;
    }
    if (free.empty()) {
        return std::nullopt;
    }
    // A random free island is the default origin; a fort that matches the tribe's specialty takes
    // precedence if there is one. originIsFort remembers this for the conversion further down.
    Island origin = Random::Pick(free);
    bool originIsFort = false;
    if (!forts.empty()) {
        std::vector<Island> matching;
        std::ranges::copy_if(forts, std::back_inserter(matching),
                             [&](const Island& island) { return SharesSpecialty(island, tribe); });
        if (!matching.empty()) {
            origin = Random::Pick(matching);
            originIsFort = true;
        }
    }

    std::vector<Island> destinations;
    // Destinations come from the free islands alone. The comparison takes out the origin when it
    // is itself free; a fort origin is not in this list anyway.
    std::ranges::copy_if(free, std::back_inserter(destinations),
                         [&](const Island& island) { return island.zoneObjectId != origin.zoneObjectId; });
    // With no other free island the convoy has nowhere to go; the origin must stay as it is.
    if (destinations.empty()) {
        return std::nullopt;
    }
    std::ranges::stable_sort(destinations, {},
                             [&](const Island& island) { return Vector3::Distance(origin.position, island.position); });
    const int choices = config->tribesAmountIslandToSelectDestination;
    Island destination = destinations.front();
    // Fewer destinations than choices, or choices of zero, leave the nearest. With 5 destinations
    // and 3 choices, last is 4, offered is 3 and the index falls on 1, 2 or 3. With one
    // destination and one choice, offered is 0 and the nearest stays.
    if (choices > 0 && static_cast<int>(destinations.size()) >= choices) {
        const int last = std::min(static_cast<int>(destinations.size()), 1 + choices);
        const int offered = last - 1;
        if (offered > 0) {
            destination = destinations.at(1 + Random::Range(0, offered));
        }
    }

    // These changes come after the last return without a voyage, so a failed choice leaves the
    // islands and the reputation untouched.
    if (!originIsFort && config->tribesInvasionOriginIslandConvertsIntoFort) {
        const std::string fort = tribe->GetRandomFort();
        player->tribesInvadedIslands[origin.levelId] = {tribe->id, fort};
        AnalyticTracker::TrackIslandInvaded(fort, tribe->id, origin.zoneObjectId);
        if (config->tribesInvasionOriginIslandConversionSubstractsReputation) {
            LoseReputation();
            EventDispatcherService<int>::Dispatch(Constants::EVENT_ON_REPUTATION_LOST,
                                                  config->tribesIslandInvadedReputationPoints);
        }
    }
    if (origin.zoneLayerId.empty()) {
        ErrorReporting::RecordException("Island with unassigned zoneLayer.",
                                        "Island " + origin.zoneObjectId + " has no zoneLayer assigned!");
    }
    const auto offset = static_cast<float>(config->tribesInvasionOriginOffset);
    return Voyage{.origin = origin,
                  .destination = destination,
                  .start = CalculateTribeOriginPosition(origin.position, destination.position, offset),
                  .end = CalculateTribeDestinationPosition(origin.position, destination.position, offset)};
}

// Builds the candidates from the island entities that have a view and leaves the new convoy in the
// zone as an entity, its voyage kept in the tribe component that UpdateCurrentZoneTribesEntities
// counts down.
bool TribesSystem::SpawnInZone(const Ref<TribeData>& tribe) {
    std::vector<Island> candidates;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(LiveIslands)) {
        const Ref<LevelDetailsData> level = dataProviderSystem->GetLevelDetailsFromZoneObjectId(entity->objectId());
        candidates.push_back({.zoneObjectId = entity->objectId(),
                              .levelId = level ? level->id : std::string(),
                              .position = entity->position(),
                              .zoneLayerId = entity->hasBelongsToZone() ? entity->belongsToZone().ZoneLayerId : ""});
    }
    const std::optional<Voyage> voyage = ChooseVoyage(std::move(candidates), tribe, true);
    if (!voyage) {
        return Fail();
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<GameEntity> convoy = entityFactory->CreateZoneObject(tribe->zoneObjectId, player->currentZoneLevelId,
                                                                   voyage->origin.zoneLayerId, voyage->start, true);
    const std::string skirmish = tribe->GetRandomSkirmish();
    convoy->ReplaceZoneTribe({.tribeId = tribe->id,
                              .totalTime = static_cast<float>(tribe->convoyDuration),
                              .lastTimeUpdated = timeService->GetServerTime(),
                              .remainingTime = static_cast<float>(tribe->convoyDuration),
                              .skirmishId = skirmish,
                              .originIslandZoneId = voyage->origin.zoneObjectId,
                              .originPosition = voyage->start,
                              .destinationPosition = voyage->end,
                              .destinationIslandZoneId = voyage->destination.zoneObjectId});
    // Reserves the destination, so ChooseVoyage offers it to no other convoy until Invade or
    // DropConvoy releases it.
    player->tribesTargetedIslands.push_back(voyage->destination.levelId);
    AnalyticTracker::TrackConvoySpawned(skirmish, tribe->id, static_cast<float>(tribe->convoyDuration),
                                        voyage->origin.zoneObjectId, voyage->destination.zoneObjectId);
    return true;
}

bool TribesSystem::SpawnInRuntimeZone(const Ref<TribeData>& tribe) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const std::string zoneId = player->currentZoneLevelId;
    const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(zoneId);
    if (!zone) {
        ErrorReporting::RecordException("Spawn Tribes: Runtime zone save file missing.",
                                        "The game couldn't find the runtime zone save file for zone " + zoneId);
        return Fail();
    }
    if (zone->runtimeZoneObjects.empty()) {
        ErrorReporting::RecordException("Spawn Tribes: Runtime zone missing islands.",
                                        "The game couldn't find the runtime zone objects for zone " + zoneId);
        return Fail();
    }
    std::vector<Island> candidates;
    for (const Ref<RuntimeZoneObjectData>& record : zone->runtimeZoneObjects) {
        const Ref<LevelDetailsData> level = dataProviderSystem->GetLevelDetailsFromZoneObjectId(record->id);
        const Ref<ZoneObjectData> data = dataProviderSystem->GetZoneObjectData(record->id);
        // The saved objects include convoys as well, so only islands with level details become
        // candidates.
        if (level && data && data->typeId == Constants::OBJECT_TYPE_ISLAND) {
            candidates.push_back({.zoneObjectId = record->id,
                                  .levelId = level->id,
                                  .position = record->worldPos,
                                  .zoneLayerId = record->zoneLayerId});
        }
    }
    const std::optional<Voyage> voyage = ChooseVoyage(std::move(candidates), tribe, false);
    if (!voyage) {
        return Fail();
    }
    // This entity exists only to build the record from. It must not be destroyed before
    // BuildRuntimeZoneObjectData has read it; the voyage data is then written straight into the
    // record.
    const Ref<GameEntity> convoy =
        entityFactory->CreateZoneObject(tribe->zoneObjectId, zoneId, voyage->origin.zoneLayerId, voyage->start, true);
    const Ref<RuntimeZoneObjectData> record = zoneLevelObjectsLoaderSystem->BuildRuntimeZoneObjectData(convoy, zoneId);
    convoy->Destroy();
    const std::string skirmish = tribe->GetRandomSkirmish();
    record->worldPos = voyage->start;
    record->tribeId = tribe->id;
    record->tribeTotalTime = static_cast<float>(tribe->convoyDuration);
    record->tribeLastTimeUpdated = timeService->GetServerTime();
    record->tribeRemainingTime = static_cast<float>(tribe->convoyDuration);
    record->tribeSkirmishId = skirmish;
    record->tribeOriginIslandZoneId = voyage->origin.zoneObjectId;
    record->tribeOriginPosition = voyage->start;
    record->tribeDestinationPosition = voyage->end;
    record->tribeDestinationIslandZoneId = voyage->destination.zoneObjectId;
    zone->runtimeZoneObjects.push_back(record);
    runtimeLevelDataService->SaveRuntimeLevelData(zoneId, zone, true);
    player->tribesTargetedIslands.push_back(voyage->destination.levelId);
    AnalyticTracker::TrackConvoySpawned(skirmish, tribe->id, static_cast<float>(tribe->convoyDuration),
                                        voyage->origin.zoneObjectId, voyage->destination.zoneObjectId);
    return true;
}

// The live convoys, which no set of systems moves.

void TribesSystem::Initialize() {
    // At the start the saved convoys catch up by the server clock, so a voyage that ran out in the
    // meantime is settled here.
    UpdateZoneMapTribes(true, -1);
}

void TribesSystem::Execute() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    if (player->currentLevelId == player->currentZoneLevelId) {
        UpdateCurrentZoneTribesEntities();
    }
    if (CanSpawnTribe()) {
        SpawnTribe();
    }
}

// Live counterpart of UpdateZoneMapTribe with the same three outcomes, but the time comes off by
// the unscaled frame time instead of the server clock, and the destination is looked for among the
// scene's entities.
void TribesSystem::UpdateCurrentZoneTribesEntities() {
    const DateTime now = timeService->GetServerTime();
    for (const Ref<GameEntity>& convoy : Contexts::sharedInstance().game.GetEntities(LiveConvoys)) {
        if (!convoy->hasZoneTribe()) {
            continue;
        }
        ZoneTribeComponent& tribe = convoy->zoneTribe();
        tribe.remainingTime -= GameTimeSystem::unscaledDeltaTime();
        tribe.lastTimeUpdated = now;
        if (tribe.remainingTime > 0) {
            if (sceneSystem->GetEntityWithObjectId(tribe.destinationIslandZoneId)) {
                convoy->SetPosition(CalculateTribePosition(tribe.originPosition, tribe.destinationPosition,
                                                           1 - tribe.remainingTime / tribe.totalTime));
                continue;
            }
            ErrorReporting::RecordException("Update Tribes: Destination island is missing.",
                                            "The game couldn't find the destination island " +
                                                tribe.destinationIslandZoneId + " in the zone objects of the zone " +
                                                runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId);
            const ZoneTribeComponent copy = tribe;
            DropConvoy(copy.tribeId, copy.destinationIslandZoneId);
            convoy->Destroy();
            RestartSpawnTimerIfDue();
            return;
        }
        // Invade takes the ids by reference and dispatches events, so it gets them from a copy
        // that no change to the component can touch. The entity is destroyed only after that.
        const ZoneTribeComponent copy = tribe;
        Invade(copy.tribeId, copy.destinationIslandZoneId);
        convoy->Destroy();
        RestartSpawnTimerIfDue();
    }
}

}  // namespace brinehold
