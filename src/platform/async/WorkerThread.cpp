/*
 * Runs work on threads of its own and brings the results back to the main thread. `RunOnWorker`
 * files a job in the `Jobs` slot; its thread catches what the work throws and posts the end to
 * `Complete`, which settles the task. A bare `WorkerThread` has no task, so its errors are
 * rethrown on the main thread.
 */
#include "platform/async/WorkerThread.h"

#include <exception>
#include <list>

#include "platform/async/BackgroundWork.h"
#include "platform/async/MainThread.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

/// The threads of `RunOnWorker`. Each completion source stays here, so that only the main thread ever touches it.
class Jobs {
public:
    Task<> Start(Action<> work) {
        // A list keeps this iterator valid while other jobs come and go, so the thread can carry
        // it.
        const auto job = jobs.emplace(jobs.end());
        job->thread.emplace([this, job, work = std::move(work), mainThread = MainThread(), owner = Owner(lifetime)] {
            std::exception_ptr error;
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            mainThread.Post(owner, [this, job, error] { Complete(job, error); });
        });
        return job->completion.GetTask();
    }

    void Shutdown() {
        // The lifetime ends before the threads are joined, because a job that finishes during
        // `clear` still posts a completion, and its iterator will be dead.
        lifetime.End();
        jobs.clear();
    }

private:
    struct Job {
        TaskCompletionSource<> completion;
        std::optional<WorkerThread> thread;
    };

    void Complete(std::list<Job>::iterator job, std::exception_ptr error) {
        // Copied because erasing destroys the job, after joining its thread. Erasing comes before
        // settling, since settling runs waiters that may start jobs themselves.
        const TaskCompletionSource<> completion = job->completion;
        jobs.erase(job);
        if (error) {
            completion.SetException(std::move(error));
        } else {
            completion.SetResult();
        }
    }

    Lifetime lifetime;
    std::list<Job> jobs;
};

}  // namespace

WorkerThread::WorkerThread(Action<> work, Kind kind) {
    // Taken before the thread starts, so the job counts as pending from the outset.
    BackgroundWork::Ticket ticket = kind == Kind::Job ? Slot<BackgroundWork>().Begin() : nullptr;
    thread = std::thread([this, work = std::move(work), ticket = std::move(ticket), mainThread = MainThread(),
                          application = &Application::Current()]() mutable {
        Application::SetCurrent(application);
        try {
            work();
        } catch (...) {
            mainThread.Post(application, [error = std::current_exception()] { std::rethrow_exception(error); });
        }
        isAlive = false;
        ticket.reset();
    });
}

WorkerThread::~WorkerThread() {
    Join();
}

bool WorkerThread::IsAlive() const {
    return isAlive;
}

void WorkerThread::Join() {
    if (thread.joinable()) {
        thread.join();
    }
}

Task<> RunOnWorker(Action<> work) {
    return Slot<Jobs>().Start(std::move(work));
}

}  // namespace brinehold
