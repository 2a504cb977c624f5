/*
 * Passes the triggering object to the inventory helper and then runs the destroy step, with a
 * virtual method choosing how the amount is determined.
 */
#include "commands/collecting/CollectInventoryResourceCommand.h"

#include "commands/utilities/ItemTypeViewHelper.h"
#include "entities/GameEntity.h"

namespace brinehold {

void CollectInventoryResourceCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (run.trigger && run.trigger->hasObjectData()) {
        // This comes before the destroy step because it needs the trigger's object id.
        itemTypeViewHelper->TryAddItemToInventory(run.trigger->objectId(), run.executePos, /*delay=*/0,
                                                  UsesContainerStorageAsAmount());
        TryExecuteDestroyCommand(run);
    }
}

}  // namespace brinehold
