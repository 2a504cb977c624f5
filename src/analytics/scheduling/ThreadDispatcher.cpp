/*
 * Holds the queue through which other threads hand work to the owner thread. `Enqueue`, `Dequeue`
 * and `Close` share one lock; `ExecuteTasks` runs each action outside it, so the work itself may
 * queue more.
 */
#include "analytics/scheduling/ThreadDispatcher.h"

#include <exception>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "platform/core/Errors.h"

namespace brinehold {

ThreadDispatcher::ThreadDispatcher() : logger(AnalyticsLogger("ThreadDispatcher")) {}

int ThreadDispatcher::ExecuteTasks() {
    if (!IsOnOwnerThread()) {
        throw InvalidOperationError("This method should be called on Allocation Thread.");
    }
    int taken = 0;
    // An empty action from `Dequeue` means that the queue is drained and ends the loop.
    while (const Action<> action = Dequeue()) {
        ++taken;
        try {
            action();
        } catch (const std::exception& error) {
            logger->Error("TaskQueue encounter with an exception: {0}", error.what(), error);
        }
    }
    return taken;
}

void ThreadDispatcher::Close() {
    const std::lock_guard lock(queueLock);
    closed = true;
    // Dropping a queued task breaks its promise, which wakes the thread that waits in
    // `RunOnOwnerThread` with a `std::future_error`.
    taskQueue.clear();
}

void ThreadDispatcher::Enqueue(Action<> action) {
    const std::lock_guard lock(queueLock);
    if (closed) {
        throw InvalidOperationError("The owner thread takes no more work");
    }
    taskQueue.push_back(std::move(action));
}

Action<> ThreadDispatcher::Dequeue() {
    const std::lock_guard lock(queueLock);
    if (taskQueue.empty()) {
        return {};
    }
    Action<> action = std::move(taskQueue.front());
    taskQueue.pop_front();
    return action;
}

}  // namespace brinehold
