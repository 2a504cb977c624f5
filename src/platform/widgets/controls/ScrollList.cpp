/*
 * Scrolls by changing the content's anchored position, which is the scroll state itself. Drags,
 * the wheel and ScrollTo go through MoveTo, which clamps to Range. A drag also builds up a
 * velocity, which Coast spends after the finger lifts. LateUpdate then settles the frame: it
 * follows a growing end, coasts, places the thumb and reports a changed position.
 */
#include "platform/widgets/controls/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Time.h"
#include "platform/core/Maths.h"

namespace brinehold {
namespace {

constexpr float UnitsPerNotch = 140;
constexpr float SpeedKeptPerSecond = 0.03f;
constexpr float RestingSpeed = 10;
constexpr float SmallestThumb = 0.1f;

/// Content that is larger than its window gives a span from `first` to `last`; other content only its resting place.
std::pair<float, float> Span(float first, float last, bool centered) {
    const float rest = centered ? (first + last) / 2 : 0;
    // With a window 300 high, content of 1000 gives 0 to 700. Content of 200 has first 0 and last
    // -100, so it rests at 0, or at -50 when centred.
    return first < last ? std::pair(first, last) : std::pair(rest, rest);
}

/// The least shift that brings one interval inside another; one that is too long is centred.
float ShiftInto(float min, float max, float windowMin, float windowMax) {
    if (max - min > windowMax - windowMin) {
        return (windowMin + windowMax - min - max) / 2;
    }
    // An item from 250 to 350 in a window from 0 to 300 may shift by -250 to -50, and the value
    // nearest to zero is -50. The test above keeps the lower bound from passing the upper.
    return Maths::Clamp(0.0f, windowMin - min, windowMax - max);
}

}  // namespace

REGISTER_ELEMENT("scroll", RectTransform, Image, ScrollList);

void ScrollList::Configure(const TemplateReader& reader) {
    const auto direction = reader.Get<ScrollDirection>("direction");
    horizontal = direction != ScrollDirection::Vertical;
    vertical = direction != ScrollDirection::Horizontal;
    if (GetNode().ChildCount() > 0) {
        content = GetNode().ChildAt(0).GetScript<RectTransform>();
    }
    // A thumb that comes first would otherwise be taken for the content.
    if (!content || content->GetNode().name == "scrollThumb") {
        reader.Fail("<scroll> needs a box, row, column or grid as its first child");
    }
}

void ScrollList::OnLoaded() {
    GetRect().clips = true;
    GetRect().contentSizer = this;
    if (const Handle<Node> node = GetNode().Find("scrollThumb")) {
        thumb = node->GetScript<Image>();
    }
    if (!content->IsAnchored()) {
        // Content that scrolls one way is stretched across the other; content that scrolls both
        // ways hangs from the top left corner. The pivot at the top left makes position zero the
        // start of the list.
        content->SetAnchors({0, vertical ? 1.0f : 0}, {horizontal ? 0 : 1.0f, 1});
        content->SetPivot({0, 1});
    }
}

Vector2 ScrollList::ContentSize(float room) {
    // Content that scrolls sideways may be larger than the room, so it is not measured against it.
    return content ? content->Measure(horizontal ? Unlimited : room) : Vector2{};
}

void ScrollList::OnDisable() {
    dragging = false;
    StopMovement();
}

Rect ScrollList::Range() {
    const Rect window = GetRect().LocalRect();
    const Rect local = content->LocalRect();
    const Node& node = content->GetNode();
    const Vector2 scale{node.LocalScale().x, node.LocalScale().y};
    // Where the content's node would be at anchored position zero. Taking the position out makes
    // the range independent of how far the list is scrolled.
    const Vector2 home = Vector2{node.LocalPosition().x, node.LocalPosition().y} - content->AnchoredPosition();
    // `first` brings the content's upper right corner to the window's, `last` the lower left
    // corners together.
    const Vector2 first = window.Max() - (home + Vector2::Scale(local.Max(), scale));
    const Vector2 last = window.Min() - (home + Vector2::Scale(local.Min(), scale));
    const auto [left, right] = Span(first.x, last.x, centered);
    const auto [bottom, top] = Span(first.y, last.y, centered);
    return Rect::FromMinMax({left, bottom}, {right, top});
}

void ScrollList::MoveTo(Vector2 position) {
    const Rect range = Range();
    content->SetAnchoredPosition(Vector2::Max(range.Min(), Vector2::Min(range.Max(), position)));
}

Vector2 ScrollList::Allowed(Vector2 movement) const {
    return {horizontal ? movement.x : 0, vertical ? movement.y : 0};
}

Vector2 ScrollList::NormalizedPosition() {
    const Rect range = Range();
    const Vector2 position = content->AnchoredPosition();
    // Turned round because y grows towards the lower end: in a range of 0 to 700, a position of
    // 175 gives 0.75.
    return {Maths::InverseLerp(range.XMax(), range.x, position.x),
            1 - Maths::InverseLerp(range.y, range.YMax(), position.y)};
}

void ScrollList::ScrollTo(RectTransform& item) {
    // Left-over speed would carry the item out of view again.
    StopMovement();
    const Rect window = GetRect().LocalRect();
    const Rect onScreen = item.WorldRect();
    const Vector2 min = GetRect().ScreenToLocal(onScreen.Min());
    const Vector2 max = GetRect().ScreenToLocal(onScreen.Max());
    MoveTo(content->AnchoredPosition() +
           Vector2{ShiftInto(min.x, max.x, window.x, window.XMax()), ShiftInto(min.y, max.y, window.y, window.YMax())});
}

bool ScrollList::WantsDrag(Vector2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollList::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // Starts from the press, not from where the drag was recognised, so the first OnDrag makes up
    // the distance between.
    lastPointer = event.pressPosition;
    StopMovement();
}

void ScrollList::OnDrag(const PointerEvent& event) {
    if (!dragging) {
        return;
    }
    const Vector2 movement = Allowed(GetRect().ScreenToLocal(event.position) - GetRect().ScreenToLocal(lastPointer));
    lastPointer = event.position;
    MoveTo(content->AnchoredPosition() + movement);
    // Moves the speed halfway to that of this step, which evens out jerks: from rest, a steady
    // 1000 units per second gives 500, then 750. A frame of no length is left out, as it would
    // divide by zero.
    if (const float seconds = Time::UnscaledDeltaTime(); seconds > 0) {
        velocity = Vector2::Lerp(velocity, movement / seconds, 0.5f);
    }
}

void ScrollList::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

bool ScrollList::OnWheel(float notches) {
    const Vector2 play = Allowed(Range().Size());
    // With nothing to scroll the wheel is left unused, and false tells the caller so.
    if (play == Vector2::Zero) {
        return false;
    }
    StopMovement();
    const float distance = notches * UnitsPerNotch;
    // Vertical play goes first. A positive notch leads back to the start either way, as y falls or
    // x rises.
    MoveTo(content->AnchoredPosition() + (play.y > 0 ? Vector2{0, -distance} : Vector2{distance, 0}));
    return true;
}

void ScrollList::LateUpdate() {
    if (!content) {
        return;
    }
    // The order matters: the thumb and the event must see the position after the end was followed
    // and the bounds applied.
    FollowEnd();
    Coast();
    ShowThumb();
    if (std::exchange(reportedPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollList::FollowEnd() {
    if (!followsEnd) {
        return;
    }
    const float end = Range().YMax();
    const Vector2 position = content->AnchoredPosition();
    // Compares with the end of the frame before: at 700 of 700, growth to 760 moves the list to
    // 760. The exchange stands before the drag test, so lastEnd is kept up to date during a drag
    // too.
    if (position.y >= std::exchange(lastEnd, end) - 1 && !dragging) {
        MoveTo({position.x, end});
    }
}

void ScrollList::Coast() {
    const float seconds = dragging ? 0 : Time::UnscaledDeltaTime();
    // Runs even without speed, which is what brings a position set by other code back within
    // bounds. During a drag the time is zero, so it only clamps.
    MoveTo(content->AnchoredPosition() + velocity * seconds);
    // The power makes the slowing independent of the frame rate: half a second leaves about 17
    // percent of the speed.
    velocity *= std::pow(SpeedKeptPerSecond, seconds);
    if (velocity.Magnitude() < RestingSpeed) {
        StopMovement();
    }
}

void ScrollList::ShowThumb() {
    if (!thumb) {
        return;
    }
    const Vector2 play = Range().Size();
    const Vector2 window = GetRect().Size();
    // A list that scrolls both ways gets the horizontal thumb.
    const bool upright = !horizontal;
    const float hidden = upright ? play.y : play.x;
    const float shown = upright ? window.y : window.x;
    thumb->SetEnabled(hidden > 1);
    if (!thumb->Enabled()) {
        return;
    }
    // A window of 300 with 700 hidden gives 0.3, so at the top the thumb spans 0.7 to 1. The start
    // is scaled by what the length leaves free, which keeps the thumb on its track.
    const float length = std::max(shown / (shown + hidden), SmallestThumb);
    const Vector2 start = NormalizedPosition() * (1 - length);
    if (upright) {
        thumb->GetRect().SetAnchors({1, start.y}, {1, start.y + length});
    } else {
        thumb->GetRect().SetAnchors({start.x, 0}, {start.x + length, 0});
    }
}

}  // namespace brinehold
