#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// The tutorial's finger that shows a drag: it lands on the first point, slides along the others, lifts and begins
/// again. It keeps out of the way while the player touches the screen. Its node needs a `CanvasGroup`.
class FingerSlide : public Script {
public:
    /// Where a point of the world lies on the screen; empty while nothing films it.
    using Projection = std::function<std::optional<Vector2>(Vector3)>;

    /// The points are screen pixels; there must be at least one.
    void Slide(std::vector<Vector2> points);
    /// The same along points of the world, which it follows when the camera moves, so that it goes on showing the
    /// objects and not the places where they once were on the screen.
    void SlideOver(std::vector<Vector3> worldPoints, Projection toScreen);
    void CancelAnimation();
    /// Lands again on the first point, where the points now stand, as after it was put out of sight for a while.
    void Restart();
    const std::vector<Vector2>& Points() const { return screenPos; }
    /// Where its hand may be drawn along the slide, in pixels: over each point, as large as when it lands there. Empty
    /// without points.
    std::vector<Rect> Reach() const;

private:
    void Update() override;
    void Begin(std::vector<Vector2> points);
    /// The world's points as the camera now shows them; empty for a slide along screen points.
    std::vector<Vector2> Followed() const;
    void PlayAnimation();
    void Land();
    void MoveOn();
    void Lift();
    Vector3 CurrentPoint() const;

    Child<Node> container{this, "container"};
    std::vector<Vector2> screenPos;
    std::vector<Vector3> worldPos;
    Projection project;
    std::size_t index = 0;
    bool start = false;
};

}  // namespace brinehold
