/*
 * Sets a ship's state and clears its target, timers and manoeuvre; moveToPosition, spawnPos and
 * the distances stay.
 */
#include "entities/components/AIComponents.h"

namespace brinehold {

void AIShipComponent::ChangeState(AIShipState newState) {
    currentState = newState;
    fightTarget = nullptr;
    thinkTime = 0;
    stateTime = 0;
    manoeuvreTime = 0;
    manoeuvreDurationTime = 0;
    manoeuvrePosition = {};
}

}  // namespace brinehold
