/*
 * Finds or adds the widget's box on first use.
 */
#include "platform/widgets/Widget.h"

namespace brinehold {

RectTransform& Widget::GetRect() const {
    if (!rect) {
        rect = GetNode().GetOrAddScript<RectTransform>();
    }
    return *rect;
}

}  // namespace brinehold
