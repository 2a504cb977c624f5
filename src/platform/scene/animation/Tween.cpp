/*
 * Implements a handle to a shared `TweenState`. Setters change that state and return another
 * handle to it, so a chain of calls configures one animation. The calls that build a sequence come
 * down to `Insert`, which keeps the parts in order of their start and stretches the duration.
 * Playback calls set flags or seek, and `Play` also gives the state to the runner.
 */
#include "platform/scene/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/scene/animation/TweenState.h"
#include "platform/scene/animation/Tweens.h"

namespace brinehold {

Tween::Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

Tween Tween::SetEase(Ease ease) {
    if (state) {
        state->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (state) {
        state->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (state) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) {
    if (state) {
        state->unscaled = unscaled;
    }
    return *this;
}

Tween Tween::SetRelative() {
    if (state) {
        state->relative = true;
    }
    return *this;
}

Tween Tween::From(AnimatedValue start) {
    // The start is written to the property at once, so an owner that is gone turns the whole call
    // into a no-op.
    if (state && state->property.owner.IsAlive()) {
        state->from = start;
        state->property.set(start);
    }
    return *this;
}

Tween Tween::OnComplete(Owner owner, Action<> action) {
    if (state && action) {
        // There is one completion: a later call replaces it, while an empty action leaves it as it
        // is.
        state->onComplete = owner.Bind(std::move(action));
    }
    return *this;
}

Tween Tween::Append(const Tween& part) {
    if (state) {
        // The present end is noted before `Insert` moves it. Appending 0.3 and then 0.2 seconds to
        // an empty sequence and joining 0.5 starts the last two at 0.3 and makes the duration 0.8.
        state->lastAppendedAt = state->duration;
    }
    return Join(part);
}

Tween Tween::Join(const Tween& part) {
    return state ? Insert(state->lastAppendedAt, part) : *this;
}

Tween Tween::Insert(float time, const Tween& part) {
    if (!state || !part.state) {
        return *this;
    }
    // An endless part would make the sequence's own duration infinite, and a sequence inside
    // itself would form a cycle of shared pointers.
    if (part.state == state || std::isinf(part.Duration())) {
        throw ArgumentError("A sequence cannot hold itself or an endless tween");
    }
    part.state->isPart = true;
    // The new part goes before the first one that starts later, so parts with equal starts stay in
    // the order in which they were added.
    const auto startsLater = [&](const TweenState::Part& other) { return other.start > time; };
    state->parts.insert(std::find_if(state->parts.begin(), state->parts.end(), startsLater), {time, part.state});
    state->duration = std::max(state->duration, time + part.Duration());
    return *this;
}

Tween Tween::AppendInterval(float seconds) {
    return state ? Append(Tweens::Wait(state->owner, seconds)) : *this;
}

Tween Tween::AppendCallback(Owner owner, Action<> action) {
    // The callback is the completion of a wait of zero seconds, so it takes its place among the
    // parts like any other.
    return Append(Tweens::Wait(owner, 0).OnComplete(owner, std::move(action)));
}

bool Tween::IsActive() const {
    return state && !state->IsOver() && !state->finished;
}

bool Tween::IsPlaying() const {
    return IsActive() && !state->paused;
}

float Tween::Duration() const {
    return state ? state->TotalDuration() : 0;
}

void Tween::Cancel(bool complete) {
    // The completion may well assign another tween to this very handle.
    const std::shared_ptr<TweenState> cancelled = state;
    if (!cancelled) {
        return;
    }
    // An endless tween has no end to jump to, so it is cancelled where it is, even with
    // `complete`.
    if (complete && IsActive() && !std::isinf(Duration())) {
        cancelled->Seek(Duration());
    }
    cancelled->cancelled = true;
}

void Tween::Pause() {
    if (state) {
        state->paused = true;
    }
}

void Tween::Play() {
    if (state) {
        state->paused = false;
        state->backwards = false;
        Slot<TweenRunner>().Add(state);
    }
}

void Tween::PlayBackwards() {
    // The direction is set after `Play`, which resets it to forwards.
    Play();
    if (state) {
        state->backwards = true;
    }
}

void Tween::Restart() {
    // `Rewind` leaves the tween paused, so `Play` has to come second.
    Rewind();
    Play();
}

void Tween::Rewind() {
    Pause();
    // The local copy keeps the state alive if something that the seek runs assigns another tween
    // to this handle.
    if (const std::shared_ptr<TweenState> rewound = state) {
        rewound->Seek(-1);
    }
}

}  // namespace brinehold
