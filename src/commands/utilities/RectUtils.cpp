/*
 * Works out a widget's rectangle in world space, and the point where a ray from a rectangle's
 * centre crosses its border.
 */
#include "commands/utilities/RectUtils.h"

#include <cmath>
#include <numbers>

#include "platform/widgets/RectTransform.h"

namespace brinehold {

Rect RectUtils::GetWorldSpaceRect(RectTransform& rectTransform) {
    const Vector3 bottomLeft = rectTransform.WorldCorners().front();
    const Vector2 size = rectTransform.Size();
    const Vector3 scale = rectTransform.GetNode().LossyScale();
    // The size is multiplied by the scale of the whole hierarchy; rotation is not taken into
    // account.
    return {bottomLeft.x, bottomLeft.y, size.x * scale.x, size.y * scale.y};
}

Vector2 RectUtils::RadialRectIntersection(float degrees, Rect rect) {
    const float halfWidth = rect.width / 2;
    const float halfHeight = rect.height / 2;
    const float slope = std::tan(degrees * std::numbers::pi_v<float> / 180);

    const float dropAtSide = halfWidth * slope;
    // The ray leaves through the left or right side if it is still within the height there. In a 4
    // by 2 rectangle, 0 degrees gives (2, 0), while 45 degrees would drop by 2, more than 1, and
    // so gives (1, -1) below. A slope of 0 ends here and never reaches the division.
    if (halfHeight >= std::abs(dropAtSide)) {
        return degrees < 90 || degrees > 270 ? Vector2{halfWidth, -dropAtSide} : Vector2{-halfWidth, dropAtSide};
    }
    const float reachAtEdge = halfHeight / slope;
    return degrees < 180 ? Vector2{reachAtEdge, -halfHeight} : Vector2{-reachAtEdge, halfHeight};
}

}  // namespace brinehold
