#pragma once

#include "app/base/values/ServiceRect.h"
#include "data/records/enums/UIAnchor.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class Camera;
class RectTransform;
class ScrollList;

/// The geometry of the screen. Reference units are those of a 1920 x 1080 screen, with y up.
namespace Utils {

/// 1 on a 16:9 screen, less on a wider one and more on a narrower one.
float GetUIScaleFactor();
/// The larger of the safe area's two side insets, in pixels.
int CalculateNotchOffset();
/// The lower left corner, in reference units, of a rectangle whose x and y are measured from an anchor.
Vector2 GetScreenPos(const Services::Rect& rect, UIAnchor anchor);
/// From reference units to pixels, scaled by height and centred across.
Vector2 TransformScreenPos(Vector2 screenPos, Vector2 referenceResolution);

/// The scroll position that brings `target` to the list's upper left corner.
Vector2 CalculateScrollTargetAnchoredPosition(ScrollList& scrollRect, RectTransform& target);
void ScrollToTargetXY(ScrollList& scrollRect, RectTransform& target);
void ScrollToTargetX(ScrollList& scrollRect, RectTransform& target);
void ScrollToTargetY(ScrollList& scrollRect, RectTransform& target);

/// `addedViewportBoundary` widens the view on every side, as a fraction of the screen.
bool IsVisible(Vector3 postion, const Camera& activeCamera, float addedViewportBoundary);
bool IsRenderedOnScreen(Vector3 postion, const Camera& activeCamera);

/// Draws debug lines in the plane that faces along `forward`.
void DrawEllipse(Vector3 pos, Vector3 forward, Vector3 up, float radiusX, float radiusY, int segments, Color color,
                 float duration);

}  // namespace Utils

}  // namespace brinehold
