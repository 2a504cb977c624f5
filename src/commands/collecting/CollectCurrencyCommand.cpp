/*
 * Works out how much currency the triggering object yields, has the subclass book it through Gain,
 * and then runs the destroy step.
 */
#include "commands/collecting/CollectCurrencyCommand.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "island/grid/GridService.h"

namespace brinehold {

void CollectCurrencyCommand::ExecuteHeadCommand(const CommandArguments& run) {
    if (run.trigger && run.trigger->hasGrid() && run.commandData->destroyTrigger) {
        gridService->DeAttach(run.trigger);
    }
}

void CollectCurrencyCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger || !run.trigger->hasObjectData()) {
        return;
    }
    int amount = run.commandData->count;
    // A positive count wins over the price. With a count of 0 and a price of 25 the gain is 25;
    // without object data it is 0, and only the destroy step runs.
    if (amount <= 0) {
        const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(run.trigger->objectId());
        amount = object ? PriceOf(*object) : 0;
    }
    if (amount > 0) {
        Gain(run, amount);
    }
    TryExecuteDestroyCommand(run);
}

}  // namespace brinehold
