/*
 * Applies the configured width and height each time the script is enabled, through the box that
 * `Awake` looks up; zero counts as a size.
 */
#include "app/base/sprites/UISpriteResizer.h"

#include "app/base/utils/NodeExtensions.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

REGISTER_SCRIPT(UISpriteResizer);

void UISpriteResizer::Awake() {
    rectTransform = GetScript<RectTransform>();
}

void UISpriteResizer::OnEnable() {
    if (width >= 0) {
        ExtensionMethods::SetWidth(*rectTransform, width);
    }
    if (height >= 0) {
        ExtensionMethods::SetHeight(*rectTransform, height);
    }
}

}  // namespace brinehold
