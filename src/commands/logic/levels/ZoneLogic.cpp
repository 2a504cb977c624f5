/*
 * Describes a zone of the sea map and unlocks its areas. An area's layer id names both a layer of
 * the zone's tiled map and an entry in the player's list of unlocked areas. That list decides
 * which layers are read for islands and, before the zone's first save, for entities, so an unlock
 * changes what later queries return. Map cells are converted to world positions here, while saved
 * objects already carry theirs.
 */
#include "commands/logic/levels/ZoneLogic.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/utils/ExtensionMethods.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "sea/zones/ConquestSystem.h"

namespace brinehold {

namespace {

// Takes the first placement of the area's cloud. The zero cell used when there is none converts to
// the start position of the grid, so the area still gets a valid position.
Vector2 CloudCellOf(const ZoneMapData& area, const IGameLogic::LayerObjects& clouds) {
    // The area in which a zone starts may have no cloud, or a cloud named that the zone's map does not place.
    const auto found = area.areaCloudId.empty() ? clouds.end() : clouds.find(area.areaCloudId);
    // The test for an empty list has to come before at(0), which would throw on one.
    return found == clouds.end() || found->second.empty() ? Vector2::Zero : found->second.at(0).second;
}

// An object shows a cooldown only while its timed command is enabled and its group is empty; the
// remaining time is passed on as recorded. In the other cases it is -1.
ZoneEntityInfo DescribeSaved(const Ref<RuntimeZoneObjectData>& object) {
    return {
        .EntityId = object->id,
        .EntityUniqueId = object->uniqueId,
        .Position = object->worldPos,
        .CooldownTime = object->timedCommEnabled && object->isGroupSpawnerEmpty ? object->remainingTime : -1,
        .ZoneObjectData = object,
        .OpponentId = object->opponentId,
    };
}

}  // namespace

// The state is checked before anything changes, so a refused unlock leaves no trace. Both Locked
// and Unlocked are refused, which also keeps an area from being unlocked twice.
void ZoneLogic::UnlockArea(const std::string& zoneId, const std::string& areaId) {
    const Ref<ZoneMapData> area = gameLogic.GetZoneMapDataByZoneAndLayer(zoneId, areaId);
    const ZoneAreaLockStateInfo state = GetZoneAreaLockStateInfo(*area);
    if (state != ZoneAreaLockStateInfo::ReadyToUnlock) {
        throw ArgumentError(
            Format("The area {0} in the zone {1} is not ready to unlock.  Current state: {2}", areaId, zoneId, state));
    }

    // The record is changed before the event goes out, so that a listener asking for the area's
    // state finds it unlocked.
    runtimeProgressionDataService->GetRuntimeProgressionData()->zoneAreasUnlocked[zoneId].push_back(areaId);
    gameLogic.MessageBrokerService().Publish(ZoneAreaUnlockedEvent{.ZoneId = zoneId, .AreaId = areaId});

    ErrorReporting::RecordKey("last_unlocked_zone_area", area->areaCloudId + "_" + area->layerId);
    TaskEvents::Dispatch(TaskType::OpenZoneCloudPatch, area->layerId);
    AnalyticTracker::SendCloudEvent(area->areaCloudId, area->layerId);
    // This task is keyed by zone and layer together, such as zone1,area2 for layer area2 of zone1,
    // while OpenZoneCloudPatch above gets the layer alone.
    TaskEvents::Dispatch(TaskType::HaveUnlockZoneArea, area->zoneLevelId + "," + area->layerId);
}

Vector3 ZoneLogic::PlayerShipPosition() {
    // A ship without a recorded position gets a default one, so callers need not handle its
    // absence.
    return runtimeShipDataService->GetRuntimeShipData()->CurrentPosition.value_or(FloatVector3());
}

std::string ZoneLogic::CurrentZoneId() {
    return runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
}

Vector2 ZoneLogic::GetZoneMapUiSize(const std::string& zoneId) {
    return ExtensionMethods::ToVector2(gameLogic.TiledDataProvider().GetMapSize(zoneId)) *
           gameLogic.GameConfig()->worldMapUIScale;
}

// Scales each axis by its own spacing: 100 by 50 cells spaced 2 and 3 apart measure 200 by 150.
// The UI size above uses one scale for both axes instead.
Vector2 ZoneLogic::GetZoneWorldSize(const std::string& zoneId) {
    const Vector2 cells = ExtensionMethods::ToVector2(gameLogic.TiledDataProvider().GetMapSize(zoneId));
    const FloatVector2 spacing = gameLogic.GameConfig()->cartGridSettings.cellSpacing;
    return {cells.x * spacing.x, cells.y * spacing.y};
}

ZoneAreaInfo ZoneLogic::GetZoneAreaInfo(const std::string& zoneId, const std::string& areaId) {
    const Ref<ZoneMapData> area = gameLogic.GetZoneMapDataByZoneAndLayer(zoneId, areaId);
    return Describe(*area, CloudCellOf(*area, gameLogic.GetLayerObjects(zoneId, Constants::DB_KEY_LAYER_TILED_CLOUDS)));
}

std::vector<ZoneAreaInfo> ZoneLogic::GetZoneAreaInfoList(const std::string& zoneId) {
    // The cloud layer is fetched once and shared by all areas of the zone. Locked areas are listed
    // too, unlike in the island and entity lists.
    const IGameLogic::LayerObjects clouds = gameLogic.GetLayerObjects(zoneId, Constants::DB_KEY_LAYER_TILED_CLOUDS);
    std::vector<ZoneAreaInfo> infos;
    for (const Ref<ZoneMapData>& area : gameLogic.GetZoneMapDataByZone(zoneId)) {
        infos.push_back(Describe(*area, CloudCellOf(*area, clouds)));
    }
    return infos;
}

std::vector<ZoneIslandEntityInfo> ZoneLogic::GetZoneIslandEntityInfoList(const std::string& zoneId) {
    std::vector<ZoneIslandEntityInfo> infos;
    for (const std::string& areaId : UnlockedAreas(zoneId)) {
        for (const auto& [objectId, placements] : gameLogic.GetLayerObjects(zoneId, areaId)) {
            // Kinds are read from the object id: camp and island must start it, while stronghold
            // may stand anywhere in it. Objects that match none of these are skipped.
            const bool isCamp = objectId.starts_with("camp");
            const bool isStronghold = Strings::Contains(objectId, "stronghold");
            if (isCamp || isStronghold || objectId.starts_with("island")) {
                // Only the first placement counts, so an id placed twice in a layer still gives
                // one entry.
                infos.push_back({objectId, ConvertTiledToWorldPosition(placements.at(0).second), isCamp, isStronghold});
            }
        }
    }
    return infos;
}

// Once a record exists it is the only source: shownOnMap decides what is listed, and the unlocked
// areas are not consulted.
std::vector<ZoneEntityInfo> ZoneLogic::GetZoneEntityInfoList(const std::string& zoneId) {
    const Ref<RuntimeLevelData> saved = runtimeLevelDataService->GetRuntimeLevelData(zoneId);
    if (!saved) {
        return DescribeMap(zoneId);
    }
    std::vector<ZoneEntityInfo> infos;
    for (const Ref<RuntimeZoneObjectData>& object : saved->runtimeZoneObjects) {
        if (object->shownOnMap) {
            infos.push_back(DescribeSaved(object));
        }
    }
    return infos;
}

// Each placement becomes an entry of its own, so an id placed three times gives three. The unique
// id, cooldown and saved object keep their defaults, as only a record has them.
std::vector<ZoneEntityInfo> ZoneLogic::DescribeMap(const std::string& zoneId) {
    std::vector<ZoneEntityInfo> infos;
    for (const std::string& areaId : UnlockedAreas(zoneId)) {
        for (const auto& [objectId, placements] : gameLogic.GetLayerObjects(zoneId, areaId)) {
            for (const auto& [tile, cell] : placements) {
                infos.push_back({.EntityId = objectId, .Position = ConvertTiledToWorldPosition(cell)});
            }
        }
    }
    return infos;
}

// Map rows run towards smaller z, hence the subtraction; the height is that of the grid's start.
// With a start of (0, 0, 100) and a spacing of 2 by 2, cell (3, 4) lies at (6, 0, 92).
Vector3 ZoneLogic::ConvertTiledToWorldPosition(Vector2 cell) {
    const GridSettings grid = gameLogic.GameConfig()->cartGridSettings;
    return {grid.startPos.x + cell.x * grid.cellSpacing.x, grid.startPos.y,
            grid.startPos.z - cell.y * grid.cellSpacing.y};
}

// The record is asked first, so an unlocked area stays unlocked whatever level it requires.
// Otherwise the required level itself is enough: for an area of level 5, level 4 gives Locked and
// level 5 ReadyToUnlock.
ZoneAreaLockStateInfo ZoneLogic::GetZoneAreaLockStateInfo(const ZoneMapData& area) {
    if (runtimeProgressionDataService->GetRuntimeProgressionData()->IsAreaUnlocked(area.zoneLevelId, area.layerId)) {
        return ZoneAreaLockStateInfo::Unlocked;
    }
    const int pirateLevel = gameLogic.PirateLevelDataProvider().CurrentPirateLevelInfo().Level;
    return pirateLevel < area.pirateLevel ? ZoneAreaLockStateInfo::Locked : ZoneAreaLockStateInfo::ReadyToUnlock;
}

// Conquest is looked up by layer id alone, without the zone. The viewed mark matters only once the
// area is conquered.
ZoneConqueredStateInfo ZoneLogic::GetZoneAreaConqueredInfo(const ZoneMapData& area) {
    if (!runtimeConquestDataService->IsZoneLayerConquered(area.layerId)) {
        return ZoneConqueredStateInfo::NotConquered;
    }
    return conquestSystem->IsZoneConquestMarkedAsViewed(area.layerId) ? ZoneConqueredStateInfo::ConqueredAndViewed
                                                                      : ZoneConqueredStateInfo::ConqueredNotViewed;
}

// The lock and conquest states are worked out at this moment, so the result is a snapshot that
// does not follow later unlocks.
ZoneAreaInfo ZoneLogic::Describe(const ZoneMapData& area, Vector2 cloudCell) {
    return {
        .ZoneLevelId = area.zoneLevelId,
        .ZoneAreaId = area.layerId,
        .ZoneBossId = area.zoneBossId,
        .UnlockPirateLevel = area.pirateLevel,
        .Position = ConvertTiledToWorldPosition(cloudCell),
        .LockState = GetZoneAreaLockStateInfo(area),
        .ConqueredState = GetZoneAreaConqueredInfo(area),
    };
}

// Returns a copy, so a caller's loop is not disturbed if an area is unlocked meanwhile.
std::vector<std::string> ZoneLogic::UnlockedAreas(const std::string& zoneId) {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->zoneAreasUnlocked.GetOr(zoneId);
}

}  // namespace brinehold
