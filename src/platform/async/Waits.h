#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/async/Coroutine.h"

namespace brinehold {

/// Something that a `Routine` or a `Task` can `co_await`. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition };

    explicit Wait(Kind kind, double seconds = 0);
    explicit Wait(std::function<bool()> isOver);

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Suspend(waiter.promise().Self());
    }
    void await_resume() const;

private:
    struct Condition;

    bool Suspend(Coroutine& waiter) const;

    Kind kind;
    double seconds = 0;
    std::shared_ptr<Condition> condition;
};

/// Goes on after the update phase of the next frame.
Wait NextFrame();

/// Goes on when this frame has been drawn.
Wait EndOfFrame();

/// Waits on scaled engine time, and for at least one frame.
Wait WaitSeconds(double seconds);

/// Waits on real time, whatever the time scale, and for at least one frame.
Wait WaitRealSeconds(double seconds);

/// These test the condition now and then once a frame. What the condition throws comes out of the `co_await`.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace brinehold
