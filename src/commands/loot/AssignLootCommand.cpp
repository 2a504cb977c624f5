/*
 * Rolls a loot table once and stores the result on the trigger in a loot holder, from which it can
 * be handed out later. The body checks its preconditions first and reports a failed one instead of
 * storing anything; the tail then tries the destroy command ahead of the base class's tail.
 */
#include "commands/loot/AssignLootCommand.h"

#include <string>

#include "analytics/errors/ErrorReporting.h"
#include "commands/dispatch/BaseCommand.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "entities/GameEntity.h"
#include "entities/components/LootHolderComponent.h"
#include "platform/core/Format.h"

namespace brinehold {

void AssignLootCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity>& trigger = run.trigger;
    // The null test has to come first, since the later ones read the trigger. A trigger that
    // already holds loot is refused, so a second run can't replace what is still inside.
    if (!trigger || run.commandData->output.empty() || !trigger->hasView() || !trigger->hasGrid() ||
        trigger->hasLootHolder()) {
        ReportMisuse(run);
        return;
    }
    // An id without a table leaves the trigger as it was, and nothing is reported.
    if (const Ref<LootData> table = dataProviderSystem->GetLootData(run.commandData->output)) {
        trigger->AddLootHolder(
            {.triggerLootId = table->lootId, .remainingLoot = rewardService->BuildLootFromData(table)});
    }
}

void AssignLootCommand::ExecuteTailCommand(const CommandArguments& run) {
    TryExecuteDestroyCommand(run);
    BaseCommand::ExecuteTailCommand(run);
}

void AssignLootCommand::ReportMisuse(const CommandArguments& run) {
    const std::string& output = run.commandData->output;
    ErrorReporting::Keys keys = {
        {"!string.IsNullOrEmpty(commandData.output)", ToText(!output.empty()) + " - " + output}};
    // A missing trigger is one of the reasons for coming here, so its state is read only after
    // this test.
    if (run.trigger) {
        keys["trigger.hasView"] = ToText(run.trigger->hasView());
        keys["trigger.hasGrid"] = ToText(run.trigger->hasGrid());
        keys["!trigger.hasLootHolder"] = ToText(!run.trigger->hasLootHolder());
    } else {
        keys["trigger == null"] = "true";
    }
    ErrorReporting::RecordException("[BH-3422]", "Unable to assign loot", keys);
}

}  // namespace brinehold
