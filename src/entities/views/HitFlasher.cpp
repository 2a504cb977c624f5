/*
 * StartFlash sets the full amount and starts a countdown, which Update turns into a linear fade;
 * OnEnable clears both, so that a view does not come back in mid-flash.
 */
#include "entities/views/HitFlasher.h"

#include "entities/views/ViewSceneComponent.h"
#include "platform/async/Time.h"
#include "platform/core/Maths.h"

namespace brinehold {

REGISTER_SCRIPT(HitFlasher);

void HitFlasher::StartFlash() {
    SetAmount(flashInitAmount);
    currentFlashTimeLength = flashTimeLenght;
}

void HitFlasher::OnLoaded() {
    const Handle<ViewSceneComponent> view = GetScript<ViewSceneComponent>();
    // A list from the template wins over the search, which also takes in inactive children.
    if (renderers.empty() && view && view->renderRoot) {
        const auto drawn = view->renderRoot->GetScriptsInChildren<Renderer>(/*includeInactive=*/true);
        renderers.assign(drawn.begin(), drawn.end());
    }
}

void HitFlasher::OnEnable() {
    SetAmount(0);
    currentFlashTimeLength = 0;
}

void HitFlasher::Update() {
    if (currentFlashTimeLength > 0) {
        currentFlashTimeLength -= Time::DeltaTime();
        // With the defaults, 0.25 seconds left gives 0.45. The last step may go below zero, and
        // the clamp then ends the flash at exactly 0.
        SetAmount(flashInitAmount * Maths::Clamp01(currentFlashTimeLength / flashTimeLenght));
    }
}

void HitFlasher::SetAmount(float amount) {
    for (const Handle<Renderer>& renderer : renderers) {
        renderer->paint.flash = amount;
    }
}

}  // namespace brinehold
