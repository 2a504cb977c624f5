/*
 * Works out what a tween shows at a given time and steps the running tweens once a frame. Step
 * calls Advance, which turns the frame time into a Seek; Seek picks the loop, and Show passes the
 * time within it to the parts and then to the property. Parts are moved by their parent's Seek, so
 * the runner drops them from its lists. Setters and completions run in the midst of this and may
 * cancel tweens or add new ones, hence the repeated IsOver checks and the loops by index.
 */
#include "platform/scene/animation/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Reports.h"

namespace brinehold {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
/// Frame times are summed in floats, so the end is often missed by a hair.
constexpr float Slack = 1e-5f;

// A finished tween still counts as running when it plays backwards. A paused one counts as done
// and leaves the lists, so it has to be added again to go on.
bool IsDone(const TweenState& state) {
    return state.IsOver() || state.isPart || state.paused || (state.finished && !state.backwards);
}

void Advance(TweenState& state) {
    const float seconds = state.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!state.backwards) {
        state.Seek(state.elapsed + seconds);
        return;
    }
    // Set before the Seek, so that a change a setter makes to `paused` is kept. With 0.01 s
    // elapsed and a frame of 0.016 s, the tween pauses and lands on 0.
    state.paused = seconds >= state.elapsed;
    state.Seek(std::max(state.elapsed - seconds, 0.0f));
}

}  // namespace

float TweenState::TotalDuration() const {
    // The delay counts once: delay 0.5, duration 2 and 3 loops give 6.5. Loops of 0 count as one,
    // and a negative count is endless only with a duration above zero.
    return loops < 0 && duration > 0 ? Infinity : delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Seek(float time) {
    if (IsOver()) {
        return;
    }
    const bool wasFinished = finished;
    elapsed = std::clamp(time, 0.0f, TotalDuration());
    finished = time >= TotalDuration() - Slack;
    const float played = time - delay;
    if (finished) {
        const int lastLoop = std::max(loops, 1) - 1;
        Show(TimeInLoop(lastLoop, duration), lastLoop);
    } else if (played >= 0) {
        // The duration is above zero here, since without one any time past the delay is already
        // finished. The cap keeps the quotient within an int.
        const int loop = static_cast<int>(std::min(played / duration, 1e9f));
        Show(TimeInLoop(loop, std::fmod(played, duration)), loop);
    } else if (begun) {
        Show(-1, 0);
    }
    // Completion runs on the step into the finished state; seeking back clears `finished`, so it
    // can run again. Show may have cancelled the tween, so IsOver is asked anew.
    if (finished && !wasFinished && !IsOver()) {
        Invoke(onComplete);
    }
}

float TweenState::TimeInLoop(int loop, float time) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration - time : time;
}

/// A negative time stands for "before the start".
void TweenState::Show(float time, int loop) {
    begun = true;
    if (loop > shownLoop) {
        // The parts are first brought to the end of the loop being left, which a long frame may
        // have jumped over. A yoyo plays on from there; other types rewind the parts.
        ShowParts(TimeInLoop(shownLoop, duration));
        if (loopType != LoopType::Yoyo) {
            ShowParts(-1);
        }
    }
    shownLoop = loop;
    ShowParts(time);

    if (property.set && property.owner.IsAlive()) {
        // Read at the first show, not at creation, so the tween starts from the value the property
        // has once the delay is over.
        if (!from) {
            from = property.get();
        }
        const float fraction = time >= duration ? 1 : time / std::max(duration, Slack);
        const float progress =
            Eased(ease, fraction) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
        const AnimatedValue end = relative ? *from + to : to;
        property.set(path ? path(*from, to, progress) : AnimatedValue::Lerp(*from, end, progress));
    }
}

/// Going back, later parts are undone first, so that the earliest one has the last word on a shared value.
void TweenState::ShowParts(float time) {
    const bool goingBack = time < std::exchange(shownTime, time);
    for (std::size_t i = 0; i < parts.size() && !IsOver(); ++i) {
        const Part part = parts.at(goingBack ? parts.size() - 1 - i : i);
        const float partTime = time - part.start;
        // A part past its end is not sought again, so its setter does not overwrite later changes.
        // With start 1 and length 2 it is left alone at time 3.5, as 2.5 is beyond 2.
        const bool staysFinished = part.state->finished && partTime >= part.state->TotalDuration() - Slack;
        if (!staysFinished && (goingBack || partTime >= -Slack)) {
            part.state->Seek(partTime);
        }
    }
}

TweenRunner::TweenRunner() {
    Slot<FrameLoop>().On(FramePhase::Animation, this, [this] { Step(); });
}

void TweenRunner::Add(const std::shared_ptr<TweenState>& state) {
    if (!std::exchange(state->isListed, true)) {
        state->listedAt = ++listings;
        running.push_back(state);
        Group(*state).push_back(state);
    }
}

TweenRunner::States& TweenRunner::Group(const TweenState& state) {
    return state.target ? byTarget[state.target] : untargeted;
}

void TweenRunner::Reserve(std::size_t count) {
    running.reserve(count);
}

std::vector<Tween> TweenRunner::Of(const Handle<Node>& node) const {
    const auto group = byTarget.find(node.Get());
    if (group == byTarget.end() && untargeted.empty()) {
        return {};
    }
    States matches;
    const Owner owner = node.GetOwner();
    const auto collect = [&](const States& states) {
        for (const auto& state : states) {
            // The group's key is a bare address, so the owner is compared too.
            if (!state->isPart && state->owner == owner) {
                matches.push_back(state);
            }
        }
    };
    if (group != byTarget.end()) {
        collect(group->second);
    }
    collect(untargeted);
    std::sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a->listedAt < b->listedAt; });
    return {matches.begin(), matches.end()};
}

void TweenRunner::Step() {
    // Tweens that a callback starts wait for the next frame.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *running.at(i);
        // Asked just before the advance, because an earlier tween's callback may have paused or
        // cancelled this one. After a failure the tween is cancelled, so it is not tried again
        // next frame.
        if (!IsDone(state) && !Guarded([&] { Advance(state); })) {
            state.cancelled = true;
        }
    }
    std::erase_if(running, [this](const auto& state) {
        state->isListed = !IsDone(*state);
        if (!state->isListed && state->target) {
            States& group = byTarget.at(state->target);
            std::erase(group, state);
            if (group.empty()) {
                byTarget.erase(state->target);
            }
        }
        return !state->isListed;
    });
    // Relies on the flags set by the pass above, so it has to come second.
    std::erase_if(untargeted, [](const auto& state) { return !state->isListed; });
}

}  // namespace brinehold
