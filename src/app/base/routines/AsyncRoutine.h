#pragma once

#include <utility>

#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// How a routine stands, for the object that started it.
class IRoutineProgress {
public:
    virtual ~IRoutineProgress() = default;

    virtual bool IsCompleted() const = 0;
    /// Empty once the routine has completed.
    virtual RoutineHandle Routine() const = 0;
};

/// A running routine that calls back with a value when it ends.
template <class T = void>
class IAsyncRoutine : public virtual IRoutineProgress {
public:
    virtual const T& Data() const = 0;
    virtual void OnComplete(Owner owner, T data, Action<T> onComplete) = 0;
};

/// A running routine that calls back when it ends.
template <>
class IAsyncRoutine<void> : public virtual IRoutineProgress {
public:
    /// Replaces an earlier callback. One that is given after the end is never called.
    virtual void OnComplete(Owner owner, Action<> onComplete) = 0;
};

/// The routine service's side of an `IAsyncRoutine`.
class ICompleteRoutine {
public:
    virtual ~ICompleteRoutine() = default;

    /// Only the first call counts.
    virtual void Completed() = 0;
    virtual void SetRoutine(RoutineHandle handle) = 0;
};

/// What both forms of `AsyncRoutine` share.
class AsyncRoutineBase : public virtual IRoutineProgress, public ICompleteRoutine {
public:
    bool IsCompleted() const override { return completed; }
    RoutineHandle Routine() const override { return routine; }
    void SetRoutine(RoutineHandle handle) override { routine = std::move(handle); }

    void Completed() override {
        if (!std::exchange(completed, true)) {
            routine = {};
            Invoke(std::exchange(onCompleteAction, {}));
        }
    }

protected:
    Action<> onCompleteAction;

private:
    bool completed = false;
    RoutineHandle routine;
};

template <class T = void>
class AsyncRoutine : public AsyncRoutineBase, public IAsyncRoutine<T> {
public:
    const T& Data() const override { return data; }

    void OnComplete(Owner owner, T newData, Action<T> onComplete) override {
        data = std::move(newData);
        onCompleteAction = owner.Bind([this, onComplete] { Invoke(onComplete, data); });
    }

private:
    T data{};
};

template <>
class AsyncRoutine<void> : public AsyncRoutineBase, public IAsyncRoutine<> {
public:
    void OnComplete(Owner owner, Action<> onComplete) override {
        onCompleteAction = owner.Bind([onComplete] { Invoke(onComplete); });
    }
};

}  // namespace brinehold
