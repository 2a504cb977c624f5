/*
 * Scales the turn by the frame's duration, so the speed does not depend on the frame rate.
 */
#include "commands/utilities/scripts/ObjectRotator.h"

#include "platform/async/Time.h"

namespace brinehold {

REGISTER_SCRIPT(ObjectRotator);

void ObjectRotator::Awake() {
    if (!RotateTr) {
        RotateTr = &GetNode();
    }
}

void ObjectRotator::LateUpdate() {
    RotateTr->Rotate(*rotationSpeed * Time::DeltaTime());
}

}  // namespace brinehold
