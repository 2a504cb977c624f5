#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/Script.h"
#include "platform/widgets/layout/Flow.h"

namespace brinehold {

class Graphic;

/// A script whose box holds content that is not in its flow, such as a scroll's window on its list. A box of `auto`
/// size is as large as that content, within its limits.
class ISizesContent {
public:
    virtual ~ISizesContent() = default;
    virtual Vector2 ContentSize(float room) = 0;
};

/// The box of a widget, in canvas units. Every node of the interface has one.
///
/// A box is placed by its parent's flow (a stack, row, column or grid), or, once it has an anchor, against its
/// parent's edges. It is as large as its content unless it is given a size. Layout runs late in the frame and only
/// where something changed, but reading a size or a rectangle brings it up to date first.
/// Moving the node moves the box, except in a row, column or grid, which puts it back.
class RectTransform final : public Script, private FlowItem {
public:
    Vector2 Size();
    /// In the node's own space, whose origin is the pivot.
    Rect LocalRect();
    /// The upright bounds in screen pixels, which are a canvas's world space.
    Rect WorldRect();
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners();
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    void SetSize(Vector2 value);
    void SetWidth(float value);
    void SetHeight(float value);
    /// The size beyond the span of the anchors; the size itself for a box that does not stretch.
    Vector2 SizeDelta();
    void SetSizeDelta(Vector2 value);

    /// The distance from the place that anchors or flow give it, y up.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    bool IsAnchored() const { return anchors.has_value(); }
    /// Fractions of the parent from its lower left. Where the two differ the box stretches between them.
    void SetAnchors(Vector2 min, Vector2 max);

    /// The point of the box that is the node's position: it scales and turns about it, and hangs on its anchor by it.
    /// Without one it scales about its middle and lies flush with the edges that it is anchored to.
    Vector2 Pivot() const { return pivot.value_or(Vector2{0.5f, 0.5f}); }
    void SetPivot(Vector2 value);

    const Flow& GetFlow() const { return flow; }

    /// Lays out at once, also inside a hidden screen, what would otherwise wait for the end of the frame.
    void RebuildLayout();
    void MarkDirty();

    RectTransform* ParentRect() const { return parent.Get(); }
    /// Whether it, or a box that it flows in, sticks out of a parent that does not clip.
    bool Spills() const;

    Graphic* GetGraphic() const;
    void SetGraphic(const Handle<Graphic>& value);

    void DescribeProperties(AnimatedProperties& properties) override;

    /// Cuts off whatever its descendants draw outside it.
    bool clips = false;
    /// Keeps touches from what lies behind. A box with a pointer handler does so anyway.
    bool blocksTouches = false;
    /// How far outside the box a touch still counts.
    float reach = 0;
    /// Set by the script of the same node that sizes the content, if any; it lives and dies with the box.
    ISizesContent* contentSizer = nullptr;

private:
    friend class WidgetSystem;
    friend class ScrollList;

    void Configure(const TemplateReader& reader) override;
    void ReadSize(const TemplateReader& reader);
    void ReadPlacement(const TemplateReader& reader);
    void OnLoaded() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Length WidthRule() const override { return width; }
    Length HeightRule() const override { return height; }
    Vector2 Measure(float room) override;
    Vector2 MeasureContent(float room);

    Rect CurrentRect() const;
    Vector2 StretchSpan() const;
    std::vector<RectTransform*> ShownChildren() const;
    static std::vector<FlowItem*> InFlow(const std::vector<RectTransform*>& children);
    void ArrangeChildren();
    void PlaceByAnchors(const Rect& parentRect);
    void Place(const Rect& place, bool keepsMoves);
    void MoveTo(Vector2 newHome, bool keepsMoves);

    Length width;
    Length height;
    Vector2 minSize;
    Vector2 maxSize{Unlimited, Unlimited};
    /// The anchors' lower left and upper right corners.
    std::optional<Rect> anchors;
    std::optional<Vector2> pivot;
    Insets margin;
    Vector2 stretchDelta;
    Flow flow;

    Handle<RectTransform> parent;
    const Node* parentNode = nullptr;
    Handle<Graphic> graphic;

    Vector2 size;
    /// Where layout last wanted the pivot, and how far from there it is kept.
    Vector2 home;
    Vector2 offset;
    /// The offset without any moves of the node itself: what it keeps on entering a row, column or grid.
    Vector2 authoredOffset;
    /// Answers of `Measure` by the room that was offered.
    std::vector<std::pair<float, Vector2>> measures;
    bool dirty = true;
    bool queued = false;
    bool placed = false;
    bool spills = false;
};

}  // namespace brinehold
