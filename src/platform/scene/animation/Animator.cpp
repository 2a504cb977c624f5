/*
 * Plays keyframed states, one at a time. Each frame `Advance` follows the pending triggers, moves
 * the clock, writes the tracks, raises the cues that are due and then goes on to the next state.
 * Every change of state passes through `Enter`, which restores the old state's properties before
 * it remembers the new one's. Property setters and listeners can change the state in the middle of
 * this, so the loops compare `current` again as they go. `current` points into `states`, which
 * must therefore not grow after `Configure`.
 */
#include "platform/scene/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Reports.h"

namespace brinehold {

REGISTER_SCRIPT(Animator);

namespace {

bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void Animator::Configure(const TemplateReader& reader) {
    const std::vector<TemplateReader> elements = reader.Elements("state");
    for (const TemplateReader& element : elements) {
        states.push_back(ReadState(element));
    }
    // Names are checked once all states are read, so a state may refer to one further down. An
    // empty `next` is allowed and means that nothing follows.
    const auto isKnown = [&](const std::string& name) { return name.empty() || HasState(name); };
    for (std::size_t i = 0; i < states.size(); ++i) {
        const State& state = states.at(i);
        if (!isKnown(state.next)) {
            elements.at(i).FailValue("next");
        }
        if (!std::all_of(state.from.begin(), state.from.end(), isKnown)) {
            elements.at(i).FailValue("from");
        }
    }
}

Animator::State Animator::ReadState(const TemplateReader& reader) {
    State state{.name = reader.Require<std::string>("name")};
    state.triggers = reader.Get("on", std::vector{state.name});
    reader.Read("from", state.from);
    reader.Read("next", state.next);
    for (const TemplateReader& track : reader.Elements("track")) {
        // The length is the latest key or event unless the template gives one. A track that ends
        // at 0.5 and an event at 0.8 make 0.8.
        state.length = std::max(state.length, state.tracks.emplace_back(ReadTrack(track)).curve.Length());
    }
    for (const TemplateReader& event : reader.Elements("event")) {
        state.cues.push_back({event.Require<float>("time"), event.Require<std::string>("name")});
        state.length = std::max(state.length, state.cues.back().time);
    }
    // `RaiseCues` stops at the first cue that is not yet due, so they must be in order of time.
    // Cues with equal times keep their order in the template.
    std::stable_sort(state.cues.begin(), state.cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
    reader.Read("length", state.length);
    // A loop without length would make `Show` take a remainder by zero and `RaiseCues` find the
    // same cues due without end.
    state.loop = reader.Get<bool>("loop") && state.length > 0;
    return state;
}

Animator::Track Animator::ReadTrack(const TemplateReader& reader) {
    Track track{.relative = reader.Get<bool>("relative")};
    track.target.Read(reader);
    // "active" is on or off, so by default it switches at its key instead of blending towards it.
    const Ease ease = reader.Get("ease", track.target.name == "active" ? Ease::Step : Ease::InOutSine);
    // Channels that a key leaves out take the property's present value, or zero in a relative
    // track, where they mean no offset.
    const AnimatedValue base = track.relative ? AnimatedValue() : track.target.property.get();
    const auto curve = AnimationCurve::TryParse(reader.Require<std::string>("keys"), ease, base);
    // Blank text parses into a curve without keys, which would sample as zero, so it is refused as
    // well.
    if (!curve || curve->Keys().empty()) {
        reader.FailValue("keys");
    }
    track.curve = *curve;
    return track;
}

void Animator::OnEnable() {
    Slot<FrameLoop>().On(FramePhase::Animation, shown, [this] { Advance(); });
    // A state that is already playing is kept.
    if (!current && !states.empty()) {
        Enter(&states.front(), 0);
    }
}

void Animator::OnDisable() {
    shown.Renew();
    pendingTriggers.clear();
    flags.clear();
    // Entering no state restores the properties and clears `current`, so the next `OnEnable`
    // begins with the first state.
    Enter(nullptr, 0);
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger is pending at most once; setting it again moves it to the end of the queue.
    ResetTrigger(trigger);
    if (std::any_of(states.begin(), states.end(), [&](const State& state) { return Lists(state.triggers, trigger); })) {
        pendingTriggers.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(pendingTriggers, trigger);
}

// Just a change of the flag counts. Setting "open" queues the trigger "open"; clearing it before
// that trigger is followed removes it and queues nothing, so no state reacts to the brief change.
void Animator::SetBool(std::string_view flag, bool value) {
    if (GetBool(flag) == value) {
        return;
    }
    const std::string set(flag);
    const std::string cleared = "!" + set;
    if (value) {
        flags.insert(set);
    } else {
        flags.erase(set);
    }
    // A change that was never acted on is simply taken back.
    if (std::erase(pendingTriggers, value ? cleared : set) == 0) {
        SetTrigger(value ? set : cleared);
    }
}

bool Animator::GetBool(std::string_view flag) const {
    return flags.contains(flag);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    State* found = FindState(state);
    if (!found) {
        throw ArgumentError(fmt::format("The animator of \"{}\" has no state \"{}\"", GetNode().Path(), state));
    }
    // The point is a share of the length: 0.5 in a state of 0.8 seconds starts at 0.4.
    Enter(found, found->length * std::clamp(normalizedTime, 0.0f, 1.0f));
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states.begin(), states.end(), [&](const State& state) { return state.name == name; });
}

std::string Animator::CurrentState() const {
    return current ? current->name : "";
}

float Animator::StateLength() const {
    return current ? current->length : 0;
}

ListenerId Animator::OnEvent(std::string name, Owner owner, Action<> action) {
    // All listeners share one event, and each compares the name that is raised with its own.
    return cueReached.Add(std::move(owner), [name = std::move(name), action](const std::string& reached) {
        if (reached == name) {
            action();
        }
    });
}

Animator::State* Animator::FindState(std::string_view name) {
    const auto found =
        std::find_if(states.begin(), states.end(), [&](const State& state) { return state.name == name; });
    return found == states.end() ? nullptr : &*found;
}

void Animator::Enter(State* state, float startTime) {
    // The old values go back before the new state remembers its own. In the other order, a
    // property that both states animate would have its animated value taken for the resting one.
    if (State* left = std::exchange(current, state)) {
        for (Track& track : left->tracks) {
            track.target.Restore();
        }
    }
    time = startTime;
    ended = false;
    if (!state) {
        return;
    }
    // Cues are sorted, so the number of those before the start is the index of the first one left.
    // A cue exactly at the start is still raised.
    nextCue =
        std::count_if(state->cues.begin(), state->cues.end(), [&](const Cue& cue) { return cue.time < startTime; });
    // Every track remembers before `Show` writes anything, so two tracks on one property store the
    // same resting value.
    for (Track& track : state->tracks) {
        track.target.Remember();
    }
    Show();
}

void Animator::FollowTriggers() {
    // The walk uses a copy because `ResetTrigger` changes the list. Triggers that find no state
    // stay pending, and since `from` is checked against the state of the moment, one trigger can
    // open the way for a later one in the same pass.
    for (const std::string& trigger : std::vector(pendingTriggers)) {
        const auto target = std::find_if(states.begin(), states.end(), [&](const State& state) {
            return Lists(state.triggers, trigger) && (state.from.empty() || Lists(state.from, CurrentState()));
        });
        // Entering a state writes properties, which may hide the animator; the remaining triggers
        // must not start a state then.
        if (target != states.end() && IsActiveAndEnabled()) {
            ResetTrigger(trigger);
            Enter(&*target, 0);
        }
    }
}

void Animator::Advance() {
    FollowTriggers();
    if (!current || ended) {
        return;
    }
    const State* playing = current;
    // A negative speed counts as zero, so time never runs backwards.
    time += std::max(*speed, 0.0f) * (unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // The clock stops exactly at the length, so the last frame shows the final keys and cues at
    // the very end are still raised.
    if (!playing->loop && time >= playing->length) {
        time = playing->length;
        ended = true;
    }
    Show();
    RaiseCues(time);
    // A listener may have changed the state. If it replayed this same one, the pointer is equal
    // but `Enter` has cleared `ended`.
    if (current == playing && ended && !playing->next.empty()) {
        Enter(FindState(playing->next), 0);
    }
}

void Animator::Show() {
    const State* state = current;
    if (!state) {
        return;
    }
    // Only the sampling wraps, while `time` counts on. At time 5 a loop of 2 seconds shows its
    // point 1.
    const auto local = static_cast<float>(state->loop ? std::fmod(time, state->length) : time);
    for (const Track& track : state->tracks) {
        // A setter can lead to another state, after which the remaining tracks must not overwrite
        // what was restored.
        if (current == state) {
            const AnimatedValue origin = track.relative ? track.target.Remembered() : AnimatedValue();
            track.target.Set(origin + track.curve.Sample(local));
        }
    }
}

/// A listener may play another state or hide the animator, which ends the walk.
void Animator::RaiseCues(double until) {
    const State* state = current;
    // The comparison of times catches a replay of the same state, because `Enter` moves the clock.
    while (state && current == state && time == until && !state->cues.empty()) {
        // With three cues, `nextCue` 7 is the cue at index 1 in loop 2. If the state lasts 2
        // seconds and that cue lies at 0.5, it is due at 4.5.
        const std::size_t loop = nextCue / state->cues.size();
        const Cue& cue = state->cues.at(nextCue % state->cues.size());
        if ((loop > 0 && !state->loop) || static_cast<double>(loop) * state->length + cue.time > until) {
            return;
        }
        // The step comes before the listener runs: `Enter` may set `nextCue` for a new state, and
        // a later increment would skip a cue there.
        ++nextCue;
        Guarded([&] { cueReached.Raise(cue.name); });
    }
}

}  // namespace brinehold
