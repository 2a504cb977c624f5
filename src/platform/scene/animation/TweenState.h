#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

class Node;

/// What stands behind a `Tween`. All that it shows follows from one time, so it can be moved to any moment.
struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> state;
    };

    bool IsOver() const { return cancelled || !owner.IsAlive(); }
    float TotalDuration() const;
    /// `time` includes the delay. Reaching the end runs the completion.
    void Seek(float time);

    Owner owner;
    /// The node whose property it animates, by which the runner finds it quickly; null for one that animates none.
    const void* target = nullptr;
    /// Without a setter the tween only keeps time.
    AnimatedProperty property;
    std::optional<AnimatedValue> from;
    AnimatedValue to;
    bool relative = false;
    /// Replaces the straight way: it gives the value for a start, a target and an eased progress.
    std::function<AnimatedValue(AnimatedValue, AnimatedValue, float)> path;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    Action<> onComplete;

    std::vector<Part> parts;
    float lastAppendedAt = 0;

    float elapsed = 0;
    bool paused = false;
    bool backwards = false;
    bool finished = false;
    bool cancelled = false;
    bool isPart = false;
    bool isListed = false;
    /// When it was last listed, which puts the tweens of one node in the order they run.
    std::uint64_t listedAt = 0;

private:
    float TimeInLoop(int loop, float time) const;
    void Show(float time, int loop);
    void ShowParts(float time);

    bool begun = false;
    int shownLoop = 0;
    float shownTime = -1;
};

/// Steps the application's tweens in the animation phase of every frame.
class TweenRunner : public LifetimeOwner {
public:
    TweenRunner();

    void Add(const std::shared_ptr<TweenState>& state);
    /// Makes room for this many running tweens at once, so that a busy scene does not grow the list mid-frame.
    void Reserve(std::size_t count);
    std::size_t Capacity() const { return running.capacity(); }
    /// A snapshot of those that belong to the node, in the order they run. One with none costs a look-up.
    std::vector<Tween> Of(const Handle<Node>& node) const;

private:
    using States = std::vector<std::shared_ptr<TweenState>>;

    void Step();
    States& Group(const TweenState& state);

    States running;
    /// The running tweens again, by the node they animate, so that a node is found without walking them all.
    std::unordered_map<const void*, States> byTarget;
    /// The running tweens that animate no node, such as waits, values and sequences. Any owner may have them.
    States untargeted;
    std::uint64_t listings = 0;
};

}  // namespace brinehold
