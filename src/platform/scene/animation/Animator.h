#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/AnimationCurve.h"
#include "platform/scene/animation/AnimationTarget.h"

namespace brinehold {

/// Plays keyframed states that its template describes, one at a time, beginning with the first each time it is shown.
/// Leaving a state puts back the values that it changed.
///
/// A trigger leads to the state that lists it under `on` (by default its own name). A flag is the trigger "name" when
/// it is set and "!name" when it is cleared. Triggers that no state knows are dropped.
class Animator : public Script {
public:
    /// Takes effect in the frame's animation phase, or waits until the animator is in a state that allows it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

    /// Events before that point are skipped. Throws for an unknown state.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    /// Empty while no state plays.
    std::string CurrentState() const;
    float StateLength() const;

    /// Listens for the `<event>`s of that name.
    ListenerId OnEvent(std::string name, Owner owner, Action<> action);

    Setting<float> speed{this, "speed", 1};
    Setting<bool> unscaled{this, "unscaled"};

private:
    struct Track {
        AnimationTarget target;
        AnimationCurve curve;
        bool relative = false;
    };

    struct Cue {
        float time;
        std::string name;
    };

    struct State {
        std::string name;
        std::vector<std::string> triggers;
        /// The states that it can be triggered from; empty for all.
        std::vector<std::string> from;
        std::string next;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
    };

    void Configure(const TemplateReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    static State ReadState(const TemplateReader& reader);
    static Track ReadTrack(const TemplateReader& reader);
    State* FindState(std::string_view name);
    void Enter(State* state, float startTime);
    void FollowTriggers();
    void Advance();
    void Show();
    void RaiseCues(double until);

    std::vector<State> states;
    State* current = nullptr;
    double time = 0;
    /// Counts on through the loops.
    std::size_t nextCue = 0;
    bool ended = false;
    std::vector<std::string> pendingTriggers;
    std::set<std::string, std::less<>> flags;
    Event<const std::string&> cueReached;
    Lifetime shown;
};

}  // namespace brinehold
