#pragma once

#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "framework/logging/Logger.h"
#include "platform/core/Action.h"

namespace brinehold {

/// Lets any thread run work on the thread that made the dispatcher, and wait for the result.
class ThreadDispatcher {
public:
    ThreadDispatcher();

    std::thread::id OwnerThreadId() const { return ownerThreadId; }
    bool IsOnOwnerThread() const { return std::this_thread::get_id() == ownerThreadId; }

    /// Off the owner thread this blocks until the next `ExecuteTasks`. What the work throws is thrown here.
    template <class Work>
    std::invoke_result_t<Work&> RunOnOwnerThread(Work work) {
        if (IsOnOwnerThread()) {
            logger->Debug("Thread is already Owner thread. Calling action immediately.");
            return work();
        }
        auto task = std::make_shared<CallbackTask<std::invoke_result_t<Work&>>>(std::move(work));
        auto outcome = task->get_future();
        Enqueue([task = std::move(task)] { (*task)(); });
        return outcome.get();
    }

    /// Runs what is queued, also what arrives meanwhile, and says how much that was. Owner thread only.
    int ExecuteTasks();
    /// For when nobody will execute tasks again: waiting and later callers get an exception instead of hanging.
    void Close();

private:
    /// Carries the result or the exception back to the waiting thread.
    template <class T>
    using CallbackTask = std::packaged_task<T()>;

    void Enqueue(Action<> action);
    Action<> Dequeue();

    Ref<Logger> logger;
    const std::thread::id ownerThreadId = std::this_thread::get_id();
    std::mutex queueLock;
    std::deque<Action<>> taskQueue;
    bool closed = false;
};

}  // namespace brinehold
