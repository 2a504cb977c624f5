#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace brinehold {

class RectTransform;

/// Geometry for placing things on the screen.
class RectUtils {
public:
    static Rect GetWorldSpaceRect(RectTransform& rectTransform);
    /// Where a ray from the rectangle's centre leaves it, relative to that centre. The angle runs clockwise from the
    /// right, from 0 up to 360.
    static Vector2 RadialRectIntersection(float degrees, Rect rect);
};

}  // namespace brinehold
