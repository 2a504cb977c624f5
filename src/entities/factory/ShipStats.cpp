/*
 * Applies a stats row to an entity and works out the difficulty that scales it. The player's
 * figures come from the saved ship, while a computer ship takes the row's own figures and
 * multiplies its HP, weapons and armour. Those multipliers combine the current battle's rows with
 * the pirate level, except in battles whose difficulty is fixed. Equipment, side, AI, battle flags
 * and the stats switcher are then set from the same row, in an order that later steps depend on.
 */
#include <algorithm>

#include "app/base/constants/WorldIds.h"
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
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/CombatComponents.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"

namespace brinehold {
namespace {

// Persistent areas of effect belong to no side. Other entities are enemies unless their group id
// contains the player's group, and the player is never marked as an ally.
void TakeSide(GameEntity& entity, const ZoneObjectStatsData& stats) {
    const bool isFriend = ExtensionMethods::Contains(stats.groupId, Constants::ZONE_OBJECT_STAT_GROUP_ID_PLAYER);
    const bool isHazard = entity.isPersistentAreaOfEffect();
    entity.SetIsAlly(isFriend && !entity.isPlayer() && !isHazard);
    entity.SetIsEnemy(!isFriend && !isHazard);
}

void SetStatsSwitcher(GameEntity& entity, const ZoneObjectStatsData& stats) {
    // One next id, by duration or by health, is enough for a switcher. The other may stay empty.
    if (stats.nextStatDurationId.empty() && stats.nextStatHealthThresholdId.empty()) {
        return;
    }
    entity.ReplaceStatsSwitcher({.StatDuration = stats.statDuration.GetRange(),
                                 .NextStatDurationId = stats.nextStatDurationId,
                                 .StatHealthThreshold = stats.statHealthThreshold.GetRange(),
                                 .NextStatHealthThresholdId = stats.nextStatHealthThresholdId});
}

}  // namespace

// Can be run again on an entity that already has stats, since the stats, equipment and AI
// components are replaced and not added.
void EntityFactory::SetZoneObjectStatData(const Ref<GameEntity>& entity, const Ref<ZoneObjectStatsData>& stats,
                                          bool appliesDifficultyScaling) {
    // Set first because the choice of figures, the weapon timing in AttachEquipments and the test
    // in TakeSide all read this flag.
    entity->SetIsPlayer(stats->movementType == Constants::ZONE_OBJECT_PLAYER_MOVEMENT);
    ZoneObjectStatsComponent values;
    if (entity->isPlayer()) {
        values = PlayerShipStats();
    } else {
        const Difficulty difficulty = CurrentDifficulty(appliesDifficultyScaling);
        values = ComputerShipStats(*stats, difficulty.hp);
        // An empty list means the row says nothing about equipment, so whatever the entity already
        // has stays fitted.
        if (!stats->equipmentList.empty()) {
            AttachEquipments(entity, stats->equipmentList, difficulty.weapons, difficulty.armors,
                             /*IsWeaponReady=*/true);
        }
    }
    // These fields are filled in for both kinds of ship, as neither PlayerShipStats nor
    // ComputerShipStats sets them.
    values.DisplayName = GameUtils::GenerateShipName(dataProvider->GetNamingConfig());
    values.MovementType = stats->movementType;
    values.AiTypeId = stats->aiTypeId;
    values.GroupId = stats->groupId;
    values.showHealthIndicator = stats->showHealthIndicator;
    entity->ReplaceZoneObjectStats(std::move(values));

    TakeSide(*entity, *stats);
    // Must follow AttachEquipments, because the area behaviour takes its firing ranges from the
    // fitted weapons.
    ReplaceAIComponent(entity, stats);
    FactorySteps::SetBattleFlags(*entity, *stats);
    SetStatsSwitcher(*entity, *stats);
}

// Hp is the saved current value and MaxHp the boosted maximum, so a damaged ship enters with its
// damage.
ZoneObjectStatsComponent EntityFactory::PlayerShipStats() {
    return {.Acceleration = runtimeShipDataService->GetShipMaxBoostedAcceleration(),
            .TurnAcceleration = runtimeShipDataService->GetShipMaxBoostedTurnAcceleration(),
            .MaxSpeed = runtimeShipDataService->GetShipMaxBoostedSpeed(),
            .MaxTurnSpeed = runtimeShipDataService->GetShipMaxBoostedTurnSpeed(),
            .Hp = runtimeShipDataService->GetRuntimeShipData()->CurrentHp,
            .MaxHp = runtimeShipDataService->GetShipMaxBoostedHp()};
}

ZoneObjectStatsComponent EntityFactory::ComputerShipStats(const ZoneObjectStatsData& stats, float hpMultiplier) {
    float hp = stats.hp * hpMultiplier;
    if (ExtensionMethods::Contains(stats.groupId, Constants::OBJECT_ID_FORT)) {
        const std::string islandId = runtimePlayerDataService->GetRuntimePlayerData()->currentIslandLevelId;
        if (const Ref<FortArenaData> arena = dataProvider->GetFortArenaData(islandId)) {
            // Replaces the scaled HP outright. A fort with 500 HP and a multiplier of 1.2 would
            // have 600, but an arena row with fortHp 2000 makes it 2000.
            hp = static_cast<float>(arena->fortHp);
        }
    }
    return {.Acceleration = stats.acceleration,
            .TurnAcceleration = stats.turnAcceleration,
            .MaxSpeed = stats.maxSpeed < 0 ? 0 : std::min(stats.maxSpeed, stats.maxSpeedCap),
            .MaxTurnSpeed = stats.turnSpeed,
            .Hp = hp,
            .MaxHp = hp};
}

EntityFactory::Difficulty EntityFactory::CurrentDifficulty(bool appliesDifficultyScaling) {
    const Ref<LevelDetailsData> level = CurrentLevel();
    Difficulty difficulty = level ? LevelDifficulty(*level) : Difficulty{};
    // Arenas and fleet invasions keep the difficulty of their own rows whatever the pirate level.
    // Skirmishes are not in this test, so they are scaled by both: a battle multiplier of 1.5 and
    // a level scale of 1.2 give 1.8.
    const bool hasFixedDifficulty = level && (level->isArena || level->isFleetInvasion);
    if (appliesDifficultyScaling && !hasFixedDifficulty) {
        const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
        const PirateLevelInfo info = gameDataProvider->PirateLevelDataProvider().GetPirateLevelInfo(pirateLevel);
        difficulty.weapons *= info.EnemyDamageScale;
        difficulty.armors *= info.EnemyResistScale;
        difficulty.hp *= info.EnemyHPScale;
    }
    return difficulty;
}

// Only one branch applies, with skirmish tested first. A level that is none of the three keeps the
// default multipliers.
EntityFactory::Difficulty EntityFactory::LevelDifficulty(const LevelDetailsData& level) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    Difficulty difficulty;
    const auto multiplyBy = [&](const auto& battle) {
        // A missing row is reported and leaves the multipliers as they were, so the battle can
        // still go on.
        if (!battle) {
            ReportMissingRow("difficulty for the battle in", level.id);
            return;
        }
        difficulty.weapons *= battle->weaponsDifficultyMultiplier;
        difficulty.armors *= battle->armorsDifficultyMultiplier;
        difficulty.hp *= battle->hpDifficultyMultiplier;
    };

    if (level.isSkirmish) {
        multiplyBy(dataProvider->GetSkirmish(player->currentSkirmishLevelId));
    } else if (level.isArena) {
        multiplyBy(dataProvider->GetFortArenaData(player->currentIslandLevelId));
    } else if (level.isFleetInvasion) {
        // An invasion multiplies two rows together: 2 for the fleet level and 1.5 for the skirmish
        // give 3. The current fleet and its invasion data must be loaded by now, as neither is
        // checked for null.
        multiplyBy(dataProvider->GetFleetInvasionData(fleetService->currentFleetData->invasionData->fleetLevel));
        multiplyBy(dataProvider->GetSkirmish(player->currentSkirmishLevelId));
    }
    return difficulty;
}

}  // namespace brinehold
