/*
 * Turns zone object records into game entities, and also builds stand-alone clouds and fits
 * figureheads to ships. CreateZoneObject first adds the data components, which need no view, and
 * stops there if the caller wants none. Otherwise it goes on to the view, colliders, stretching,
 * HUD and position, and announces the entity last, when all of that is in place. Walls and clouds
 * take a detour through ScaleCloud, which resets the pooled view before it stretches it.
 */
#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/utils/Utils.h"
#include "app/session/GameBackgroundCalculator.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "entities/Contexts.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactoryPool.h"
#include "entities/factory/FactorySteps.h"
#include "entities/factory/ViewStretching.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/scene/Node.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {
namespace {

void AddCommands(GameEntity& entity, const ZoneObjectData& record) {
    entity.AddCommand({.onSpawnCommand = record.onSpawnCommand,
                       .onTapCommand = record.onTapCommand,
                       .onDoubleTapCommand = record.onDoubleTapCommand,
                       .onDestroyCommand = record.onDestroyCommand,
                       .onTimeoutCommand = record.onTimeoutCommand,
                       .onLevelLoadCommand = record.onLevelLoadCommand,
                       .onShipCollectCommand = record.onShipCollectCommand});
}

// Each flag is written as true or false, while the spawn points and the invasion entry get a
// component only on a match. Zone bosses are left to CreateZoneObject, since they need a data row
// of their own.
void AddTypeComponents(GameEntity& entity, const std::string& typeId) {
    entity.SetIsZoneIsland(typeId == Constants::OBJECT_TYPE_ISLAND);
    entity.SetIsZoneCamp(typeId == Constants::OBJECT_TYPE_CAMP_ISLAND);
    entity.SetIsFish(typeId == Constants::OBJECT_TYPE_FISH);
    entity.SetIsShipwreck(typeId == Constants::ZONE_OBJECT_SHIPWRECK_TYPE);
    entity.SetIsSkirmish(typeId == Constants::OBJECT_TYPE_SKIRMISH);
    entity.SetIsBoss(typeId == Constants::OBJECT_TYPE_BOSS);
    entity.SetIsKraken(typeId == Constants::OBJECT_TYPE_KRAKEN);
    entity.SetIsPersistentAreaOfEffect(typeId == Constants::PAOE_TYPE_ID);
    entity.SetIsStronghold(typeId == Constants::OBJECT_TYPE_STRONGHOLD);
    if (typeId == Constants::OBJECT_TYPE_PVP_SPAWN_POINT) {
        entity.AddPVPSpawnPoint({});
    } else if (typeId == Constants::OBJECT_TYPE_INVASION_SPAWN_POINT) {
        entity.AddFleetInvasionSpawnPoint({});
    } else if (typeId == Constants::OBJECT_TYPE_INVASION_ENTRY) {
        entity.AddFleetInvasion({});
    }
}

void AddZoneBoss(GameEntity& entity, const Ref<ZoneBossData>& boss) {
    // A missing row is reported and the object lives on without either boss component, so code
    // that reads them cannot rely on the type id alone.
    if (!boss) {
        ReportMissingRow("zone boss for the object", entity.objectId());
        return;
    }
    entity.AddPlayerActivatedZone({.DiscoveryPlayerDistance = boss->discoverProximity,
                                   .OnDiscoverTutorialId = boss->onDiscoverTutorialTriggerId});
    entity.AddZoneBoss({.ZoneBossId = boss->id});
}

// Matches part of the id, which is wider than the exact comparisons in ScaleCloud. A type that
// passes here but equals none of those ids has its view reset and keeps its one-cell size.
bool IsStretched(const std::string& typeId) {
    return typeId.find("invisible_wall") != std::string::npos ||
           typeId.find(Constants::ZONE_CLOUD_OBJECT_TYPE_ID) != std::string::npos;
}

}  // namespace

