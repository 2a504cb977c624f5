#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// The tutorial's finger that shows a drag: it lands on the first point, slides along the others, lifts and begins
/// again. It keeps out of the way while the player touches the screen. Its node needs a `CanvasGroup`.
class FingerSlide : public Script {
public:
    /// The points are screen pixels; there must be at least one.
    void Slide(std::vector<Vector2> points);
    void CancelAnimation();

private:
    void Update() override;
    void PlayAnimation();
    void Land();
    void MoveOn();
    void Lift();
    Vector3 CurrentPoint() const;

    Child<Node> container{this, "container"};
    std::vector<Vector2> screenPos;
    std::size_t index = 0;
    bool start = false;
};

}  // namespace brinehold
