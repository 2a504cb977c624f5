/*
 * Builds the ship of another captain from a saved profile and places it in a zone. The profile
 * decides the hull, its figures and its equipment, while a separate zone object row decides
 * movement type, AI type, group and battle flags. Stats and equipment are attached first, because
 * the choice of AI behaviour reads the fitted weapons and armour. The view, physics parts, HUD,
 * position and figurehead follow.
 */
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/utils/Utils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OpponentComponent.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"

namespace brinehold {
namespace {

/// Names the look of another captain's ship after the player's of the same hull.
constexpr char RivalLookSuffix[] = "_rival";

// A profile may have no figurehead, and an empty id stands for that case.
std::string FigureheadIdOf(const RuntimeProfileData& profile) {
    return profile.shipFigurehead ? profile.shipFigurehead->Id : "";
}

}  // namespace

// Two sets of stats are in play: `shipStats` belongs to the hull and feeds the boosted figures,
// while `stats` belongs to `zoneObjectId` and sets the ship's role in the zone. Swapping them
// would change both strength and behaviour.
Ref<GameEntity> EntityFactory::CreateOpponentZoneObject(const std::string& zoneObjectId, const std::string& zoneLevelId,
                                                        const std::string& zoneLayerId,
                                                        const Ref<RuntimeProfileData>& opponentData,
                                                        Vector3 spawnPosition) {
    using FactorySteps::Require;
    // Recorded before the lookups, so that the opponent's id is already noted if one of them
    // fails.
    ErrorReporting::RecordKey("spawned_opponent_id", opponentData->id);
    // The hull and its figures come from the opponent's ship; how it takes part in the zone from `zoneObjectId`.
    const Ref<ZoneObjectData> ship = OpponentShipRecord(*opponentData);
    const auto shipStats = Require(dataProvider->GetZoneObjectStatsData(ship->objectId), "ship stats", ship->objectId);
    const auto record = Require(dataProvider->GetZoneObjectData(zoneObjectId), "zone object", zoneObjectId);
    const auto stats = Require(dataProvider->GetZoneObjectStatsData(record->statsId), "ship stats", record->statsId);

    const Ref<GameEntity> entity = CreateObject({zoneObjectId, Constants::OBJECT_TYPE_PVP_OPPONENT, ship->viewTemplate},
                                                Utils::GenerateUniqueId(*database), ship->level);
    entity->AddBelongsToZone({.ZoneLayerId = zoneLayerId});
    entity->SetIsPersistZoneObject(true);
    entity->SetIsMinimapNavigator(IsMinimapNavigator(ship->typeId));
    FactorySteps::SetBattleFlags(*entity, *stats);
    entity->SetIsEnemy(true);
    entity->AddZoneObject({.IsVisibleOnMap = true});
    // Must come before AddAIOpponentComponent, which makes the ship flee when it finds no
    // equipment on the entity.
    AddOpponentStats(entity, opponentData, shipStats, *stats);
    const Ref<LevelDetailsData> level = CurrentLevel();
    // With no current level the opponent is treated as being outside PvP, and so gets the fleeing
    // behaviour.
    AddAIOpponentComponent(entity, spawnPosition, level && level->isPvp);

    // Her hull is the one that the player's ship of that size has, under sails of another captain where it has such
    // a look, so that the two are never taken for each other.
    const std::string rivalLook = ship->viewTemplate + RivalLookSuffix;
    // A hull with the template "sloop" is looked up as "sloop_rival". If that name has no asset
    // path, the plain "sloop" view is used.
    CreateEntityView(entity,
                     TemplatePath(dataProvider->GetAssetPath(rivalLook).empty() ? ship->viewTemplate : rivalLook));
    FactorySteps::AddRigidbody(*entity);
    FactorySteps::AddColliders(*entity);
    // Reads the view component, so CreateEntityView has to run first. Smoke is added only when the
    // view has a scene component.
    if (entity->view().viewSceneComponent) {
        FactorySteps::AddSmoke(*entity);
    }
    AddObjectHUD(*entity, *record);
    FactorySteps::Announce(Constants::EVENT_ZONE_ENTITY_CREATION, entity);
    entity->SetPosition(ClampZoneObjectPosition(zoneLevelId, spawnPosition));
    const std::string figureheadId = FigureheadIdOf(*opponentData);
    // The profile's figurehead id is passed on only if a row exists for it. An id unknown to the
    // data is replaced by an empty one.
    return CreateShipFigurehead(entity, dataProvider->GetFigureheadData(figureheadId) ? figureheadId : "");
}

// Goes from the profile's ship level to the zone object of its hull. If that level has no row, or
// its row names no zone object, the current player's own ship level is used, so an opponent with
// an unknown ship gets the player's hull.
Ref<ZoneObjectData> EntityFactory::OpponentShipRecord(const RuntimeProfileData& profile) {
    Ref<LevelDetailsData> deck = dataProvider->GetLevelDetailsData(profile.shipLevelId);
    if (!deck || deck->zoneObjectId.empty()) {
        const std::string ownDeckId = runtimePlayerDataService->GetRuntimePlayerData()->currentShipLevelId;
        LogWrapper::DebugLog("<color=red>Using the current player's ship level {0} instead of the opponent's</color>",
                             ownDeckId);
        // There is no second fallback: both the player's own level and the zone object it names go
        // through Require.
        deck = FactorySteps::Require(dataProvider->GetLevelDetailsData(ownDeckId), "ship level", ownDeckId);
    }
    return FactorySteps::Require(dataProvider->GetZoneObjectData(deck->zoneObjectId), "zone object",
                                 deck->zoneObjectId);
}

void EntityFactory::AddOpponentStats(const Ref<GameEntity>& entity, const Ref<RuntimeProfileData>& profile,
                                     const Ref<ZoneObjectStatsData>& shipStats, const ZoneObjectStatsData& ownStats) {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    entity->AddOpponent({});
    // The component is edited in place, and UpdateStats has to run before the getters below, which
    // supply the boosted figures for the zone stats.
    OpponentComponent& opponent = entity->opponent();
    opponent.runtimeProfileData = profile;
    opponent.UpdateStats(shipStats, dataProvider->GetCompletedOrderOffGridObjectDataForId(profile->shipSailsId),
                         dataProvider->GetCompletedOrderOffGridObjectDataForId(profile->shipBowspritId),
                         dataProvider->GetFigureheadData(FigureheadIdOf(*profile)),
                         config->pvpOpponentHpDifficultyMultiplier);

    // Hp and MaxHp come from the same getter, so the opponent starts at full health. The HP
    // multiplier was already handed to UpdateStats and is not applied again here.
    entity->AddZoneObjectStats({.DisplayName = profile->playerName,
                                .MovementType = ownStats.movementType,
                                .AiTypeId = ownStats.aiTypeId,
                                .Acceleration = opponent.GetShipMaxBoostedAcceleration(),
                                .TurnAcceleration = opponent.GetShipMaxBoostedTurnAcceleration(),
                                .MaxSpeed = opponent.GetShipMaxBoostedSpeed(),
                                .MaxTurnSpeed = opponent.GetShipMaxBoostedTurnSpeed(),
                                .Hp = opponent.GetShipMaxBoostedHp(),
                                .MaxHp = opponent.GetShipMaxBoostedHp(),
                                .GroupId = ownStats.groupId,
                                .showHealthIndicator = ownStats.showHealthIndicator});
    // Weapon and armour difficulty take effect through the equipment, unlike HP difficulty, which
    // goes through the opponent component.
    AttachEquipments(entity, opponent.GetShipEquipmentList(), config->pvpOpponentWeaponsDifficultyMultiplier,
                     config->pvpOpponentArmorsDifficultyMultiplier, /*IsWeaponReady=*/true);
}

}  // namespace brinehold
