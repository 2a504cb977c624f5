/*
 * Answers questions about the interface by walking lists of shown boxes, which run from back to
 * front. HitTest and Visible take the list of the whole interface from the WidgetSystem slot,
 * while TouchStoppers and OutlineOf take the list of a single tree. The pointers in a list hold
 * only until the scene next changes, so a list is used up within the call and callers get handles,
 * rectangles and strings.
 */
#include "platform/widgets/Widgets.h"

#include "platform/core/Application.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetSystem.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold::Widgets {
namespace {

// The caller must have checked that the box has a rect. The clip is tested against the screen
// point, the box itself against the point in its own space.
bool StopsTouch(const ShownBox& box, Vector2 screenPoint) {
    RectTransform& rect = *box.rect;
    if (!box.touchable || !(box.isTarget || rect.blocksTouches) || !box.clip.Contains(screenPoint)) {
        return false;
    }
    const Vector2 point = rect.ScreenToLocal(screenPoint);
    // The size is tested before the reach is added, since otherwise a box of no size could still
    // be hit through its reach alone.
    if (rect.WorldRect().IsEmpty() || !rect.LocalRect().Expanded(rect.reach).Contains(point)) {
        return false;
    }
    Graphic* graphic = rect.GetGraphic();
    // A box without a graphic stops touches over its whole area, and an enabled graphic decides by
    // what it covers. Under a disabled graphic only a target still stops them.
    return !graphic || (graphic->Enabled() ? graphic->Covers(point) : box.isTarget);
}

// Leaves the widget's text and sprite empty when nothing is drawn: no graphic, a disabled one, or
// a colour with no alpha.
void DescribeGraphic(Graphic* graphic, VisibleWidget& widget) {
    if (!graphic || !graphic->Enabled() || graphic->color.a <= 0) {
        return;
    }
    if (auto* text = dynamic_cast<Text*>(graphic)) {
        widget.text = text->Words();
        widget.overflows = text->Overflows();
    } else if (const auto* image = dynamic_cast<Image*>(graphic); image && image->GetSprite()) {
        widget.sprite = image->GetSprite()->name;
    }
}

}  // namespace

Handle<Node> HitTest(Vector2 screenPoint) {
    const std::vector<ShownBox> shown = Slot<WidgetSystem>().Shown();
    // Walked from the end of the list, so the first box that stops the touch is the frontmost.
    for (auto box = shown.rbegin(); box != shown.rend(); ++box) {
        if (box->rect && StopsTouch(*box, screenPoint)) {
            return &box->rect->GetNode();
        }
    }
    return {};
}

Handle<Node> TapTarget(Vector2 screenPoint) {
    return PointerRouter::PressTarget(screenPoint);
}

std::vector<Rect> TouchStoppers(const Node& root) {
    std::vector<Rect> rects;
    for (const ShownBox& box : WidgetSystem::ShownUnder(root)) {
        // A control that is shown but locked for the moment still covers what lies behind it.
        if (!box.rect || !(box.touchable || box.alpha > 0) || !(box.isTarget || box.rect->blocksTouches)) {
            continue;
        }
        // The same rule as in StopsTouch: a disabled graphic takes its box out unless the box is a
        // target.
        if (const Graphic* graphic = box.rect->GetGraphic(); graphic && !graphic->Enabled() && !box.isTarget) {
            continue;
        }
        if (const Rect rect = box.rect->WorldRect().Intersection(box.clip); !rect.IsEmpty()) {
            rects.push_back(rect);
        }
    }
    return rects;
}

WidgetOutline OutlineOf(const Node& root) {
    WidgetOutline outline;
    for (const ShownBox& box : WidgetSystem::ShownUnder(root)) {
        if (!box.rect || box.alpha <= 0) {
            continue;
        }
        if (box.isTarget && box.touchable) {
            // A target may have some other touch handler and no Control, and such a box does not
            // set hasControl.
            const Control* control = box.rect->GetNode().FindScript<Control>();
            outline.hasControl |= control && control->AnswersTouches();
        }
        // Not cut at the screen's edge: whoever moves the tree needs to know how far it reaches beyond it.
        const Graphic* graphic = box.rect->GetGraphic();
        const Rect rect = box.rect->WorldRect();
        if (graphic && graphic->Enabled() && graphic->color.a > 0 && !rect.IsEmpty()) {
            // The first rectangle replaces the empty default instead of being joined to it, so the
            // default's position has no part in the result.
            outline.drawn = outline.drawn.IsEmpty() ? rect : outline.drawn.Union(rect);
        }
    }
    return outline;
}

std::vector<VisibleWidget> Visible() {
    std::vector<VisibleWidget> widgets;
    for (const ShownBox& box : Slot<WidgetSystem>().Shown()) {
        if (!box.rect) {
            continue;
        }
        const Rect whole = box.rect->WorldRect();
        // A box of no size, such as the root of a marker, still counts: its children hang on it.
        if (box.alpha <= 0 || !(whole.Overlaps(box.clip) || box.clip.Contains(whole.Min()))) {
            continue;
        }
        VisibleWidget& widget = widgets.emplace_back();
        widget.node = &box.rect->GetNode();
        widget.depth = box.depth;
        widget.rect = whole.Intersection(box.clip);
        widget.takesTouches = box.isTarget && box.touchable;
        const Control* control = widget.node->FindScript<Control>();
        // A target without a Control is not reported as disabled, whatever else handles its
        // touches.
        widget.disabled = box.isTarget && control && !control->AnswersTouches();
        DescribeGraphic(box.rect->GetGraphic(), widget);
    }
    return widgets;
}

void ForceUpdateCanvases() {
    Slot<WidgetSystem>().UpdateLayout();
}

}  // namespace brinehold::Widgets
