#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brinehold {

class Coroutine;

/// Keeps every suspended coroutine of the application, wakes those that wait for a frame or a time, and frees those
/// whose owner has died. Waiters wake in the order in which they began to wait.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Frees every frame while the slots that their locals may use still exist.
    void Shutdown();

    void Keep(std::shared_ptr<Coroutine> coroutine);

    /// Resumes the coroutine in the first later frame in which `isOver` holds; with no condition, in the next frame.
    void WaitAfterUpdate(Coroutine& coroutine, std::function<bool()> isOver);
    void WaitForEndOfFrame(Coroutine& coroutine);

    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

private:
    struct Waiter {
        std::shared_ptr<Coroutine> coroutine;
        std::function<bool()> isOver;
        int sinceFrame = 0;
    };

    void FreeTheDead();

    std::vector<std::shared_ptr<Coroutine>> coroutines;
    std::vector<Waiter> afterUpdate;
    std::vector<std::shared_ptr<Coroutine>> atEndOfFrame;
};

}  // namespace brinehold
