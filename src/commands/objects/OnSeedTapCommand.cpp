/*
 * Announces the tap, plays its effect and then swaps the seed for its output through a nested
 * spawn.
 */
#include "commands/objects/OnSeedTapCommand.h"

#include "app/base/constants/CommandTypes.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/MessageBrokerService.h"
#include "commands/logic/IGameServices.h"
#include "data/records/commands/CommandData.h"
#include "entities/GameEntity.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

void OnSeedTapCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.trigger || !run.trigger->hasCommand()) {
        return;
    }
    services->MessageBrokerService().Publish(SeedTapEvent());
    // The id is read while the trigger still exists, since the spawn below destroys it.
    tutorialService->Notify("plant_" + run.TriggerObjectId());
    // Played here because this command's tail only chains and notifies.
    PlayEffectAndSound(run);
    RunNested({.type = Constants::COMMAND_SPAWN_ON_GRID,
               .destroyTrigger = true,
               .output = run.commandData->output,
               .count = run.commandData->count},
              run);
}

}  // namespace brinehold