Ref<GameEntity> EntityFactory::CreateZoneObject(const std::string& objectId, const std::string& zoneLevelId,
                                                const std::string& zoneLayerId, Vector3 spawnPosition,
                                                bool includeView) {
    // Recorded before the lookup, so the id is already noted if the row turns out to be missing.
    ErrorReporting::RecordKey("spawned_zone_object_id", objectId);
    const auto record = FactorySteps::Require(dataProvider->GetZoneObjectData(objectId), "zone object", objectId);
    const Ref<GameEntity> entity = CreateObject(*record, Utils::GenerateUniqueId(*database), record->level);
    // An empty layer id is replaced by the constant, so the component never holds an empty string
    // from the caller.
    entity->AddBelongsToZone({.ZoneLayerId = zoneLayerId.empty() ? Constants::NO_ZONE_LAYER_ID : zoneLayerId});
    entity->SetIsConquered(runtimeConquestDataService->IsEntityConquered(entity));
    entity->SetIsPersistZoneObject(record->persistInZone);
    if (record->sessionVolatile) {
        entity->AddSessionVolatile({.sessionNumber = gameBackgroundCalculator->SessionIndex});
    }
    entity->SetIsMinimapNavigator(IsMinimapNavigator(record->typeId));
    AddGroupSpawning(*entity, record);
    AddCommands(*entity, *record);
    entity->AddZoneObject({.IsVisibleOnMap = record->showOnMap});
    AddTypeComponents(*entity, record->typeId);
    if (record->typeId == Constants::OBJECT_TYPE_ZONE_BOSS) {
        AddZoneBoss(*entity, dataProvider->GetZoneBossDataByZoneObjectId(record->objectId));
    }
    // Stats are optional. The same pointer decides further down whether the object gets smoke and
    // has its position clamped.
    const Ref<ZoneObjectStatsData> stats = dataProvider->GetZoneObjectStatsData(record->statsId);
    if (stats) {
        SetZoneObjectStatData(entity, stats, record->appliesDifficultyScaling);
    }
    // A viewless entity leaves here with its data and stats, but this method gives it no position
    // and sends no creation event for it.
    if (!includeView) {
        return entity;
    }

    const std::string path = TemplatePath(record->viewTemplate);
    // The view has to exist before the steps below: ScaleCloud dereferences the entity's view
    // object and looks up the pool by this same path.
    CreateEntityView(entity, path);
    FactorySteps::AddRigidbody(*entity);
    FactorySteps::AddColliders(*entity);
    if (IsStretched(record->typeId)) {
        ScaleCloud(entity, record, zoneLevelId, path);
    }
    if (stats) {
        FactorySteps::AddSmoke(*entity);
        // Only objects with stats are kept off the map's edge; others stay where the caller put
        // them. The parameter is a copy, so the caller's vector does not change.
        spawnPosition = ClampZoneObjectPosition(zoneLevelId, spawnPosition);
    }
    AddObjectHUD(*entity, *record);
    // Height is dropped here, whatever the caller passed: objects sit at y = 0.
    entity->SetPosition({spawnPosition.x, 0, spawnPosition.z});
    FactorySteps::Announce(Constants::EVENT_ZONE_ENTITY_CREATION, entity);
    return entity;
}

void EntityFactory::AddGroupSpawning(GameEntity& entity, const Ref<ZoneObjectData>& record) {
    if (!record->onTimeoutCommand.empty()) {
        FloatRange range;
        // `range` goes into this call and is stored as the timeout below, so the call must stay
        // ahead of AddTimedCommand.
        const float time = zoneLevelObjectsLoaderSystem->GetGroupSpawnTimer(record, range);
        // Remaining and maximum time start equal, so the timer begins full even when it is added
        // disabled.
        entity.AddTimedCommand({.enabled = !record->disableTimeoutOnAwake,
                                .isTimeScalable = record->isTimeScalable,
                                .remainingTime = time,
                                .maxTime = time,
                                .timeout = range,
                                .disableOnTimeout = record->disableOnTimeout});
    }
    if (record->groupSpawnerType != GroupSpawnerType::None) {
        entity.AddGroupSpawner({.type = record->groupSpawnerType,
                                .initGroupSize = record->groupInitSize,
                                .maxSize = record->groupMaxSize,
                                .containedObjectId = record->singleGroupObjectId,
                                .containedArrayObjectIds = record->arrayGroupObjectIds,
                                .destroyIfGroupEmpty = record->destroyIfGroupEmpty});
    }
}

