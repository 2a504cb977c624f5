/*
 * Records how work ended as a flag and an error, and passes the news on. `WhenSettled` queues a
 * continuation until `Settle` runs it, or runs it at once if that has already happened. Taking the
 * error marks it as observed, which keeps the destructor from reporting it.
 */
#include "platform/async/Outcome.h"

#include <utility>

#include "platform/async/AsyncErrors.h"
#include "platform/core/Reports.h"

namespace brinehold {

Outcome::~Outcome() {
    if (error && !isObserved && !IsCanceled()) {
        Guarded([this] { std::rethrow_exception(error); });
    }
}

bool Outcome::Settle(std::exception_ptr failure) {
    if (isSettled) {
        return false;
    }
    // A continuation may drop the last task that refers to this outcome.
    const auto self = shared_from_this();
    isSettled = true;
    error = std::move(failure);
    // The flag and the error are set by now, and the member list is emptied first, so a
    // continuation that calls `WhenSettled` again is run at once and does not alter the list being
    // walked.
    for (const Action<>& continuation : std::exchange(continuations, {})) {
        Guarded([&] { continuation(); });
    }
    return true;
}

bool Outcome::Cancel() {
    return Settle(std::make_exception_ptr(OperationCanceledError("The operation was canceled.")));
}

void Outcome::WhenSettled(Action<> continuation) {
    if (!isSettled) {
        continuations.push_back(std::move(continuation));
        return;
    }
    const auto self = shared_from_this();
    Guarded([&] { continuation(); });
}

bool Outcome::IsSettled() const {
    return isSettled;
}

bool Outcome::HasFailed() const {
    return error != nullptr;
}

bool Outcome::IsCanceled() const {
    if (!error) {
        return false;
    }
    // An exception pointer does not tell its type, so the error is thrown and caught here; this
    // does not count as observing it.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void Outcome::Observe() {
    isObserved = true;
}

std::exception_ptr Outcome::Error() {
    Observe();
    return error;
}

void Outcome::ThrowUnlessSucceeded() {
    if (!isSettled) {
        throw InvalidOperationError("The task has not completed yet");
    }
    if (error) {
        std::rethrow_exception(Error());
    }
}

}  // namespace brinehold
