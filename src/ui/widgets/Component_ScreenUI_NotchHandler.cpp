/*
 * Adjusts a box's width once, at Start, by the notch offset.
 */
#include "ui/widgets/Component_ScreenUI_NotchHandler.h"

#include "app/base/utils/ScreenUtils.h"

namespace brinehold {

REGISTER_SCRIPT(Component_ScreenUI_NotchHandler);

void Component_ScreenUI_NotchHandler::Start() {
    if (!narrowed) {
        narrowed = GetScript<RectTransform>();
    }
    if (const int notch = Utils::CalculateNotchOffset(); notch != 0) {
        // A notch of 40 takes 80 off the width, 40 for each side, and leaves the height alone.
        narrowed->SetSizeDelta(narrowed->SizeDelta() - Vector2{2 * static_cast<float>(notch), 0});
    }
}

}  // namespace brinehold
