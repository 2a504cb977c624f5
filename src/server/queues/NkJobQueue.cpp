/*
 * Collects jobs under a lock and starts them from the per-frame update, wrapping plain actions as
 * coroutines on the way in.
 */
#include "server/queues/NkJobQueue.h"

#include <utility>

namespace brinehold {

void NkJobQueue::Enqueue(Routine job) {
    const std::lock_guard guard(shared.lock);
    shared.executionQueue.push_back(std::move(job));
}

void NkJobQueue::Enqueue(Action<> action) {
    Enqueue(ActionWrapper(std::move(action)));
}

Routine NkJobQueue::ActionWrapper(Action<> action) {
    action();
    // Awaiting makes this a coroutine, so the action runs when the queue starts it, not inside
    // `Enqueue`.
    co_await NextFrame();
}

void NkJobQueue::Awake() {
    if (!shared.instance) {
        shared.instance = this;
    }
}

void NkJobQueue::Update() {
    // `Dequeue` releases the lock before the job starts, so a job may itself enqueue without
    // deadlock.
    while (std::optional<Routine> job = Dequeue()) {
        StartRoutine(std::move(*job));
    }
}

std::optional<Routine> NkJobQueue::Dequeue() {
    const std::lock_guard guard(shared.lock);
    if (shared.executionQueue.empty()) {
        return std::nullopt;
    }
    Routine job = std::move(shared.executionQueue.front());
    shared.executionQueue.pop_front();
    return job;
}

}  // namespace brinehold
