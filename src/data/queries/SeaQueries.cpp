/*
 * Answers lookups for the sea side of the game: levels, zone maps, zone objects, bosses, weapons,
 * armor, fort arenas and conquest groups. Most return one row or a list from `tables`, and a row
 * that isn't found comes back as null or as an empty list. The cloud size and the lists of a
 * conquest group can't be expressed that way, so those queries throw ContentError. Whether an
 * object has been conquered is progress rather than content, and that question goes to the runtime
 * conquest service.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/ShootingPatternData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/sea/AIConfigData.h"
#include "data/records/sea/ConquestData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"

namespace brinehold {

Ref<LevelDetailsData> DataProviderSystem::GetLevelDetailsData(const std::string& id) {
    return tables->FindGuarded<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA_ROOT, &LevelDetailsData::id,
                                                     id);
}

// Islands share the table with other levels, so they are picked out by their flag on each call,
// into a new list.
std::vector<Ref<LevelDetailsData>> DataProviderSystem::GetAllIslandLevelDetailsData() {
    const auto& levels = tables->Rows<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA_ROOT);
    return Lists::Where(levels, [](const Ref<LevelDetailsData>& level) { return level->isIsland; });
}

// Goes the opposite way to a lookup by level id: it starts from the object in the zone and finds
// the level whose `zoneObjectId` names it.
Ref<LevelDetailsData> DataProviderSystem::GetLevelDetailsFromZoneObjectId(const std::string& objectId) {
    return tables->Scan<LevelDetailsDataRoot>(Constants::DB_KEY_LEVEL_DETAILS_DATA_ROOT,
                                              &LevelDetailsData::zoneObjectId, objectId);
}

std::vector<Ref<ZoneMapData>> DataProviderSystem::GetZoneMapDataByZoneBossId(const std::string& zoneBossId) {
    return tables->ScanAll<ZoneMapDataRoot>(Constants::DB_KEY_ZONE_MAP_DATA_ROOT, &ZoneMapData::zoneBossId, zoneBossId);
}

std::vector<Ref<ZoneMapData>> DataProviderSystem::GetZoneMapDataByZone(const std::string& zoneLevelId) {
    return tables->ScanAll<ZoneMapDataRoot>(Constants::DB_KEY_ZONE_MAP_DATA_ROOT, &ZoneMapData::zoneLevelId,
                                            zoneLevelId);
}

const std::vector<Ref<ZoneMapData>>& DataProviderSystem::GetAllZoneMapData() {
    return tables->Rows<ZoneMapDataRoot>(Constants::DB_KEY_ZONE_MAP_DATA_ROOT);
}

// The layer is searched only among the rows of the given zone, so two zones may use the same layer
// id without being mixed up. An unknown zone gives an empty list and therefore null.
Ref<ZoneMapData> DataProviderSystem::GetZoneMapDataByZoneAndLayer(const std::string& zoneLevelId,
                                                                  const std::string& layerId) {
    return Lists::FindFirst(GetZoneMapDataByZone(zoneLevelId), Having(&ZoneMapData::layerId, layerId));
}

// Throws when no area of the zone has the cloud, since a plain IntVector2 has no value that could
// mean "not found". A caller that isn't sure of its ids has to be ready for the ContentError.
IntVector2 DataProviderSystem::GetZoneMapCloudSize(const std::string& zoneLevelId, const std::string& areaCloudId) {
    const Ref<ZoneMapData> area =
        Lists::FindFirst(GetZoneMapDataByZone(zoneLevelId), Having(&ZoneMapData::areaCloudId, areaCloudId));
    if (!area) {
        throw ContentError(Format("No area of \"{0}\" has the cloud \"{1}\".", zoneLevelId, areaCloudId));
    }
    return area->cloudSize;
}

Ref<ZoneObjectData> DataProviderSystem::GetZoneObjectData(const std::string& objectId) {
    return tables->Find<ZoneObjectsDataRoot>(Constants::DB_KEY_ZONE_OBJECT_DATA_ROOT, &ZoneObjectData::objectId,
                                             objectId);
}

// Searches by type instead of by object id. Several objects may share a type, and this returns
// just one of them.
Ref<ZoneObjectData> DataProviderSystem::GetZoneObjectDataByTypeId(const std::string& typeId) {
    return tables->Scan<ZoneObjectsDataRoot>(Constants::DB_KEY_ZONE_OBJECT_DATA_ROOT, &ZoneObjectData::typeId, typeId);
}

Ref<ZoneObjectStatsData> DataProviderSystem::GetZoneObjectStatsData(const std::string& statsId) {
    return tables->Find<ZoneObjectStatsDataRoot>(Constants::DB_KEY_ZONE_OBJECTS_STATS_DATA_ROOT,
                                                 &ZoneObjectStatsData::statsId, statsId);
}

// Despite its name, `typeId` is compared with the config's `id`, so a config applies to the type
// whose id it carries.
Ref<AIConfigData> DataProviderSystem::GetAIConfigData(const std::string& typeId) {
    return tables->Find<AIConfigDataRoot>(Constants::DB_KEY_AI_CONFIG_DATA_ROOT, &AIConfigData::id, typeId);
}

Ref<WeaponData> DataProviderSystem::GetWeaponData(const std::string& id) {
    return tables->Find<WeaponsDataRoot>(Constants::DB_KEY_WEAPONS_DATA_ROOT, &WeaponData::id, id);
}

Ref<ShootingPatternData> DataProviderSystem::GetShootingPatternData(const std::string& id) {
    return tables->Find<ShootingPatternsDataRoot>(Constants::DB_KEY_SHOOTING_PATTERN_DATA_ROOT,
                                                  &ShootingPatternData::id, id);
}

Ref<ArmorData> DataProviderSystem::GetArmorData(const std::string& id) {
    return tables->Find<ArmorsDataRoot>(Constants::DB_KEY_ARMORS_DATA_ROOT, &ArmorData::id, id);
}

const std::vector<Ref<ZoneBossData>>& DataProviderSystem::GetAllZoneBossData() {
    return tables->Rows<ZoneBossesDataRoot>(Constants::DB_KEY_ZONE_BOSSES_DATA_ROOT);
}

Ref<ZoneBossData> DataProviderSystem::GetZoneBossData(const std::string& id) {
    return tables->Find<ZoneBossesDataRoot>(Constants::DB_KEY_ZONE_BOSSES_DATA_ROOT, &ZoneBossData::id, id);
}

// Leads from an object met in the zone to its boss row; null tells the caller that the object
// isn't a boss.
Ref<ZoneBossData> DataProviderSystem::GetZoneBossDataByZoneObjectId(const std::string& zoneObjectId) {
    return tables->Scan<ZoneBossesDataRoot>(Constants::DB_KEY_ZONE_BOSSES_DATA_ROOT, &ZoneBossData::zoneObjectId,
                                            zoneObjectId);
}

Ref<FortArenaData> DataProviderSystem::GetFortArenaData(const std::string& id) {
    return tables->Find<FortArenasDataRoot>(Constants::DB_KEY_FORT_ARENAS_DATA_ROOT, &FortArenaData::id, id);
}

// Having a row in the fort arena table is what makes an id a fort arena, so adding or removing a
// row changes this answer too.
bool DataProviderSystem::IsFortArena(const std::string& id) {
    return static_cast<bool>(GetFortArenaData(id));
}

// Gives the list of rows, not the root object that holds them.
const std::vector<Ref<ConquestData>>& DataProviderSystem::GetConquestDataRoot() {
    return tables->Rows<ConquestDataRoot>(Constants::DB_KEY_CONQUEST_DATA_ROOT);
}

Ref<ConquestData> DataProviderSystem::GetConquestDataForId(const std::string& conquestGroupId) {
    return tables->Find<ConquestDataRoot>(Constants::DB_KEY_CONQUEST_DATA_ROOT, &ConquestData::groupId,
                                          conquestGroupId);
}

// The result refers to the list inside the group's row, so it stays valid only as long as the
// table keeps that row. A caller that holds on to it across a reload of the tables needs a copy.
// An unknown group throws, as there would be no list to refer to.
const std::vector<std::string>& DataProviderSystem::GetZoneLayersInConquestGroup(const std::string& conquestGroupId) {
    return RequireConquestGroup(conquestGroupId)->layersInGroup;
}

// The same rules on lifetime and unknown groups hold here as for GetZoneLayersInConquestGroup.
const std::vector<std::string>& DataProviderSystem::GetObjectsInConquestGroup(const std::string& conquestGroupId) {
    return RequireConquestGroup(conquestGroupId)->conquerableObjects;
}

// Turns the null of GetConquestDataForId into a ContentError that names the group, which lets the
// two list getters use the result without a test. Callers for whom an unknown group is normal
// should use GetConquestDataForId and check for null.
Ref<ConquestData> DataProviderSystem::RequireConquestGroup(const std::string& conquestGroupId) {
    Ref<ConquestData> group = GetConquestDataForId(conquestGroupId);
    if (!group) {
        throw ContentError(Format("There is no conquest group \"{0}\".", conquestGroupId));
    }
    return group;
}

// Needs the layer as well as the object, and both are handed to the service unchanged. Neither id
// is checked against the conquest table here.
bool DataProviderSystem::IsObjectConquered(const std::string& objectId, const std::string& layerId) {
    return runtimeConquestDataService->IsObjectConquered(objectId, layerId);
}

}  // namespace brinehold
