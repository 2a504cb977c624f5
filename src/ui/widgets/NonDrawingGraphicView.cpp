/*
 * Sets the touch-blocking flag on its node's RectTransform, after the base class has loaded.
 */
#include "ui/widgets/NonDrawingGraphicView.h"

#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(NonDrawingGraphicView);

void NonDrawingGraphicView::OnLoaded() {
    Graphic::OnLoaded();
    GetScript<RectTransform>()->blocksTouches = true;
}

}  // namespace brinehold