Vector3 EntityFactory::ClampZoneObjectPosition(const std::string& levelId, Vector3 spawnPos) {
    const GridSettings grid = dataProvider->GetGameConfig()->cartGridSettings;
    const IntVector2 mapSize = tiledDataProvider->GetMapSize(levelId);
    const float minX = grid.startPos.x + grid.cellSpacing.x;
    // Keeps x one cell inside both ends: with a start of 0, a spacing of 10 and 20 columns, x
    // stays between 10 and 190.
    const float maxX = grid.startPos.x + grid.cellSpacing.x * static_cast<float>(mapSize.x) - grid.cellSpacing.x;
    const float maxZ = grid.startPos.z - grid.cellSpacing.y;
    const float minZ = grid.cellSpacing.y - (grid.cellSpacing.y * static_cast<float>(mapSize.y) + grid.startPos.z);
    // The nested min and max still give a result when the limits cross on a tiny map, where
    // std::clamp would be undefined. With one column in the example above the limits are 10 and 0,
    // and x becomes 0.
    return {std::min(std::max(spawnPos.x, minX), maxX), spawnPos.y, std::max(std::min(spawnPos.z, maxZ), minZ)};
}

void EntityFactory::ScaleCloud(const Ref<GameEntity>& entity, const Ref<ZoneObjectData>& record,
                               const std::string& zoneLevelId, const std::string& templatePath) {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    const IntVector2 mapSize = tiledDataProvider->GetMapSize(zoneLevelId);
    const Handle<Node> view = entity->viewObject();
    // The pool's template serves as the unstretched reference, so it must only be read here.
    const Handle<Node> untouched = FactoryPool::GetPool(templatePath)->Template();
    ViewStretching::Reset(*view, *untouched);
    if (record->typeId == Constants::ZONE_HORIZONTAL_INVISIBLE_WALL_OBJECT_TYPE_ID) {
        // A wall is one cell thick and as long as the map: on a map of 40 by 60 this one covers 40
        // by 1 cells, and the vertical one 1 by 60.
        ViewStretching::Stretch(*view, *untouched, {mapSize.x, 1}, config->zoneInvisibleWallParticlesAmount);
    } else if (record->typeId == Constants::ZONE_VERTICAL_INVISIBLE_WALL_OBJECT_TYPE_ID) {
        ViewStretching::Stretch(*view, *untouched, {1, mapSize.y}, config->zoneInvisibleWallParticlesAmount);
    } else if (record->typeId == Constants::ZONE_CLOUD_OBJECT_TYPE_ID) {
        ViewStretching::Stretch(*view, *untouched, dataProvider->GetZoneMapCloudSize(zoneLevelId, record->objectId),
                                config->zoneAreaCloudParticlesAmount);
    }
}

// There is no data row behind such a cloud: the object id itself is resolved to a template path.
// It gets no zone object component and no creation event.
Ref<GameEntity> EntityFactory::CreateCloud(const std::string& objectId) {
    ErrorReporting::RecordKey("spawned_cloud_object_id", objectId);
    const Ref<GameEntity> cloud = Contexts::sharedInstance().game.CreateEntity();
    CreateEntityView(cloud, TemplatePath(objectId));
    cloud->SetLocalPosition(Vector3::Zero);
    cloud->SetLocalScale(Vector3::One);
    cloud->SetIsZoneCloud(true);
    return cloud;
}

// Returns the ship, not the figurehead. A ship without a view or without the pivot comes back
// unchanged.
Ref<GameEntity> EntityFactory::CreateShipFigurehead(const Ref<GameEntity>& ship, const std::string& figureheadId) {
    const Handle<Node> bow = ship->hasView() ? ship->GetPivot("figurehead") : nullptr;
    if (!bow) {
        return ship;
    }
    // Whatever hung on the bow is hidden and detached first, or the old and new figureheads would
    // show together.
    for (const Handle<Node>& previous : bow->Children()) {
        previous->SetActive(false);
        previous->SetParent(nullptr, /*worldPositionStays=*/false);
    }

    const Ref<FigureheadData> figurehead = dataProvider->GetFigureheadData(figureheadId);
    // An empty id quietly means the default model. An unknown id is reported and then falls back
    // to the same default, so the bow is not left bare.
    if (!figurehead && !figureheadId.empty()) {
        ReportMissingRow("figurehead", figureheadId);
    }
    FactoryPool::GetPooled(TemplatePath(figurehead ? figurehead->shipModel : Constants::FIGUREHEAD_DEFAULT_3D_TEMPLATE))
        ->SetParent(bow, /*worldPositionStays=*/false);
    return ship;
}

}  // namespace brinehold
