#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/input/PointerHandlers.h"

namespace brinehold {

NAMED_ENUM(ScrollDirection, Vertical, Horizontal, Both);

/// A window on its first child, the content, which the player drags, flings or moves with the wheel.
///
/// The content's anchored position is the scroll position: zero at the top left, y growing as the list moves on and x
/// falling. Code may set it freely; it is brought back within bounds at the end of the frame. Content that has an
/// anchor of its own, as a chart that starts in the middle does, keeps it.
class ScrollList final : public Widget, public IPointerDragHandler, private ISizesContent {
public:
    RectTransform& Content() const { return *content; }

    /// From (0, 0) at the content's lower left end to (1, 1) at its upper right.
    Vector2 NormalizedPosition();
    /// Moves as little as will bring a widget of the content into view.
    void ScrollTo(RectTransform& item);
    void StopMovement() { velocity = {}; }

    bool WantsDrag(Vector2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    /// The ways in which it scrolls.
    bool horizontal = false;
    bool vertical = true;
    /// Gets the normalised position.
    Event<Vector2> onValueChanged;

private:
    void Configure(const TemplateReader& reader) override;
    void OnLoaded() override;
    void OnDisable() override;
    /// A scroll of `auto` size is as large as its content, so that a short list leaves no empty window under it;
    /// `maxWidth` and `maxHeight` say where it starts to scroll.
    Vector2 ContentSize(float room) override;
    void LateUpdate() override;

    /// The anchored positions that the content may have.
    Rect Range();
    Vector2 Allowed(Vector2 movement) const;
    void MoveTo(Vector2 position);
    void Coast();
    void FollowEnd();
    void ShowThumb();

    Handle<RectTransform> content;
    /// The child "scrollThumb", if there is one.
    Handle<Image> thumb;
    /// Content that is smaller than the window sits in its middle.
    Setting<bool> centered{this, "centered"};
    /// While it is at its end it stays there as the content grows.
    Setting<bool> followsEnd{this, "followsEnd"};

    Vector2 velocity;
    Vector2 lastPointer;
    Vector2 reportedPosition;
    float lastEnd = 0;
    bool dragging = false;
};

}  // namespace brinehold
