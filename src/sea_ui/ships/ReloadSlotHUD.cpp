/*
 * Turns the time left on a gun into the gauge's fill, and swaps that fill for the ready mark once
 * no time is left.
 */
#include "sea_ui/ships/ReloadSlotHUD.h"

#include <limits>

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(ReloadSlotHUD);

void ReloadSlotHUD::UpdateReloadSlot(float currentReloadTime, float maxReloadTime) {
    // With 1 second left of 4 the fill is 0.75; a maximum of zero gives 1 instead of dividing by
    // it.
    const float fill = maxReloadTime > 0 ? 1 - currentReloadTime / maxReloadTime : 1;
    reloadFill->SetFillAmount(fill);
    const bool ready = currentReloadTime < std::numeric_limits<float>::min();
    reloadFill->SetActive(!ready);
    reloadFinished->SetActive(ready);
}

}  // namespace brinehold
