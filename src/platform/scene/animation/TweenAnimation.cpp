/*
 * Builds a tween from template attributes when it is first needed and applies playback calls to
 * the scripts on a node that share an id. `Awake` remembers the resting value, `Apply` makes a
 * missing tween and runs the operation on it, and `OnDisable` cancels the tween and writes the
 * resting value back. The next showing therefore makes a new tween from the same rest.
 */
#include "platform/scene/animation/TweenAnimation.h"

#include <algorithm>

#include "platform/scene/animation/AnimationCurve.h"
#include "platform/scene/animation/Tweens.h"

namespace brinehold {

REGISTER_ELEMENT("Tween", TweenAnimation);

namespace {

// `base` is a copy that the read writes over, so channels missing from the text keep their base.
// An absent attribute gives no value at all, which differs from zero.
std::optional<AnimatedValue> ReadValue(const TemplateReader& reader, std::string_view name, AnimatedValue base) {
    return reader.Read(name, base) ? std::optional(base) : std::nullopt;
}

}  // namespace

void TweenAnimation::Configure(const TemplateReader& reader) {
    target.Read(reader);
    // For `from` and `to`, missing channels take the property's present value, or zero when they
    // are offsets.
    const AnimatedValue base = relative ? AnimatedValue() : target.property.get();
    from = ReadValue(reader, "from", base);
    to = ReadValue(reader, "to", base);
    punch = ReadValue(reader, "punch", {});
    shake = ReadValue(reader, "shake", {});
    if (!from && !to && !punch && !shake) {
        reader.Fail("<Tween> needs from, to, punch or shake");
    }
    // The setting's own default suits `from` and `to`; a punch or shake runs linearly unless the
    // template names an ease.
    if ((punch || shake) && !reader.Has("ease")) {
        ease = Ease::Linear;
    }
}

/// Everything wakes before anything plays, so tweens that share a value agree on where it rests.
void TweenAnimation::Awake() {
    target.Remember();
}

void TweenAnimation::OnEnable() {
    if (autoPlay) {
        // Only this script is played, since its companions have an `OnEnable` and an `autoPlay` of
        // their own.
        Apply({this}, &Tween::Play);
    }
}

void TweenAnimation::OnDisable() {
    if (tween) {
        // The member is emptied first, so the next operation makes a new tween and does not revive
        // the cancelled one.
        std::exchange(tween, std::nullopt)->Cancel();
        // `Restore` would forget the resting value. This keeps it for the next `Make`.
        target.Set(target.Remembered());
    }
}

Tween TweenAnimation::MakeMotion() {
    // A punch takes precedence over a shake, and either of them over `from` and `to`.
    if (punch) {
        return Tweens::Punch(target.node, target.name, *punch, duration);
    }
    if (shake) {
        return Tweens::Shake(target.node, target.name, *shake, duration);
    }
    const AnimatedValue rest = target.Remembered();
    const AnimatedValue origin = relative ? rest : AnimatedValue();
    // Without `to` the motion ends at rest. With a rest of 2, `relative` and `from` -1, it runs
    // from 1 to 2.
    Tween motion = Tweens::Property(target.node, target.name, to ? origin + *to : rest, duration);
    return from ? motion.From(origin + *from) : motion;
}

Tween TweenAnimation::Make() {
    // Covers an operation that arrives before `Awake`; a value that is already remembered stays.
    target.Remember();
    Tween made = MakeMotion().SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUnscaled(unscaled);
    made.OnComplete(this, [this] { completed.Raise(); });
    // The tween is handed over paused, so the operation that asked for it decides whether it runs.
    made.Pause();
    return made;
}

TweenAnimation::Group TweenAnimation::WithId(Group candidates, std::string_view id) {
    std::erase_if(candidates, [&](const Handle<TweenAnimation>& animation) { return *animation->id != id; });
    return candidates;
}

TweenAnimation::Group TweenAnimation::Companions() const {
    // The result includes this script, whose id matches itself.
    return WithId(GetNode().GetScripts<TweenAnimation>(), *id);
}

void TweenAnimation::Apply(const Group& group, void (Tween::*operation)()) {
    for (const Handle<TweenAnimation>& animation : group) {
        // Making a tween shows its start, which pausing or rewinding an unplayed one must not.
        const bool stops = operation == &Tween::Pause || operation == &Tween::Rewind;
        // Checked anew on each round, because an earlier operation can run code that removes a
        // script or its target.
        if (!animation || !animation->target.node || (stops && !animation->tween)) {
            continue;
        }
        // The operation below runs on a copy of the handle: it may write a property that hides the
        // script, and `OnDisable` then empties `tween`.
        if (!animation->tween) {
            animation->tween = animation->Make();
        }
        (Tween(*animation->tween).*operation)();
    }
}

void TweenAnimation::Play() {
    Apply(Companions(), &Tween::Play);
}

void TweenAnimation::PlayBackwards() {
    Apply(Companions(), &Tween::PlayBackwards);
}

void TweenAnimation::Pause() {
    Apply(Companions(), &Tween::Pause);
}

void TweenAnimation::Restart() {
    Apply(Companions(), &Tween::Restart);
}

void TweenAnimation::Rewind() {
    Apply(Companions(), &Tween::Rewind);
}

bool TweenAnimation::IsPlaying() const {
    const Group group = Companions();
    return std::any_of(group.begin(), group.end(),
                       [](const auto& each) { return each->tween && each->tween->IsPlaying(); });
}

float TweenAnimation::Duration() const {
    float longest = 0;
    for (const Handle<TweenAnimation>& each : Companions()) {
        // Computed from the settings, so it needs no tween. A delay of 0.1 and two loops of 0.3
        // give 0.7; an endless animation counts as one loop.
        longest = std::max(longest, each->delay + each->duration * static_cast<float>(std::max(*each->loops, 1)));
    }
    return longest;
}

void TweenAnimation::SetUnscaled(bool value) {
    for (const Handle<TweenAnimation>& each : Companions()) {
        // The setting serves tweens made later, and the call below reaches the present one.
        // Without one, an empty `Tween` takes the call and does nothing.
        each->unscaled = value;
        each->tween.value_or(Tween()).SetUnscaled(value);
    }
}

void TweenAnimation::PlayById(const Node& root, std::string_view id) {
    Apply(WithId(root.GetScriptsInChildren<TweenAnimation>(true), id), &Tween::Play);
}

void TweenAnimation::RestartById(const Node& root, std::string_view id) {
    Apply(WithId(root.GetScriptsInChildren<TweenAnimation>(true), id), &Tween::Restart);
}

void TweenAnimation::RewindById(const Node& root, std::string_view id) {
    Apply(WithId(root.GetScriptsInChildren<TweenAnimation>(true), id), &Tween::Rewind);
}

}  // namespace brinehold
