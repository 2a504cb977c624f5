/*
 * Builds the task combinators as coroutines that each await a completion source, settled by
 * whichever callback comes first. The race lives in the coroutine's frame and owns those
 * callbacks, so none of them runs on a race that is gone.
 */
#include "platform/async/Tasks.h"

#include "platform/async/AsyncErrors.h"
#include "platform/async/Routine.h"

namespace brinehold::Tasks {
namespace {

/// A race that the first of several callbacks decides. The callbacks belong to it, so the losers are dropped with it.
template <class T = void>
struct Race : LifetimeOwner {
    void Enter(const AnyTask& task) {
        task.IgnoreFailure();
        task.WhenCompleted(this, [this] { finish.SetResult(); });
    }

    TaskCompletionSource<T> finish;
};

}  // namespace

Task<> Completed() {
    co_return;
}

Task<> Delay(double seconds, CancellationToken token) {
    Race race;
    token.Register(&race, [&race] { race.finish.SetCanceled(); });
    CallAfterRealSeconds(&race, seconds, [&race] { race.finish.SetResult(); });
    co_await race.finish.GetTask();
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    for (const AnyTask& task : tasks) {
        // Success here means only that the task has ended, so a failure does not cut the wait for
        // the later ones short.
        co_await EndsUnlessCanceled(task, {});
    }
    for (const AnyTask& task : tasks) {
        if (const auto error = task.Error()) {
            std::rethrow_exception(error);
        }
    }
}

Task<std::size_t> WhenAny(std::vector<AnyTask> tasks) {
    if (tasks.empty()) {
        // With no tasks nothing would ever settle the race.
        throw ArgumentError("WhenAny needs at least one task");
    }
    Race<std::size_t> race;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        // Tasks that have already ended may call back at once, so if tasks 1 and 3 have, the
        // result is 1.
        tasks.at(index).WhenCompleted(&race, [&race, index] { race.finish.SetResult(index); });
    }
    co_return co_await race.finish.GetTask();
}

Task<> EndsWithin(AnyTask task, double seconds) {
    Race race;
    race.Enter(task);
    CallAfterRealSeconds(&race, seconds,
                         [&race] { race.finish.SetException(TimeoutError("The operation has timed out.")); });
    co_await race.finish.GetTask();
}

Task<> EndsUnlessCanceled(AnyTask task, CancellationToken token) {
    Race race;
    race.Enter(task);
    token.Register(&race, [&race] { race.finish.SetCanceled(); });
    co_await race.finish.GetTask();
}

}  // namespace brinehold::Tasks
