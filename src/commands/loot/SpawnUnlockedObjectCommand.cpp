/*
 * Replaces a locked object with what its output names. The output is looked up as a crew member
 * first and as a grid object only if that finds nothing. A crew member is rewarded directly and
 * the trigger destroyed here, while a grid object goes through a nested spawn that destroys the
 * trigger itself. Either way the body reports the outcome.
 */
#include "commands/loot/SpawnUnlockedObjectCommand.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "entities/GameEntity.h"
#include "island/grid/GridService.h"

namespace brinehold {

void SpawnUnlockedObjectCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger) {
        ErrorReporting::RecordException(
            NullReferenceError("Trigger cannot be null when trying to unlock locked objects."));
        return;
    }
    if (const Ref<CrewMemberData> pirate = FindCrewReward(run.commandData->output)) {
        SpawnCrew(run, pirate);
        run.Report(true);
    } else {
        run.Report(SpawnGridObject(run));
    }
}

void SpawnUnlockedObjectCommand::SpawnCrew(const CommandArguments& run, const Ref<CrewMemberData>& crewObject) {
    rewardService->RewardCrew(crewObject, run.executePos, "hire", "chest");
    // The empty callback keeps the destruction from reporting, so the body's own Report(true)
    // stands for the hire.
    DestroyTrigger(run.With({}));
}

bool SpawnUnlockedObjectCommand::SpawnGridObject(const CommandArguments& run) {
    const CommandData& record = *run.commandData;
    if (!dataProviderSystem->GetGridObjectData(record.output)) {
        return false;
    }
    // The locked object's on-destroy command reports here too, but before the spawn does.
    bool completed = false;
    // The id is captured by value, while the trigger still exists. Each report overwrites the last
    // one: if the on-destroy command reports true and the spawn then reports false, the result is
    // false.
    const auto book = [&, triggerId = run.TriggerObjectId()](const CommandCallback& report) {
        completed = report.completed;
        SpawnGridObjectCallback(report.spawned, triggerId);
    };
    RunNested({.type = Constants::COMMAND_SPAWN_ON_GRID,
               .destroyTrigger = true,
               .output = record.output,
               .count = 1,
               .vfx = record.vfx,
               .audioId = record.audioId},
              run.With(book));
    // This holds the spawn's outcome only because the reports arrive before RunNested returns.
    return completed;
}

void SpawnUnlockedObjectCommand::SpawnGridObjectCallback(const Ref<GameEntity>& spawned, const std::string& triggerId) {
    if (spawned && spawned->hasGrid()) {
        BookEquipment(spawned, triggerId);
        gridService->TryAddNewRuntimeFigureheadData(spawned, gridService->LevelIdOf(spawned));
    }
}

}  // namespace brinehold
