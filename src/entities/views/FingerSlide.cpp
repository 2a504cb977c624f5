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

}  // namespace

REGISTER_SCRIPT(FingerSlide);

void FingerSlide::Slide(std::vector<Vector2> points) {
    if (points.empty()) {
        throw ArgumentError("A sliding finger needs at least one point");
    }
    SetActive(true);
    CancelAnimation();
    screenPos = std::move(points);
    PlayAnimation();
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
    if (Input::PointerWentUp() && !screenPos.empty()) {
        Slide(screenPos);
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
