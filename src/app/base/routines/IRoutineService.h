#pragma once

#include <utility>

#include "app/base/routines/AsyncRoutine.h"
#include "platform/async/Routine.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Runs routines for objects that are not part of the scene. Reloading the game stops them all.
class IRoutineService {
public:
    virtual ~IRoutineService() = default;

    virtual RoutineHandle StartRoutine(Routine routine) = 0;

    /// Starts the routine and gives a handle that tells of its end. A stopped routine never completes its handle.
    template <class T = void>
    Ref<IAsyncRoutine<T>> StartAsyncRoutine(Routine routine) {
        const auto handle = MakeRef<AsyncRoutine<T>>();
        StartAndComplete(std::move(routine), handle);
        return handle;
    }

    virtual void StopRoutine(RoutineHandle handle) = 0;
    virtual void StopAllRoutines() = 0;
    /// Stops every routine for good: the service starts no more.
    virtual void Dispose() = 0;

protected:
    virtual void StartAndComplete(Routine routine, Ref<ICompleteRoutine> completed) = 0;
};

}  // namespace brinehold
