/*
 * Shows a generator's countdown, whose text SpeedUpTypeHelper writes, while the container node is
 * active. SetActive decides on visibility and refreshes the text at once, which has an effect
 * after Setup has bound an entity.
 */
#include "island_hud/converters/IslandResourceGeneratorTimerHUD.h"

#include <cmath>

#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(IslandResourceGeneratorTimerHUD);

void IslandResourceGeneratorTimerHUD::Setup(const Ref<GameEntity>& value) {
    gameEntity = value;
}

void IslandResourceGeneratorTimerHUD::SetActive(bool active) {
    container->SetActive(active);
    if (active && gameEntity && gameEntity->hasTimedCommand()) {
        const TimedCommandComponent& timer = gameEntity->timedCommand();
        // A timer of 60 with 59.7 left differs by 0.3 and stays hidden; with 59.4 left it shows.
        if (std::abs(timer.maxTime - timer.remainingTime) <= NOT_STARTED_MARGIN) {
            container->SetActive(false);
        }
    }
    UpdateHUD();
}

void IslandResourceGeneratorTimerHUD::UpdateHUD() {
    if (!gameEntity || !container->ActiveSelf()) {
        return;
    }
    speedUpTypeHelper->UpdateHUD(gameEntity, timerTextMesh, {});
}

}  // namespace brinehold
