/*
 * Converts between anchored rectangles, reference units and pixels, works out scroll positions,
 * tests whether a world point is in view and draws debug ellipses. GetScreenPos builds on the
 * notch offset and the scale factor, and the three scroll functions share one calculation that
 * forces a layout first. Screen size and safe area are read afresh on each call, so results follow
 * a change of screen.
 */
#include "app/base/utils/ScreenUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Maths.h"
#include "platform/core/Numbers.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/DebugLines.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/ScrollList.h"

namespace brinehold {

float Utils::GetUIScaleFactor() {
    constexpr float ReferenceAspect = Canvas::ReferenceSize.x / Canvas::ReferenceSize.y;
    // A 2400 x 1080 screen has an aspect of 2.22, which gives 1.78 / 2.22 = 0.8.
    return ReferenceAspect / Screen::Aspect();
}

int Utils::CalculateNotchOffset() {
    const Rect safeArea = Screen::SafeArea();
    // With a safe area from 100 to 2360 on a screen 2400 wide, the insets are 100 and 40, so the
    // result is 100 whichever side has the notch.
    return Numbers::TruncateToInt(std::max(safeArea.x, Screen::Size().x - safeArea.XMax()));
}

Vector2 Utils::GetScreenPos(const Services::Rect& rect, UIAnchor anchor) {
    constexpr Vector2 Size = Canvas::ReferenceSize;
    // Only the left anchors make room for the notch.
    const float left = GetUIScaleFactor() * static_cast<float>(CalculateNotchOffset()) + rect.x;
    // For the centre anchors x and y place the middle of the rectangle: x = 0 with a width of 200
    // gives 860, so it spans 860 to 1060.
    const float center = rect.x - rect.width / 2 + Size.x / 2;
    // Here x is the gap to the right edge: x = 20 with a width of 200 gives 1700, and the
    // rectangle ends at 1900.
    const float right = Size.x - (rect.x + rect.width);
    const float top = Size.y - (rect.y + rect.height);
    const float middle = rect.y - rect.height / 2 + Size.y / 2;
    const float bottom = rect.y;
    switch (anchor) {
        case UIAnchor::CenterTop:
            return {center, top};
        case UIAnchor::CenterBottom:
            return {center, bottom};
        case UIAnchor::Center:
            return {center, middle};
        case UIAnchor::CenterRight:
            return {right, middle};
        case UIAnchor::CenterLeft:
            return {left, middle};
        case UIAnchor::RightTop:
            return {right, top};
        case UIAnchor::LeftTop:
            return {left, top};
        case UIAnchor::RightBottom:
            return {right, bottom};
        case UIAnchor::LeftBottom:
            return {left, bottom};
    }
    return {};
}

Vector2 Utils::TransformScreenPos(Vector2 screenPos, Vector2 referenceResolution) {
    const Vector2 screen = Screen::Size();
    const float scale = screen.y / referenceResolution.y;
    // On a 4800 x 2160 screen with a 1920 x 1080 reference the scale is 2, so (0, 100) becomes
    // (480, 200), with 480 pixels spare on each side.
    return {screen.x * 0.5f + scale * (screenPos.x - referenceResolution.x * 0.5f), screenPos.y * scale};
}

Vector2 Utils::CalculateScrollTargetAnchoredPosition(ScrollList& scrollRect, RectTransform& target) {
    // Pending layout has to be done first, or the corners read below could be out of date.
    Widgets::ForceUpdateCanvases();
    // Scroll positions count from the upper left corner, wherever the boxes have their pivots.
    const auto cornerOf = [&](RectTransform& box) {
        constexpr int UpperLeft = 1;
        return scrollRect.GetNode().InverseTransformPoint(box.WorldCorners().at(UpperLeft)).XY();
    };
    // Both corners move together as the list scrolls, so the result does not depend on the present
    // scroll position. A target 500 below the content's top gives y = 500, which lifts the content
    // by that much.
    return cornerOf(scrollRect.Content()) - cornerOf(target);
}

void Utils::ScrollToTargetXY(ScrollList& scrollRect, RectTransform& target) {
    scrollRect.Content().SetAnchoredPosition(CalculateScrollTargetAnchoredPosition(scrollRect, target));
}

void Utils::ScrollToTargetX(ScrollList& scrollRect, RectTransform& target) {
    // The other axis goes back to 0 instead of keeping its position.
    scrollRect.Content().SetAnchoredPosition({CalculateScrollTargetAnchoredPosition(scrollRect, target).x, 0});
}

void Utils::ScrollToTargetY(ScrollList& scrollRect, RectTransform& target) {
    scrollRect.Content().SetAnchoredPosition({0, CalculateScrollTargetAnchoredPosition(scrollRect, target).y});
}

bool Utils::IsVisible(Vector3 postion, const Camera& activeCamera, float addedViewportBoundary) {
    const Vector3 point = activeCamera.WorldToViewportPoint(postion);
    const auto isInside = [&](float value) {
        // The viewport runs from 0 to 1 on both axes, so 0.1 accepts values between -0.1 and 1.1,
        // the limits themselves excluded.
        return value > -addedViewportBoundary && value < 1 + addedViewportBoundary;
    };
    return isInside(point.x) && isInside(point.y);
}

bool Utils::IsRenderedOnScreen(Vector3 postion, const Camera& activeCamera) {
    return IsVisible(postion, activeCamera, 0);
}

void Utils::DrawEllipse(Vector3 pos, Vector3 forward, Vector3 up, float radiusX, float radiusY, int segments,
                        Color color, float duration) {
    const Quaternion orientation = Quaternion::LookRotation(forward, up);
    const auto pointAt = [&](int step) {
        const float angle = 360.0f * static_cast<float>(step) / static_cast<float>(segments) * Maths::Deg2Rad;
        return pos + orientation * Vector3{std::sin(angle) * radiusX, std::cos(angle) * radiusY, 0};
    };
    // Step 0 is at the top, and the last line ends at 360 degrees, which closes the ellipse. With
    // no segments the loop never runs, so nothing is divided by zero.
    for (int step = 0; step < segments; ++step) {
        DebugLines::Draw(pointAt(step), pointAt(step + 1), color, duration);
    }
}

}  // namespace brinehold
