/*
 * Builds the tweens that scripts ask for and lists them with the application's TweenRunner. Node
 * tweens go through Animate, which looks up the property by name and may add a path that replaces
 * the straight way to the target; values, waits and sequences use Begin directly and have no
 * target node. Nothing is shown on creation: the start value is read and the first change made
 * when the runner steps.
 */
#include "platform/scene/animation/Tweens.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Maths.h"
#include "platform/scene/animation/TweenState.h"

namespace brinehold {

namespace {

using Path = decltype(TweenState::path);

// A negative or NaN length becomes 0. The state is listed before the caller fills in the rest,
// which works because it is not advanced until the runner's next step.
std::shared_ptr<TweenState> Begin(Owner owner, float seconds, const Node* target = nullptr) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->target = target;
    state->duration = seconds > 0 ? seconds : 0;
    Slot<TweenRunner>().Add(state);
    return state;
}

Tween Animate(const Handle<Node>& node, std::string_view name, AnimatedValue to, float seconds, Path path) {
    // Looked up before Begin, so that an unknown name leaves no half-made tween in the runner.
    std::optional<AnimatedProperty> property = AnimatedProperty::Find(*node, name);
    if (!property) {
        throw ArgumentError(fmt::format("\"{}\" has no property \"{}\" to animate", node->Path(), name));
    }
    const auto state = Begin(node.GetOwner(), seconds, node.Get());
    state->property = std::move(*property);
    state->to = to;
    state->path = std::move(path);
    return Tween(state);
}

// Adds a share of the angle difference to each channel instead of blending towards `to`. From 350
// to 10, with a difference of 20, it passes 360 and ends on 370, the same direction as 10.
AnimatedValue ShortestTurn(AnimatedValue from, AnimatedValue to, float progress) {
    for (std::size_t i = 0; i < to.channels.size(); ++i) {
        from.channels.at(i) += Maths::DeltaAngle(from.channels.at(i), to.channels.at(i)) * progress;
    }
    return from;
}

}  // namespace

Tween Tweens::Move(const Handle<Node>& node, Vector3 worldPosition, float seconds) {
    return Property(node, "worldPosition", worldPosition, seconds);
}

Tween Tweens::MoveLocal(const Handle<Node>& node, Vector3 localPosition, float seconds) {
    return Property(node, "position", localPosition, seconds);
}

Tween Tweens::Scale(const Handle<Node>& node, Vector3 scale, float seconds) {
    return Property(node, "scale", scale, seconds);
}

Tween Tweens::Rotate(const Handle<Node>& node, Vector3 angles, float seconds) {
    return Animate(node, "worldRotation", angles, seconds, ShortestTurn);
}

Tween Tweens::Fade(const Handle<Node>& node, float alpha, float seconds) {
    return Property(node, "alpha", alpha, seconds);
}

Tween Tweens::Property(const Handle<Node>& node, std::string_view name, AnimatedValue to, float seconds) {
    return Animate(node, name, to, seconds, nullptr);
}

Tween Tweens::Punch(const Handle<Node>& node, std::string_view name, AnimatedValue strength, float seconds,
                    int swings) {
    // The strength travels as `to`, which a path receives as it stands. The factor 1 - progress
    // brings the value back to rest at the end. With 3 swings, progress 0.5 gives sin(1.5 pi) = -1
    // times 0.5, so half the strength to the other side.
    return Animate(node, name, strength, seconds, [swings](AnimatedValue rest, AnimatedValue offset, float progress) {
        return rest + offset * (std::sin(progress * Maths::Pi * static_cast<float>(swings)) * (1 - progress));
    });
}

Tween Tweens::Shake(const Handle<Node>& node, std::string_view name, AnimatedValue strength, float seconds) {
    return Animate(node, name, strength, seconds, [seconds](AnimatedValue rest, AnimatedValue offset, float progress) {
        // Waves that never line up look random, and leave the game's random numbers alone.
        float rate = 41;
        for (float& channel : offset.channels) {
            const float phase = progress * seconds * rate;
            // The weights add up to 1, so a channel stays within its strength. The phase grows
            // with seconds, not with progress alone, so a longer shake is not a slower one, and
            // the changing rate keeps the channels from moving together.
            channel *= (0.7f * std::sin(phase) + 0.3f * std::sin(phase * 1.7f)) * (1 - progress);
            rate += 9;
        }
        return rest + offset;
    });
}

Tween Tweens::Value(Owner owner, float from, float to, float seconds, Action<float> apply) {
    const auto state = Begin(owner, seconds);
    // There is no getter, so `from` has to be set below: Show calls the getter when `from` is
    // empty.
    state->property = {owner, nullptr, [apply](AnimatedValue value) { apply(static_cast<float>(value)); }};
    state->from = from;
    state->to = to;
    return Tween(state);
}

Tween Tweens::Wait(Owner owner, float seconds) {
    return Tween(Begin(std::move(owner), seconds));
}

Tween Tweens::Sequence(Owner owner) {
    // Starts as a wait of no length that is already listed, so if it is still empty at the
    // runner's next step, it finishes there.
    return Wait(std::move(owner), 0);
}

void Tweens::CancelAll(const Handle<Node>& node, bool complete) {
    // Of gives a copy, so the runner's lists may change while tweens are cancelled. It also holds
    // the waits, values and sequences that the node owns.
    for (Tween& tween : Slot<TweenRunner>().Of(node)) {
        tween.Cancel(complete);
    }
}

bool Tweens::IsTweening(const Handle<Node>& node) {
    const std::vector<Tween> tweens = Slot<TweenRunner>().Of(node);
    // A tween cancelled since the last step is still listed, so being listed is not enough.
    return std::any_of(tweens.begin(), tweens.end(), [](const Tween& tween) { return tween.IsPlaying(); });
}

// Negative counts are taken as 0. A smaller number than before does not shrink the list, so
// Capacity may report more than was asked for.
void Tweens::SetCapacity(int tweens, int sequences) {
    // A sequence is listed as a tween of its own beside the tweens it runs.
    Slot<TweenRunner>().Reserve(static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0)));
}

int Tweens::Capacity() {
    return static_cast<int>(Slot<TweenRunner>().Capacity());
}

}  // namespace brinehold
