/*
 * Answers questions about a task from the outcome that it shares with its copies, and hands
 * waiting over to that outcome. Asking whether a task succeeded or faulted also marks its failure
 * as seen; asking whether it completed or was canceled does not.
 */
#include "platform/async/Task.h"

namespace brinehold {

AnyTask::AnyTask(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}

bool AnyTask::IsCompleted() const {
    return outcome->IsSettled();
}

bool AnyTask::IsCompletedSuccessfully() const {
    outcome->Observe();
    return outcome->IsSettled() && !outcome->HasFailed();
}

bool AnyTask::IsFaulted() const {
    outcome->Observe();
    return outcome->HasFailed() && !outcome->IsCanceled();
}

bool AnyTask::IsCanceled() const {
    return outcome->IsCanceled();
}

std::exception_ptr AnyTask::Error() const {
    return outcome->Error();
}

std::string AnyTask::ErrorMessage() const {
    if (!outcome->HasFailed()) {
        return {};
    }
    try {
        std::rethrow_exception(Error());
    } catch (const std::exception& error) {
        return error.what();
    }
}

void AnyTask::IgnoreFailure() const {
    outcome->Observe();
}

void AnyTask::WhenCompleted(Owner owner, Action<> action) const {
    // The callback takes a plain pointer: a shared one, held by the outcome's own callback, would
    // keep the outcome alive in a cycle.
    outcome->WhenSettled([owner = std::move(owner), action = std::move(action), settled = outcome.get()] {
        if (owner.IsAlive()) {
            action();
        } else {
            settled->Observe();
        }
    });
}

bool AnyTask::Suspend(Coroutine& waiter, bool isTemporary) const {
    // With only this task and its producer holding the outcome, nobody else can be waiting for the work.
    constexpr long SoleHolders = 2;
    const auto producer = outcome->producer.lock();
    // A kept copy of the task raises the count to three, and then the producer is not tied to this
    // waiter.
    if (isTemporary && producer && producer->HasFrame() && !producer->HasOwner() &&
        outcome.use_count() == SoleHolders) {
        producer->NestIn(waiter);
    }
    return waiter.Await(*outcome);
}

}  // namespace brinehold
