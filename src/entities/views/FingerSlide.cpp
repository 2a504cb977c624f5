#include "entities/views/FingerSlide.h"

#include "platform/core/Errors.h"
#include "platform/render/Input.h"
#include "platform/scene/animation/Tweens.h"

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
    worldPos.clear();
    project = nullptr;
    Begin(std::move(points));
}

void FingerSlide::SlideOver(std::vector<Vector3> worldPoints, Projection toScreen) {
    worldPos = std::move(worldPoints);
    project = std::move(toScreen);
    std::vector<Vector2> points = Followed();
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
    CancelAnimation();
    screenPos = std::move(points);
    PlayAnimation();
}

std::vector<Vector2> FingerSlide::Followed() const {
    std::vector<Vector2> points;
    for (const Vector3& point : worldPos) {
        const std::optional<Vector2> onScreen = project ? project(point) : std::nullopt;
        if (!onScreen) {
            return {};
        }
        points.push_back(*onScreen);
    }
    return points;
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
    if (screenPos.empty() || Input::PointerIsDown()) {
        return;
    }
    const std::vector<Vector2> followed = Followed();
    const bool moved = !followed.empty() && Vector2::Distance(followed.front(), screenPos.front()) > FollowPixels;
    if (Input::PointerWentUp() || moved) {
        Begin(followed.empty() ? screenPos : followed);
    }
}

void FingerSlide::PlayAnimation() {
    GetNode().SetPosition(CurrentPoint());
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
    start = true;
    Tweens::Fade(&GetNode(), 1, FadeSeconds).From(0.0f);
    Tweens::Scale(&GetNode(), Vector3::One, ScaleSeconds).From(Vector3::One * LiftedScale).OnComplete(this, [this] {
        PlayAnimation();
    });
}

void FingerSlide::MoveOn() {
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

Vector3 FingerSlide::CurrentPoint() const {
    return {screenPos.at(index).x, screenPos.at(index).y, 0};
}

}  // namespace brinehold
