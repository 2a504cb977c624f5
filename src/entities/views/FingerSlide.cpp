/*
 * Plays a looping finger gesture as a chain of tweens. PlayAnimation picks the next step from two
 * fields: it lands while start is false, lifts when index is on the last point, and otherwise
 * moves on. Each step calls it again on completion, and Lift resets both fields so that the loop
 * begins anew. New points come in through Begin, which cancels the running chain before it
 * replaces them. Update hides the hand while the pointer is down, and begins again on release or
 * when the camera has shifted the points.
 */
#include "entities/views/FingerSlide.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/render/Input.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float ScaleSeconds = 0.3f;
constexpr float MoveSeconds = 0.7f;
constexpr float LiftedScale = 2;
/// A camera that moves less than this leaves the slide as it is.
constexpr float FollowPixels = 2;

}  // namespace

REGISTER_SCRIPT(FingerSlide);

void FingerSlide::Slide(std::vector<Vector2> points) {
    // Without world points Followed returns nothing, so Update leaves the screen points of this
    // slide alone.
    worldPos.clear();
    project = nullptr;
    Begin(std::move(points));
}

void FingerSlide::SlideOver(std::vector<Vector3> worldPoints, Projection toScreen) {
    worldPos = std::move(worldPoints);
    project = std::move(toScreen);
    std::vector<Vector2> points = Followed();
    // An empty list of world points passes this test and is refused by Begin; this error is for
    // points that cannot be projected.
    if (points.empty() && !worldPos.empty()) {
        throw InvalidOperationError("A sliding finger over the world needs a camera");
    }
    Begin(std::move(points));
}

void FingerSlide::Begin(std::vector<Vector2> points) {
    if (points.empty()) {
        throw ArgumentError("A sliding finger needs at least one point");
    }
    SetActive(true);
    // Resets index to 0 before the points change, so that it cannot lie beyond the end of a
    // shorter list.
    CancelAnimation();
    screenPos = std::move(points);
    PlayAnimation();
}

std::vector<Vector2> FingerSlide::Followed() const {
    std::vector<Vector2> points;
    for (const Vector3& point : worldPos) {
        const std::optional<Vector2> onScreen = project ? project(point) : std::nullopt;
        if (!onScreen) {
            // One point that cannot be projected empties the whole result, so callers get either a
            // full path or none.
            return {};
        }
        points.push_back(*onScreen);
    }
    return points;
}

void FingerSlide::Restart() {
    const std::vector<Vector2> followed = Followed();
    if (followed.empty() && screenPos.empty()) {
        return;
    }
    // Falls back on the last screen points when there is nothing to project. Begin takes its
    // argument by value, so passing screenPos hands over a copy of the member that it then
    // overwrites.
    Begin(followed.empty() ? screenPos : followed);
}

void FingerSlide::CancelAnimation() {
    start = false;
    index = 0;
    Tweens::CancelAll(&GetNode());
    container->SetActive(false);
}

void FingerSlide::Update() {
    if (Input::PointerIsDown() && start) {
        CancelAnimation();
    }
    // The test for empty points also guards the front() call below.
    if (screenPos.empty() || Input::PointerIsDown()) {
        return;
    }
    const std::vector<Vector2> followed = Followed();
    // Compares the first point alone. A shift from (100, 100) to (101, 101) is about 1.4 pixels
    // and changes nothing; one to (103, 100) starts the slide again.
    const bool moved = !followed.empty() && Vector2::Distance(followed.front(), screenPos.front()) > FollowPixels;
    if (Input::PointerWentUp() || moved) {
        Begin(followed.empty() ? screenPos : followed);
    }
}

void FingerSlide::PlayAnimation() {
    GetNode().SetPosition(CurrentPoint());
    // Three points give land, move, move, lift. With a single point index + 1 equals the size at
    // once, so the finger lands and lifts without moving.
    if (!start) {
        Land();
    } else if (index + 1 == screenPos.size()) {
        Lift();
    } else {
        MoveOn();
    }
}

void FingerSlide::Land() {
    container->SetActive(true);
    // Set before the scale tween completes, so that the next PlayAnimation goes on instead of
    // landing again.
    start = true;
    Tweens::Fade(&GetNode(), 1, FadeSeconds).From(0.0f);
    Tweens::Scale(&GetNode(), Vector3::One, ScaleSeconds).From(Vector3::One * LiftedScale).OnComplete(this, [this] {
        PlayAnimation();
    });
}

void FingerSlide::MoveOn() {
    // Advanced first, so that CurrentPoint is the target of the move. PlayAnimation has already
    // made sure that there is a next point.
    ++index;
    Tweens::Move(&GetNode(), CurrentPoint(), MoveSeconds).OnComplete(this, [this] { PlayAnimation(); });
}

void FingerSlide::Lift() {
    Tweens::Fade(&GetNode(), 0, FadeSeconds);
    Tweens::Scale(&GetNode(), Vector3::One * LiftedScale, ScaleSeconds).OnComplete(this, [this] {
        CancelAnimation();
        PlayAnimation();
    });
}

std::vector<Rect> FingerSlide::Reach() const {
    // The hand as it hangs now about the point where it stands, at its own size.
    Rect hand;
    for (Node* node : container->Descendants()) {
        const Handle<RectTransform> box = node->FindScript<RectTransform>();
        if (box && box->GetGraphic()) {
            // The first box replaces the empty rectangle, which is not itself part of the hand.
            hand = hand.IsEmpty() ? box->WorldRect() : hand.Union(box->WorldRect());
        }
    }
    const float scale = GetNode().LocalScale().x;
    if (screenPos.empty() || hand.IsEmpty() || scale <= 0) {
        return {};
    }
    // Takes out the scale of the moment: a hand 80 pixels wide at scale 2 is 40 wide at its own
    // size. The offset runs from the node's position to the hand's lower corner values.
    const Vector2 from = (hand.Min() - GetNode().Position().XY()) / scale;
    const Vector2 size = hand.Size() / scale;
    const auto at = [&](Vector2 point, float scaled) {
        return Rect{point.x + from.x * scaled, point.y + from.y * scaled, size.x * scaled, size.y * scaled};
    };
    // It lands on the first point and lifts off the last as large as it comes, and slides between them at its size.
    std::vector<Rect> reach = {at(screenPos.front(), LiftedScale), at(screenPos.back(), LiftedScale)};
    // Half of the hand's shorter side, so that neighbouring samples overlap; the floor of one
    // pixel keeps a tiny hand from producing a huge number of them.
    const float step = std::max(std::min(size.x, size.y) / 2, 1.0f);
    for (std::size_t i = 1; i < screenPos.size(); ++i) {
        const Vector2 a = screenPos.at(i - 1);
        const Vector2 b = screenPos.at(i);
        const int samples = static_cast<int>(std::ceil(Vector2::Distance(a, b) / step));
        // Leaves out both ends of the stretch. Points 100 pixels apart with a step of 30 give 4
        // samples, so rectangles are added at 25, 50 and 75; points no farther apart than one step
        // add none.
        for (int sample = 1; sample < samples; ++sample) {
            reach.push_back(at(Vector2::Lerp(a, b, static_cast<float>(sample) / samples), 1));
        }
    }
    return reach;
}

Vector3 FingerSlide::CurrentPoint() const {
    return {screenPos.at(index).x, screenPos.at(index).y, 0};
}

}  // namespace brinehold
