/*
 * Tracks the unlocking of a chest, spawns the object that takes its place through a nested
 * command, and hands over the old chest's loot in that command's callback. The loot travels as a
 * copy, so it does not depend on the trigger once the spawn has begun.
 */
#include "commands/loot/SpawnOnGridUnlockedLootCommand.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/CommandTypes.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/Loot.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"

namespace brinehold {

void SpawnOnGridUnlockedLootCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger || !run.trigger->hasLootHolder()) {
        return;
    }
    const CommandData& record = *run.commandData;
    // Copied before the nested command runs, because that command can destroy the trigger and the
    // component with it.
    const LootHolderComponent loot = run.trigger->lootHolder();
    TrackChestUnlock(record.output, loot.remainingLoot);
    RunNested({.type = Constants::COMMAND_SPAWN_ON_GRID,
               .destroyTrigger = record.destroyTrigger,
               .output = record.output,
               .count = record.count,
               .animate = record.animate,
               .triggerSpawnCommand = record.triggerSpawnCommand,
               .triggerLevelLoadCommand = record.triggerLevelLoadCommand},
              run.With([&](const CommandCallback& report) { SetLootData(report, loot); }));
}

void SpawnOnGridUnlockedLootCommand::TrackChestUnlock(const std::string& objectId, const std::vector<Loot>& rewards) {
    AnalyticTracker::TrackChest("unlock", CurrentLevelId(), objectId, rewards);
}

void SpawnOnGridUnlockedLootCommand::SetLootData(const CommandCallback& report, const LootHolderComponent& loot) {
    // Only a completed report that brings an enabled entity has something to put the loot on.
    if (report.completed && report.spawned && report.spawned->isEnabled()) {
        report.spawned->ReplaceLootHolder(loot);
    }
}

}  // namespace brinehold
