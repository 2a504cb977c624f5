#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Action.h"

namespace brinehold {

class Coroutine;

/// How a piece of asynchronous work ended: the state that a task, its source and its waiters share. It settles once
/// and then runs its continuations at once, in order. A failure that nobody ever looked at is reported.
class Outcome : public std::enable_shared_from_this<Outcome> {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    virtual ~Outcome();

    /// Succeeds, or fails when given an error. Returns false, and does nothing, when already settled.
    bool Settle(std::exception_ptr failure = nullptr);
    bool Cancel();

    /// Runs `continuation` when settled, which may be now.
    void WhenSettled(Action<> continuation);

    bool IsSettled() const;
    bool HasFailed() const;
    bool IsCanceled() const;

    /// These three take responsibility for a failure: it will not be reported.
    void Observe();
    std::exception_ptr Error();
    void ThrowUnlessSucceeded();

    /// The coroutine that is working towards this outcome, if any.
    std::weak_ptr<Coroutine> producer;

private:
    std::vector<Action<>> continuations;
    std::exception_ptr error;
    bool isSettled = false;
    bool isObserved = false;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<T> value;
};

template <>
struct OutcomeOf<void> : Outcome {};

}  // namespace brinehold
