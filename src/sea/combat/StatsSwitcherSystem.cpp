/*
 * Replaces the stats of an object with those of the next set in its chain when its health or its
 * time says so. Execute keeps the clock in the StatsSwitcher component and decides which successor
 * is due; SwitchStats looks the set up, works out the new values with LevelMultipliers, and writes
 * them to the entity together with equipment, behaviour and, through SwitchFlags, battle flags.
 * Each switch either replaces the StatsSwitcher component, which sets up the next step, or removes
 * it, which takes the entity out of later passes.
 */
#include "sea/combat/StatsSwitcherSystem.h"

#include <algorithm>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/utils/ExtensionMethods.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"

namespace brinehold {
namespace {

constexpr Matcher Switching = GameMatcher::AllOf(GameMatcher::StatsSwitcher, GameMatcher::ZoneObjectStats);

}  // namespace

void StatsSwitcherSystem::Execute() {
    if (GameTimeSystem::TimeStopped()) {
        return;
    }
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Switching)) {
        // Tested again, because a switch made earlier in this pass sends events and may have
        // changed other entities.
        if (!entity->hasStatsSwitcher() || !entity->hasZoneObjectStats()) {
            continue;
        }
        StatsSwitcherComponent& switcher = entity->statsSwitcher();
        const ZoneObjectStatsComponent& stats = entity->zoneObjectStats();
        switcher.CurrentStatDuration += GameTimeSystem::deltaTime();
        // Health comes before time when both are due, and at most one switch is made per entity
        // and frame. With 200 MaxHp and a threshold of 0.5 the switch comes at 100 hit points or
        // fewer. The component may be replaced or removed by the call, so nothing may use it
        // afterwards.
        if (!switcher.NextStatHealthThresholdId.empty() && stats.Hp <= stats.MaxHp * switcher.StatHealthThreshold) {
            SwitchStats(entity, switcher.NextStatHealthThresholdId);
        } else if (!switcher.NextStatDurationId.empty() && switcher.StatDuration <= switcher.CurrentStatDuration) {
            SwitchStats(entity, switcher.NextStatDurationId);
        }
    }
}

// The id may be a string held by the very component that is replaced or removed here, so it has to
// be read before that happens, as the lookup and the report do.
void StatsSwitcherSystem::SwitchStats(const Ref<GameEntity>& entity, const std::string& nextStatId) {
    const Ref<ZoneObjectStatsData> next = dataProvider->GetZoneObjectStatsData(nextStatId);
    if (!next) {
        // A chain that names a set which is not there ends here, rather than trying again every frame.
        ReportMissingRow("stat set", nextStatId);
        entity->RemoveStatsSwitcher();
        return;
    }
    // Works on a copy that is put back whole, so fields that are not set below keep their old
    // values.
    ZoneObjectStatsComponent values = entity->zoneObjectStats();
    // The player's ship takes its hit points, speeds and turning from its own boosted figures and
    // keeps its equipment; from the set come only movement, behaviour, groups, the health
    // indicator and the flags.
    if (entity->isPlayer()) {
        values.Hp = runtimeShipDataService->GetRuntimeShipData()->CurrentHp;
        values.MaxHp = runtimeShipDataService->GetShipMaxBoostedHp();
        values.MaxSpeed = runtimeShipDataService->GetShipMaxBoostedSpeed();
        values.Acceleration = runtimeShipDataService->GetShipMaxBoostedAcceleration();
        values.MaxTurnSpeed = runtimeShipDataService->GetShipMaxBoostedTurnSpeed();
        values.TurnAcceleration = runtimeShipDataService->GetShipMaxBoostedTurnAcceleration();
    } else {
        const Multipliers multipliers = LevelMultipliers(entity);
        const std::string islandId = runtimePlayerDataService->GetRuntimePlayerData()->currentIslandLevelId;
        // A group that names a fort takes its hit points from the arena row of the current island,
        // without the multiplier. If there is no such row, the set's own hit points are scaled as
        // for other objects.
        const Ref<FortArenaData> arena = ExtensionMethods::Contains(next->groupId, Constants::OBJECT_ID_FORT)
                                             ? dataProvider->GetFortArenaData(islandId)
                                             : nullptr;
        const float maxHp = arena ? static_cast<float>(arena->fortHp) : next->hp * multipliers.hp;
        entityFactory->AttachEquipments(entity, next->equipmentList, multipliers.weapons, multipliers.armors, false);
        // The cap is raised to at least 0 first, since std::clamp needs its upper bound not to lie
        // below the lower one. A speed of 12 with a cap of 8 gives 8.
        values.MaxSpeed = std::clamp(next->maxSpeed, 0.0f, std::max(0.0f, next->maxSpeedCap));
        values.Acceleration = next->acceleration;
        values.MaxTurnSpeed = next->turnSpeed;
        values.TurnAcceleration = next->turnAcceleration;
        // Keeps the share of health: 150 of 200 with a new maximum of 400 becomes 300. It has to
        // stand before the next line, which overwrites the old maximum. An object that had no
        // maximum starts full.
        values.Hp = values.MaxHp > 0 ? values.Hp / values.MaxHp * maxHp : maxHp;
        values.MaxHp = maxHp;
    }
    values.MovementType = next->movementType;
    values.AiTypeId = next->aiTypeId;
    values.GroupId = next->groupId;
    values.showHealthIndicator = next->showHealthIndicator;
    // The new values are stored before the behaviour is replaced and the flag events go out, so
    // code reached from there finds the new set on the entity.
    entity->ReplaceZoneObjectStats(std::move(values));

    const bool hasNext = !next->nextStatDurationId.empty() || !next->nextStatHealthThresholdId.empty();
    // The behaviour is always that of the set just applied: the old set's timed successor may be another set.
    entityFactory->ReplaceAIComponent(entity, next);
    SwitchFlags(entity, *next);
    if (!hasNext) {
        entity->RemoveStatsSwitcher();
        return;
    }
    // Replaced as a whole and not altered field by field: the elapsed time is not named here, so
    // it goes back to its default and the new set's duration is counted afresh.
    entity->ReplaceStatsSwitcher({.StatDuration = next->statDuration.GetRange(),
                                  .NextStatDurationId = next->nextStatDurationId,
                                  .StatHealthThreshold = next->statHealthThreshold.GetRange(),
                                  .NextStatHealthThresholdId = next->nextStatHealthThresholdId});
}

