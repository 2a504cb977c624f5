/*
 * Keeps the press state of a control and derives its drawn scale from it on request, so nothing
 * has to be updated per frame.
 */
#include "platform/widgets/controls/Control.h"

#include <cmath>

#include "platform/async/Time.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Application.h"
#include "platform/core/Maths.h"
#include "platform/widgets/CanvasGroup.h"

namespace brinehold {
namespace {

constexpr float SpringSeconds = 0.25f;

struct ClickSounds {
    bool muted = false;
};

}  // namespace

void Control::SetClicksMuted(bool muted) {
    Slot<ClickSounds>().muted = muted;
}

bool Control::AnswersTouches() const {
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    // Starts at the control's own node, so a group on that node can lock it too.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->FindScript<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

float Control::Squeeze() const {
    if (pressed) {
        return pressScale;
    }
    const float progress = releasedAt ? static_cast<float>(Time::RealTime() - *releasedAt) / SpringSeconds : 1;
    if (progress >= 1) {
        return 1;
    }
    // A cosine that fades out over SpringSeconds. With a pressScale of 0.93 it gives 0.93 at
    // release, 1 after a quarter of the time, 1.035 halfway, and 1 at the end.
    return 1 + (pressScale - 1) * (1 - progress) * std::cos(progress * 2 * Maths::Pi);
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = AnswersTouches();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A press that was refused on the way down starts no spring.
    if (std::exchange(pressed, false)) {
        releasedAt = Time::RealTime();
    }
}

void Control::OnDisable() {
    pressed = false;
    releasedAt.reset();
}

void Control::PlayClick() const {
    if (!sound->empty() && !Slot<ClickSounds>().muted) {
        Sounds::Play(*sound);
    }
}

}  // namespace brinehold
