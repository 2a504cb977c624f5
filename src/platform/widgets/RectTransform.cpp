/*
 * Lays out a tree of boxes: Measure finds the size a box wants in a given room, and Place gives it
 * a rectangle and goes on to its children. MarkDirty climbs from a changed box to its root, which
 * queues itself for the widget system. Reading a size earlier runs RebuildLayout, parents before
 * children. The flow arranges children without anchors; the others hang on the parent's rectangle.
 * A node stands at its home, given by the layout, plus an offset, through which a move made by
 * code can outlast the next layout.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Maths.h"
#include "platform/scene/animation/AnimatedProperty.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/WidgetSystem.h"
#include "platform/widgets/layout/LayoutAttributes.h"

namespace brinehold {
namespace {

constexpr Rect CenterAnchors{0.5f, 0.5f, 0, 0};
// A ninth different room empties the list first, which keeps the search in Measure short.
constexpr size_t KeptMeasures = 8;
constexpr float SpillTolerance = 1;

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

Vector2 PointIn(const Rect& rect, Vector2 fractions) {
    return rect.Min() + Vector2::Scale(rect.Size(), fractions);
}

Rect Inset(const Rect& rect, const Insets& insets) {
    return Rect::FromMinMax(rect.Min() + Vector2{insets.left, insets.bottom},
                            rect.Max() - Vector2{insets.right, insets.top});
}

}  // namespace

REGISTER_ELEMENT("box", RectTransform);
REGISTER_ELEMENT("row", RectTransform);
REGISTER_ELEMENT("column", RectTransform);
REGISTER_ELEMENT("grid", RectTransform);

void RectTransform::Configure(const TemplateReader& reader) {
    // Sizes come first, since ReadPlacement asks them which sides fill.
    ReadSize(reader);
    ReadPlacement(reader);
    flow = ReadFlow(reader);
    reader.Read("clip", clips);
    reader.Read("blocks", blocksTouches);
    reader.Read("reach", reach);
}

void RectTransform::ReadSize(const TemplateReader& reader) {
    std::vector<Length> sides;
    if (reader.Read("size", sides)) {
        if (sides.empty() || sides.size() > 2) {
            reader.FailValue("size");
        }
        // A single value serves for both sides, as front and back are then the same element.
        width = sides.front();
        height = sides.back();
    }
    reader.Read("width", width);
    reader.Read("height", height);
    reader.Read("minWidth", minSize.x);
    reader.Read("minHeight", minSize.y);
    reader.Read("maxWidth", maxSize.x);
    reader.Read("maxHeight", maxSize.y);
}

void RectTransform::ReadPlacement(const TemplateReader& reader) {
    if (reader.Attribute("anchor") == "fill") {
        anchors = Rect{0, 0, 1, 1};
    } else if (BoxPoint point; reader.Read("anchor", point)) {
        // A side that fills spans its whole axis, and the other hangs on one point: with a filling
        // width and a fixed height, the point (0.5, 1) becomes x 0, y 1, width 1, height 0.
        anchors = Rect{width.Fills() ? 0 : point.fractions.x, height.Fills() ? 0 : point.fractions.y,
                       width.Fills() ? 1.0f : 0, height.Fills() ? 1.0f : 0};
    }
    if (BoxPoint point; reader.Read("pivot", point)) {
        pivot = point.fractions;
    }
    if (reader.Read("margin", margin) && !anchors) {
        reader.Fail("only a box with an anchor has a margin; in a flow use gap or padding");
    }
    const Vector2 position = Flat(GetNode().LocalPosition());
    SetAnchoredPosition({reader.Get("x", position.x), reader.Get("y", position.y)});
}

void RectTransform::OnLoaded() {
    OnParentChanged();
}

void RectTransform::OnParentChanged() {
    Node* newParent = GetNode().Parent();
    if (newParent != parentNode) {
        parentNode = newParent;
        parent = newParent ? newParent->FindScript<RectTransform>() : nullptr;
        // Makes MoveTo treat the next layout as the first under this parent.
        placed = false;
    }
    MarkDirty();
}

void RectTransform::OnChildrenChanged() {
    MarkDirty();
}

void RectTransform::MarkDirty() {
    // Every ancestor forgets its measures too, since its wanted size may follow from this box.
    dirty = true;
    measures.clear();
    if (parent) {
        parent->MarkDirty();
    } else if (!std::exchange(queued, true)) {
        Slot<WidgetSystem>().QueueLayout(this);
    }
}

void RectTransform::RebuildLayout() {
    if (parent) {
        parent->RebuildLayout();
    }
    // A parent lays out the children that it shows. Roots and hidden boxes see to themselves.
    if (dirty && !parent) {
        PlaceByAnchors({});
    } else if (dirty && !GetNode().ActiveSelf()) {
        const Rect area = parent->CurrentRect();
        if (anchors) {
            PlaceByAnchors(area);
        } else {
            // A hidden box has no place in the flow, so it gets the size it would want in the
            // parent's full area, and its node is not moved.
            const Vector2 wanted = Measure(area.width);
            size = {width.Fills() ? area.width : wanted.x, height.Fills() ? area.height : wanted.y};
            ArrangeChildren();
        }
    }
}

Vector2 RectTransform::Measure(float room) {
    // Answers are kept per offered room, compared exactly, until MarkDirty clears them.
    for (const auto& [offered, answer] : measures) {
        if (offered == room) {
            return answer;
        }
    }
    Vector2 wanted{width.value, height.value};
    if (!width.IsFixed() || !height.IsFixed()) {
        // The minimum is applied last and so wins: with limits of 100 and 300, a room of 500
        // becomes 300 and one of 50 becomes 100. A fixed side ignores both limits.
        const float limit = width.IsFixed() ? width.value : std::max(std::min(room, maxSize.x), minSize.x);
        const Vector2 content = MeasureContent(limit);
        wanted = {width.IsFixed() ? width.value : Maths::Clamp(content.x, minSize.x, maxSize.x),
                  height.IsFixed() ? height.value : Maths::Clamp(content.y, minSize.y, maxSize.y)};
    }
    if (measures.size() == KeptMeasures) {
        measures.clear();
    }
    measures.emplace_back(room, wanted);
    return wanted;
}

Vector2 RectTransform::MeasureContent(float room) {
    // Each axis takes its largest claim: a row of 80 x 20 over a picture of 50 x 40 asks for 80 x
    // 40.
    Vector2 children = flow.Measure(InFlow(ShownChildren()), room);
    if (contentSizer) {
        children = Vector2::Max(children, contentSizer->ContentSize(room));
    }
    return graphic ? Vector2::Max(children, graphic->PreferredSize({room, width, height})) : children;
}

std::vector<RectTransform*> RectTransform::ShownChildren() const {
    std::vector<RectTransform*> children;
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.ChildAt(i);
        if (RectTransform* rect = child.ActiveSelf() ? child.FindScript<RectTransform>() : nullptr) {
            children.push_back(rect);
        }
    }
    return children;
}

std::vector<FlowItem*> RectTransform::InFlow(const std::vector<RectTransform*>& children) {
    std::vector<FlowItem*> items;
    for (RectTransform* child : children) {
        // Anchored children take their place from the parent's rectangle, so they have no say in
        // its size or its flow.
        if (!child->anchors) {
            items.push_back(child);
        }
    }
    return items;
}

void RectTransform::ArrangeChildren() {
    // Cleared before the children are placed, so that a mark set meanwhile is not wiped out.
    dirty = false;
    const Rect area = CurrentRect();
    // Negative padding makes the inset area larger than the box, and children that use it do not
    // count as spilling.
    const Rect bounds = area.Union(Inset(area, flow.padding)).Expanded(SpillTolerance);
    const std::vector<RectTransform*> children = ShownChildren();
    const std::vector<Rect> places = flow.Arrange(InFlow(children), size);
    size_t next = 0;
    for (RectTransform* child : children) {
        if (child->anchors) {
            child->PlaceByAnchors(area);
            continue;
        }
        // The flow returns one place for each child it was given, in order, so the index advances
        // only for those.
        const Rect& fromTop = places.at(next++);
        // The flow counts downwards from the top, the box upwards: in an area from -50 to 50, a
        // place 10 to 30 below the top gets y 20.
        const Rect place{area.x + fromTop.x, area.YMax() - fromTop.YMax(), fromTop.width, fromTop.height};
        child->spills = !clips && !(bounds.Contains(place.Min()) && bounds.Contains(place.Max()));
        child->Place(place, flow.kind == Flow::Kind::Stack);
    }
}

void RectTransform::PlaceByAnchors(const Rect& parentRect) {
    const Rect fractions = anchors.value_or(CenterAnchors);
    const Rect area = Inset(parentRect, margin);
    const Vector2 stretched = Vector2::Scale(area.Size(), fractions.Size()) + stretchDelta;
    Vector2 wanted = stretched;
    if (fractions.IsEmpty()) {
        // A stretched width is passed on as the room, so that content that wraps is measured at
        // the width it will get.
        const Vector2 content = Measure(fractions.width > 0 ? stretched.x : Unlimited);
        wanted = {fractions.width > 0 ? stretched.x : content.x, fractions.height > 0 ? stretched.y : content.y};
    }
    // Without a pivot the box hangs by the point that matches its anchor: at x 1 in an area 200
    // wide, a box of 50 starts at 150. A stretched axis uses its middle.
    const Vector2 attachment =
        pivot.value_or(Vector2{fractions.width > 0 ? 0.5f : fractions.x, fractions.height > 0 ? 0.5f : fractions.y});
    const Vector2 corner = PointIn(area, PointIn(fractions, attachment)) - Vector2::Scale(wanted, attachment);
    spills = false;
    Place({corner.x, corner.y, wanted.x, wanted.y}, true);
}

void RectTransform::Place(const Rect& place, bool keepsMoves) {
    MoveTo(PointIn(place, Pivot()), keepsMoves);
    const Vector2 newSize = Vector2::Max(place.Size(), Vector2::Zero);
    // A box that is clean and keeps its size needs no new arrangement, as its children lie
    // relative to it. This ends the descent early.
    if (dirty || newSize != size) {
        size = newSize;
        ArrangeChildren();
    }
}

void RectTransform::MoveTo(Vector2 newHome, bool keepsMoves) {
    const Vector2 position = Flat(GetNode().LocalPosition());
    // With home 100, offset 0 and the node moved to 130, a new home of 200 gives offset 30 and
    // position 230. In a first layout the offset becomes -70 instead, and the node stays at 130.
    if (keepsMoves && position != home + offset) {
        // Code has moved the node. If that was before its first layout under this parent, it stays where it was put.
        offset = position - (placed ? home : newHome);
    }
    // In a flow, the first layout returns to the offset last given to SetAnchoredPosition. Later
    // ones keep the offset but undo moves made directly on the node.
    if (!keepsMoves && !placed) {
        offset = authoredOffset;
    }
    home = newHome;
    placed = true;
    const Vector2 target = home + offset;
    GetNode().SetLocalPosition({target.x, target.y, GetNode().LocalPosition().z});
}

Rect RectTransform::CurrentRect() const {
    // The box's own space has its origin at the pivot: 100 x 40 around (0.5, 0.5) starts at (-50,
    // -20).
    const Vector2 corner = -Vector2::Scale(size, Pivot());
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 RectTransform::Size() {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() {
    // Pending layout is done first, so merely reading a rectangle can move and resize boxes.
    RebuildLayout();
    return CurrentRect();
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
    const Rect rect = LocalRect();
    const Transform& world = GetNode().WorldTransform();
    // Clockwise in the box's own space, from the lower left.
    return {world.MapPoint({rect.x, rect.y, 0}), world.MapPoint({rect.x, rect.YMax(), 0}),
            world.MapPoint({rect.XMax(), rect.YMax(), 0}), world.MapPoint({rect.XMax(), rect.y, 0})};
}

Rect RectTransform::WorldRect() {
    const std::array<Vector3, 4> corners = WorldCorners();
    Vector2 min = Flat(corners.front());
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, Flat(corner));
        max = Vector2::Max(max, Flat(corner));
    }
    return Rect::FromMinMax(min, max);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // Solved in the plane, so that a node whose depth is scaled to nothing still maps.
    const Transform& world = GetNode().WorldTransform();
    const Vector2 from = screenPoint - Flat(world.origin);
    // The determinant of the two axes, zero when the box is flattened to a line. With both axes 2
    // long and the origin at (100, 100), the point (110, 104) maps to (5, 2).
    const float area = world.right.x * world.up.y - world.right.y * world.up.x;
    if (area == 0) {
        return {};
    }
    return Vector2{from.x * world.up.y - from.y * world.up.x, from.y * world.right.x - from.x * world.right.y} / area;
}

Vector2 RectTransform::StretchSpan() const {
    if (!anchors || !parent) {
        return {};
    }
    return Vector2::Scale(parent->Size(), anchors->Size());
}

void RectTransform::SetSize(Vector2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void RectTransform::SetWidth(float value) {
    if (anchors && anchors->width > 0) {
        // The delta takes up the difference from the current size and is added to every later
        // stretch: a full-width box at 300, set to 320, becomes 420 when its parent grows by 100.
        stretchDelta.x += value - Size().x;
        MarkDirty();
    } else if (width != Length::Fixed(value)) {
        width = Length::Fixed(value);
        MarkDirty();
    }
}

void RectTransform::SetHeight(float value) {
    if (anchors && anchors->height > 0) {
        stretchDelta.y += value - Size().y;
        MarkDirty();
    } else if (height != Length::Fixed(value)) {
        height = Length::Fixed(value);
        MarkDirty();
    }
}

Vector2 RectTransform::SizeDelta() {
    // For a box spanning a parent 400 wide, a width of 380 reads as -20. Without anchors or a
    // parent it is the plain size.
    return Size() - StretchSpan();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SetSize(value + StretchSpan());
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 position = Flat(GetNode().LocalPosition());
    // An unmoved node returns the stored offset itself, which avoids the rounding of adding and
    // subtracting the home.
    return position == home + offset ? offset : position - home;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    offset = value;
    authoredOffset = value;
    const Vector2 target = home + offset;
    // The node moves at once and no layout is marked, since an offset changes no size.
    GetNode().SetLocalPosition({target.x, target.y, GetNode().LocalPosition().z});
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (anchors != Rect::FromMinMax(min, max)) {
        anchors = Rect::FromMinMax(min, max);
        MarkDirty();
    }
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    MarkDirty();
}

bool RectTransform::Spills() const {
    // A child in a flow shares its parent's spilling; an anchored one does not inherit it.
    return spills || (!anchors && parent && parent->Spills());
}

Graphic* RectTransform::GetGraphic() const {
    return graphic.Get();
}

void RectTransform::SetGraphic(const Handle<Graphic>& value) {
    graphic = value;
    MarkDirty();
}

void RectTransform::DescribeProperties(AnimatedProperties& properties) {
    properties.Add(
        "position", [this] { return AnchoredPosition(); }, [this](Vector2 value) { SetAnchoredPosition(value); });
    // The setters for x and y carry the other axis over, so that two animations can each drive
    // one.
    properties.Add(
        "x", [this] { return AnchoredPosition().x; },
        [this](float value) {
            SetAnchoredPosition({value, AnchoredPosition().y});
        });
    properties.Add(
        "y", [this] { return AnchoredPosition().y; },
        [this](float value) {
            SetAnchoredPosition({AnchoredPosition().x, value});
        });
    properties.Add(
        "size", [this] { return Size(); }, [this](Vector2 value) { SetSize(value); });
    properties.Add(
        "width", [this] { return Size().x; }, [this](float value) { SetWidth(value); });
    properties.Add(
        "height", [this] { return Size().y; }, [this](float value) { SetHeight(value); });
}

}  // namespace brinehold
