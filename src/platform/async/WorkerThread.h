#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"
#include "platform/core/Action.h"

namespace brinehold {

/// A thread on which the starter's application is current. What it throws is reported on the main thread. Destroying
/// it waits for the work to end, so whoever holds one must let it go by the time the slots are shut down.
class WorkerThread {
public:
    /// A job counts as `BackgroundWork` until it ends. A service, which idles between jobs, takes its own tickets.
    enum class Kind { Job, Service };

    explicit WorkerThread(Action<> work, Kind kind = Kind::Job);
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread();

    bool IsAlive() const;
    void Join();

private:
    std::atomic<bool> isAlive = true;
    std::thread thread;
};

/// Runs `work` on a thread that the application waits for before it ends. The task completes on the main thread.
Task<> RunOnWorker(Action<> work);

/// The same for work that has a result.
template <class Work, class Result = std::invoke_result_t<Work&>>
    requires(!std::is_void_v<Result>)
Task<Result> RunOnWorker(Work work) {
    const auto result = std::make_shared<std::optional<Result>>();
    const Task<> job = RunOnWorker(Action<>([result, work]() mutable { result->emplace(work()); }));
    co_await job;
    co_return std::move(**result);
}

}  // namespace brinehold
