/*
 * Turns earned experience into pirate levels, announces each level gained, and describes levels
 * from the data table. Levels start at 0 and experience counts within the current level, so each
 * step up uses up that level's requirement. At the highest level the bar is held full.
 */
#include "commands/logic/pirate_level/PirateLevelLogic.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "online/pvp/PvpService.h"
#include "platform/core/Numbers.h"

namespace brinehold {

// If level 2 needs 100 and level 3 needs 150, adding 200 to 80 at level 2 gives 280: level 3 with
// 180 left, then level 4 with 30.
void PirateLevelLogic::AddPirateXp(int xp, const std::string& target) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const int topLevel = dataProviderSystem->GetMaxPirateLevel() - ZERO_INDEX_OFFSET;

    if (progression->pirateLevel < topLevel) {
        // Adds in 64 bits, so a large award is capped at the int range instead of overflowing.
        progression->pirateXp = Numbers::SaturateToInt(std::int64_t{progression->pirateXp} + xp);
        TaskEvents::Dispatch(TaskType::GainXp, xp);
        AnalyticTracker::SendXPEarnedEvent(xp, target);
    }
    // Listeners may award experience themselves, so every round reads the record afresh.
    while (progression->pirateLevel < topLevel && progression->pirateXp >= CurrentPirateLevelInfo().RequiredXp) {
        // Has to come before the level goes up, since the requirement is that of the recorded
        // level.
        progression->pirateXp -= CurrentPirateLevelInfo().RequiredXp;
        // The new level is recorded before it is announced, so listeners already see it.
        AnnounceLevel(++progression->pirateLevel);
    }
    if (progression->pirateLevel >= topLevel) {
        // Also brings a recorded level beyond the table back to the highest.
        progression->pirateLevel = topLevel;
        progression->pirateXp = CurrentPirateLevelInfo().RequiredXp;
    }
}

void PirateLevelLogic::AnnounceLevel(int pirateLevel) {
    EventDispatcherService<int>::Dispatch(Constants::EVENT_PIRATE_LEVEL_UP, pirateLevel);
    pvpService->FetchOpponents({});
    AnalyticTracker::SendLevelUpEvent();
    TaskEvents::Dispatch(TaskType::ReachPL, pirateLevel);
}

PirateLevelInfo PirateLevelLogic::CurrentPirateLevelInfo() {
    return GetPirateLevelInfo(runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel);
}

int PirateLevelLogic::CurrentPirateXp() {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateXp;
}

PirateLevelInfo PirateLevelLogic::GetPirateLevelInfo(int pirateLevel) {
    const int levelCount = dataProviderSystem->GetMaxPirateLevel();
    // Only the upper end is limited; a negative level would reach the lookup as it is.
    const int level = std::min(pirateLevel, levelCount - ZERO_INDEX_OFFSET);
    const Ref<PirateLevelData> data = dataProviderSystem->GetPirateLevelData(level);
    return {
        .Level = level,
        .MaxLevel = levelCount,
        .RequiredXp = data->levelUpXp,
        .HintIds = data->hints,
        .EnemyDamageScale = data->enemyDamageScale,
        .EnemyHPScale = data->enemyHPScale,
        .EnemyResistScale = data->enemyResistScale,
        .BaseGroupSpawnerTime = data->baseGroupSpawnerTime,
    };
}

}  // namespace brinehold