// The factors start at 1 and are multiplied together: a battle's 1.5 for hit points and a pirate
// level scale of 2 make 3. Without a level row they all stay at 1.
StatsSwitcherSystem::Multipliers StatsSwitcherSystem::LevelMultipliers(const Ref<GameEntity>& entity) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(player->currentLevelId);
    Multipliers multipliers;
    if (!level) {
        return multipliers;
    }
    const auto multiplyBy = [&](const auto& battle) {
        // A battle without a row leaves the factors as they are.
        if (battle) {
            multipliers.weapons *= battle->weaponsDifficultyMultiplier;
            multipliers.armors *= battle->armorsDifficultyMultiplier;
            multipliers.hp *= battle->hpDifficultyMultiplier;
        }
    };
    if (level->isSkirmish) {
        multiplyBy(dataProvider->GetSkirmish(player->currentSkirmishLevelId));
    } else if (level->isArena) {
        multiplyBy(dataProvider->GetFortArenaData(player->currentIslandLevelId));
    } else if (level->isFleetInvasion) {
        // A fleet invasion stacks two rows, that of the skirmish and that of the invasion for the
        // fleet's level; the second is left out when there is no fleet or no invasion.
        multiplyBy(dataProvider->GetSkirmish(player->currentSkirmishLevelId));
        const Ref<FleetData> fleet = fleetService->currentFleetData;
        if (fleet && fleet->invasionData) {
            multiplyBy(dataProvider->GetFleetInvasionData(fleet->invasionData->fleetLevel));
        }
    }
    const Ref<ZoneObjectData> object = dataProvider->GetZoneObjectData(entity->objectId());
    // Scaling by pirate level is for objects that ask for it, and not in arenas or fleet
    // invasions. In a skirmish it comes on top of the skirmish's own factors.
    if (object && object->appliesDifficultyScaling && !level->isArena && !level->isFleetInvasion) {
        const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
        const PirateLevelInfo info = gameDataProvider->PirateLevelDataProvider().GetPirateLevelInfo(pirateLevel);
        multipliers.weapons *= info.EnemyDamageScale;
        multipliers.hp *= info.EnemyHPScale;
        multipliers.armors *= info.EnemyResistScale;
    }
    return multipliers;
}

// The old flags are read first and all three new ones are set before the first event goes out, so
// a listener to one change already sees the other two. An event is sent only for a flag that
// really changed.
void StatsSwitcherSystem::SwitchFlags(const Ref<GameEntity>& entity, const ZoneObjectStatsData& stats) {
    const bool wasDamageable = entity->isDamageable();
    const bool wasTargetable = entity->isTargetable();
    const bool wasActive = entity->isActiveCollider();
    entity->SetIsDamageable(stats.isDamageable);
    entity->SetIsTargetable(stats.isTargetable);
    entity->SetIsActiveCollider(stats.activeCollider);
    if (wasDamageable != stats.isDamageable) {
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_STATE_CHANGED, entity);
    }
    if (wasTargetable != stats.isTargetable) {
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_TARGETABLE_STATE_CHANGED, entity);
    }
    if (wasActive == stats.activeCollider) {
        return;
    }
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_ACTIVE_COLLIDER_STATE_CHANGED, entity);
    if (entity->hasColliders()) {
        entity->colliders().SetActive(stats.activeCollider);
    }
    // Reached only when the collider goes from off to on, thanks to the return above. Passing
    // between two sets that both have it on does not enlarge the capsule again.
    if (stats.activeCollider) {
        GameUtils::IncreaseCapsuleColliderSize(entity, 0.5f);
    }
}

}  // namespace brinehold
