#pragma once

#include <memory>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/animation/AnimatedProperty.h"
#include "platform/scene/animation/Ease.h"

namespace brinehold {

struct TweenState;

/// `Yoyo` plays every second loop backwards; `Incremental` goes on from where the last loop ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

/// Refers to an animation that `Tweens` started. Dropping it leaves the animation running, and every operation on an
/// empty one does nothing. Set it up in the frame in which it is made:
///
///     pop = Tweens::Scale(icon, Vector3::One, 0.3f).From(Vector3::Zero).SetEase(Ease::OutBack).SetUnscaled();
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state);

    /// Linear unless set.
    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, whatever the engine's time scale.
    Tween SetUnscaled(bool unscaled = true);
    /// The target is an offset from the starting value.
    Tween SetRelative();
    /// Jumps to this value at once. Otherwise the tween starts from what it finds when its delay is over.
    Tween From(AnimatedValue start);
    Tween OnComplete(Owner owner, Action<> action);

    /// For sequences. A part is set up before it is added, and from then on runs on the sequence's clock.
    Tween Append(const Tween& part);
    /// Starts together with the part that was appended last.
    Tween Join(const Tween& part);
    Tween Insert(float time, const Tween& part);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(Owner owner, Action<> action);

    /// Neither finished nor cancelled, though perhaps paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With the delay and all loops.
    float Duration() const;

    /// Stops for good where it is; with `complete` it first jumps to its end and runs its completion.
    void Cancel(bool complete = false);
    void Pause();
    void Play();
    void PlayBackwards();
    /// Both work on a finished tween too. `Rewind` shows the start and pauses there.
    void Restart();
    void Rewind();

private:
    std::shared_ptr<TweenState> state;
};

}  // namespace brinehold
