/*
 * Lets a template or an animation set a group's fade and touch settings, which are only held here
 * and not applied by the class itself.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

REGISTER_ELEMENT("group", RectTransform, CanvasGroup);
REGISTER_SCRIPT(CanvasGroup);

void CanvasGroup::DescribeProperties(AnimatedProperties& properties) {
    properties.Add("alpha", alpha);
}

void CanvasGroup::Configure(const TemplateReader& reader) {
    reader.Read("alpha", alpha);
    reader.Read("interactable", interactable);
    reader.Read("touchable", blocksRaycasts);
}

}  // namespace brinehold
