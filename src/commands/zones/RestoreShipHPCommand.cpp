/*
 * Raises the ship's hit points by the command's count, along one of two routes chosen by the flags
 * of the current level. Ashore the saved ship data tells whether there is damage, at sea the stats
 * of the live ship entity do. Both routes end in Repair, which changes the saved value and shows
 * the text. The command reports only when a route returns true.
 */
#include "commands/zones/RestoreShipHPCommand.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Format.h"

namespace brinehold {

void RestoreShipHPCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<LevelDetailsData> level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    if (run.commandData->count < 1 || !level) {
        return;
    }
    const bool isAshore = level->isIsland || level->isShip || level->isTavern;
    const bool isAtSea = level->isZone || level->isArena;
    // The && belongs to the last branch only. A level with both kinds of flag counts as ashore,
    // and one with neither repairs nothing.
    if (isAshore ? RepairAshore(run) : isAtSea && RepairAtSea(run.commandData->count)) {
        run.Report(false);
    }
}

bool RestoreShipHPCommand::RepairAshore(const CommandArguments& run) {
    const float maxHp = runtimeShipDataService->GetShipMaxBoostedHp();
    if (runtimeShipDataService->GetRuntimeShipData()->CurrentHp >= maxHp) {
        factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_ALREADY_FULL_HP, run.executePos);
        return false;
    }
    Repair(run.commandData->count, maxHp, run.executePos);
    if (run.trigger && run.commandData->destroyTrigger) {
        // Tracking reads the object id from the trigger, so it comes before the trigger is
        // destroyed.
        AnalyticTracker::TrackUse(run.TriggerObjectId(),
                                  runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, {});
        DestroyTrigger(run);
    }
    return true;
}

bool RestoreShipHPCommand::RepairAtSea(int amount) {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!ship || !ship->hasView()) {
        return false;
    }
    ZoneObjectStatsComponent& stats = ship->zoneObjectStats();
    if (stats.Hp >= stats.MaxHp) {
        return false;
    }
    // Repair adds to the saved hit points, and its result replaces the entity's value, so the two
    // agree afterwards.
    stats.Hp = Repair(amount, stats.MaxHp, ship->position());
    return true;
}

float RestoreShipHPCommand::Repair(int amount, float maxHp, Vector3 textPosition) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const bool isFull = amount == FullRepair;
    // With 90 of 100 hit points, an amount of 25 gives 115, which is clamped to 100. The text
    // still says +25 HP.
    ship->CurrentHp = isFull ? maxHp : std::clamp(ship->CurrentHp + static_cast<float>(amount), 0.0f, maxHp);
    factoryGUI->DisplayFloatingTextWorldPos(isFull ? Constants::TEXT_RESTORE_MAX_HP : Format("+{0} HP", amount),
                                            textPosition);
    return ship->CurrentHp;
}

}  // namespace brinehold
