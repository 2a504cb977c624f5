/*
 * Gives a zone boss its post-discovery stats when the discovery event names it. Receive finds the
 * boss and object records by the entity's object id, passes the stats to the entity factory and
 * then reports the encounter. Initialize and TearDown pair the subscription that feeds it.
 */
#include "sea/zones/ZoneBossSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"

namespace brinehold {

namespace {

constexpr char Discovered[] = "discovered";

}  // namespace

void ZoneBossSystem::Initialize() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ZONE_ENTITY_DISCOVERY);
}

void ZoneBossSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void ZoneBossSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& entity) {
    if (!entity || !entity->hasZoneObjectStats() || !entity->hasZoneBoss()) {
        return;
    }
    // Both records are fetched before anything changes, so an id missing from either one leaves
    // the entity's stats as they were and sends no analytics event.
    const Ref<ZoneBossData> boss = dataProviderSystem->GetZoneBossDataByZoneObjectId(entity->objectId());
    const Ref<ZoneObjectData> object = dataProviderSystem->GetZoneObjectData(entity->objectId());
    if (!boss || !object) {
        return;
    }
    entityFactory->SetZoneObjectStatData(entity, dataProviderSystem->GetZoneObjectStatsData(boss->postDiscoverStatId),
                                         object->appliesDifficultyScaling);
    AnalyticTracker::TrackBossEncounter(boss->zoneObjectId, Discovered);
}

}  // namespace brinehold
