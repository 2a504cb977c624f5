/*
 * Counts unscaled time and hides the node at the limit; OnDisable fills the counter, so even a
 * showing cut short counts.
 */
#include "entities/floating/AutoDisable.h"

#include "platform/async/Time.h"

namespace brinehold {

REGISTER_SCRIPT(AutoDisable);

void AutoDisable::OnEnable() {
    if (currentDuration > 0) {
        SetActive(false);
    }
}

void AutoDisable::Update() {
    currentDuration += Time::UnscaledDeltaTime();
    if (currentDuration >= duration) {
        SetActive(false);
    }
}

}  // namespace brinehold
