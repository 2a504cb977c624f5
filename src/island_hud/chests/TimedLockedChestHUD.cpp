/*
 * Switches the badge between its waiting and running looks according to the entity's timed
 * command, which it reads afresh on each update.
 */
#include "island_hud/chests/TimedLockedChestHUD.h"

#include "app/base/time/TimeService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(TimedLockedChestHUD);

void TimedLockedChestHUD::UpdateHUD() {
    // A missing entity or timer counts as not running, so exactly one container is active.
    const bool running = entity && entity->hasTimedCommand() && entity->timedCommand().enabled;
    timerStartedContainer->SetActive(running);
    timerStoppedContainer->SetActive(!running);
    if (running) {
        remainingTime->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime, false));
    }
}

}  // namespace brinehold
