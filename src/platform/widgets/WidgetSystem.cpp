/*
 * Keeps the interface laid out, and gathers its visible boxes for drawing. UpdateLayout fits the
 * canvases and rebuilds the queued roots; Shown runs it, then walks each outermost canvas with
 * Collect, which hands a ShownBox down the tree by value. Clip, alpha, squeeze and order thus pass
 * from a node to its descendants but not to its siblings. Draw paints that list from back to
 * front.
 */
#include "platform/widgets/WidgetSystem.h"

#include <algorithm>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Reports.h"
#include "platform/render/Graphics.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Renderer.h"
#include "platform/widgets/Brush.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/controls/Control.h"

namespace brinehold {
namespace {

void Squeeze(ShownBox& box, float squeeze) {
    if (squeeze != 1) {
        // Keeps the centre in place, where a point p ends up at p * squeeze + shift. From an
        // untouched box, a centre at 200 and a squeeze of 0.9 give a shift of 20, so 200 stays and
        // 300 moves to 290. The shift has to use the old squeeze, before the next line changes it.
        box.shift += box.rect->WorldRect().Center() * ((1 - squeeze) * box.squeeze);
        box.squeeze *= squeeze;
    }
}

/// Returns false when the script hides the node's whole tree.
bool Apply(Script& script, ShownBox& box) {
    if (const auto* canvas = dynamic_cast<Canvas*>(&script)) {
        // A nested canvas replaces the order it inherited, for itself and what lies below it.
        box.order = canvas->sortingOrder;
        return canvas->Enabled();
    }
    if (!script.IsActiveAndEnabled()) {
        return true;
    }
    if (const auto* group = dynamic_cast<CanvasGroup*>(&script)) {
        box.alpha *= group->alpha;
        box.touchable &= group->blocksRaycasts;
    } else if (const auto* target = dynamic_cast<ITouchTarget*>(&script)) {
        box.isTarget |= target->TakesTouches();
    }
    // Not part of the chain above, since a control may be a touch target as well.
    if (const auto* control = dynamic_cast<Control*>(&script)) {
        box.grey |= control->LooksDisabled();
        Squeeze(box, control->Squeeze());
    }
    return true;
}

void Collect(const Node& node, ShownBox box, std::vector<ShownBox>& shown) {
    box.rect = node.FindScript<RectTransform>();
    box.renderer = box.rect ? nullptr : node.FindScript<Renderer>();
    // The one flag that is not inherited: being a target concerns the node alone.
    box.isTarget = false;
    if (box.rect) {
        for (Script* script : node.Scripts()) {
            if (script != box.rect && script != box.rect->GetGraphic() && !Apply(*script, box)) {
                return;
            }
        }
        if (box.rect->clips) {
            box.clip = box.clip.Intersection(box.rect->WorldRect());
        }
    }
    if (box.rect || box.renderer) {
        // Added before its children, so they are drawn over it. A node with neither box nor
        // renderer is left out, but its children are still visited.
        shown.push_back(box);
    }
    ++box.depth;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Node& child = node.ChildAt(i); child.ActiveSelf()) {
            Collect(child, box, shown);
        }
    }
}

void DrawGraphic(Graphic& graphic, const ShownBox& box, DrawList& list) {
    constexpr float Overhang = 32;
    // A graphic may draw past its box, as a text's outline does, so a box just outside the clip is
    // kept: up to 32 canvas units, or 64 pixels at a scale of 2.
    if (!box.rect->WorldRect().Expanded(Overhang * box.canvasScale).Overlaps(box.clip)) {
        return;
    }
    const Transform& world = graphic.GetNode().WorldTransform();
    // Squeezes only what is drawn; the node's own transform and its layout stay as they are.
    const Transform squeezed{world.origin * box.squeeze + Vector3{box.shift.x, box.shift.y, 0},
                             world.right * box.squeeze, world.up * box.squeeze, world.forward};
    Paint paint;
    // Capped after the groups are multiplied, so alphas of 2 and 0.25 give 0.5, while 2 alone
    // counts as 1.
    paint.tint = graphic.color.WithAlpha(graphic.color.a * std::min(box.alpha, 1.0f));
    paint.flash = graphic.flash;
    paint.grey = graphic.grey || box.grey;
    graphic.Draw({list, squeezed, box.rect->LocalRect(), paint, box.canvasScale});
}

void DrawBox(const ShownBox& box, DrawList& list) {
    Graphic* graphic = box.rect ? box.rect->GetGraphic() : nullptr;
    if (graphic && graphic->Enabled() && graphic->color.a > 0) {
        DrawGraphic(*graphic, box, list);
    } else if (box.renderer && box.renderer->Enabled()) {
        box.renderer->Draw(list, Projection::ForScreen());
    }
}

}  // namespace

WidgetSystem::WidgetSystem() {
    // The queue has to deal out a frame's touches before they are routed, so it joins the frame first.
    Slot<InputQueue>();
    Slot<FrameLoop>().On(FramePhase::Input, this, [this] { pointers.Update(); });
    Slot<FrameLoop>().On(FramePhase::Layout, this, [this] { UpdateLayout(); });
    Graphics::AddPass(this, DrawPass::Interface, [this](DrawList& list) { Draw(list); });
}

WidgetSystem::~WidgetSystem() = default;

void WidgetSystem::AddCanvas(const Handle<Canvas>& canvas) {
    canvases.push_back(canvas);
}

void WidgetSystem::QueueLayout(const Handle<RectTransform>& root) {
    dirtyRoots.push_back(root);
}

void WidgetSystem::UpdateLayout() {
    std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    for (const Handle<Canvas>& canvas : canvases) {
        // Runs before the roots are taken, so a box queued by it is laid out in the same pass.
        canvas->FitScreen();
    }
    // Takes the list away first: a root queued during a rebuild goes into a fresh one for the next
    // call and does not disturb this loop.
    for (const Handle<RectTransform>& root : std::exchange(dirtyRoots, {})) {
        if (root) {
            root->queued = false;
            root->RebuildLayout();
        }
    }
}

std::vector<ShownBox> WidgetSystem::Shown() {
    UpdateLayout();
    std::vector<ShownBox> shown;
    for (const Handle<Canvas>& canvas : canvases) {
        // Nested canvases are reached through their outermost one and would otherwise be listed
        // twice.
        if (canvas->IsActiveAndEnabled() && canvas->IsOutermost()) {
            ShownBox root;
            root.canvasScale = canvas->ScaleFactor();
            root.clip = Rect::FromMinMax({}, Screen::Size());
            Collect(canvas->GetNode(), root, shown);
        }
    }
    // Stable, so boxes of equal order keep the order of the tree, and canvases the one they were
    // added in.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return shown;
}

// Starts afresh at the root: alpha, clips and squeezes of its ancestors are not applied, layout is
// not updated, and the list stays in tree order.
std::vector<ShownBox> WidgetSystem::ShownUnder(const Node& root) {
    std::vector<ShownBox> shown;
    if (root.ActiveInHierarchy()) {
        ShownBox box;
        box.clip = Rect::FromMinMax({}, Screen::Size());
        Collect(root, box, shown);
    }
    return shown;
}

void WidgetSystem::Draw(DrawList& list) {
    for (const ShownBox& box : Shown()) {
        if (box.alpha > 0 && !box.clip.IsEmpty()) {
            list.PushClip(box.clip);
            Guarded([&] { DrawBox(box, list); });
            list.PopClip();
        }
    }
}

}  // namespace brinehold
