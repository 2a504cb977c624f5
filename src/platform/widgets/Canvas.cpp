/*
 * Fits the outermost canvas to the screen and can stretch a nested one over its parent. FitScreen
 * scales and centres the node and sizes the box so that box times scale is the screen; a new
 * reference size or match runs it again. A nested canvas reports the scale of the outermost one.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/render/Screen.h"
#include "platform/scene/templates/TemplateElement.h"
#include "platform/widgets/WidgetSystem.h"

namespace brinehold {

REGISTER_ELEMENT("canvas", RectTransform, Canvas);
REGISTER_SCRIPT(Canvas);

float Canvas::ScaleFactor() const {
    if (!IsOutermost()) {
        return GetNode().Parent()->GetScriptInParent<Canvas>()->ScaleFactor();
    }
    // At least one pixel a side, so that the scale, by which FitScreen divides, does not drop to
    // zero.
    const Vector2 screen = Vector2::Max(Screen::Size(), Vector2::One);
    const float byWidth = screen.x / referenceSize.x;
    const float byHeight = screen.y / referenceSize.y;
    // A 3840 x 1080 screen gives 2 and 1 by default: without a match the scale is 1, with 0.5
    // about 1.41.
    if (!match->has_value()) {
        return std::min(byWidth, byHeight);
    }
    return std::pow(byWidth, 1 - **match) * std::pow(byHeight, **match);
}

void Canvas::SetMatchWidthOrHeight(float value) {
    match = value;
    FitScreen();
}

void Canvas::SetReferenceSize(Vector2 value) {
    referenceSize = value;
    FitScreen();
}

bool Canvas::IsOutermost() const {
    const Node* parent = GetNode().Parent();
    return !parent || !parent->GetScriptInParent<Canvas>();
}

void Canvas::Configure(const TemplateReader& reader) {
    if (reader.Element().tag == "canvas" && !IsOutermost() && !GetRect().IsAnchored()) {
        FillParent();
    }
}

void Canvas::OnLoaded() {
    Slot<WidgetSystem>().AddCanvas(this);
    FitScreen();
}

void Canvas::OnParentChanged() {
    // Only a canvas that FitScreen has sized is reset; any other keeps its own placement.
    if (!IsOutermost() && std::exchange(fitsScreen, false)) {
        FillParent();
    }
}

void Canvas::FillParent() {
    GetNode().SetLocalScale(Vector3::One);
    GetRect().SetAnchors(Vector2::Zero, Vector2::One);
    GetRect().SetAnchoredPosition(Vector2::Zero);
}

void Canvas::FitScreen() {
    if (!IsOutermost()) {
        return;
    }
    fitsScreen = true;
    const float scale = ScaleFactor();
    const Vector2 screen = Screen::Size();
    GetNode().SetLocalScale({scale, scale, scale});
    GetNode().SetPosition({screen.x / 2, screen.y / 2, 0});
    GetRect().SetSize(screen / scale);
}

}  // namespace brinehold
