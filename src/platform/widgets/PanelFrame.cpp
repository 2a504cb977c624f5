/*
 * Hides a covered panel through a canvas group that is added when first needed and afterwards only
 * switched between its two states.
 */
#include "platform/widgets/PanelFrame.h"

#include "platform/widgets/CanvasGroup.h"

namespace brinehold {

REGISTER_SCRIPT(PanelFrame);

void PanelFrame::SetCovered(bool value) {
    if (covered == value && (veil || !value)) {
        return;
    }
    covered = value;
    if (!veil) {
        veil = GetNode().AddScript<CanvasGroup>();
    }
    veil->alpha = covered ? 0.0f : 1.0f;
    veil->blocksRaycasts = !covered;
    veil->interactable = !covered;
}

}  // namespace brinehold
