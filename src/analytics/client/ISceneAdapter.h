#pragma once

#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

class ThreadDispatcher;

namespace analytics {

/// The client's link to the engine: frames, routines, and the notices of pausing and quitting.
class ISceneAdapter : public virtual LifetimeOwner {
public:
    /// Its queue is run once a frame.
    virtual void SetThreadDispatcher(Ref<ThreadDispatcher> dispatcher) = 0;
    virtual void AddListeners(Action<bool> pauseHandler, Action<> quitHandler) = 0;
    virtual void RemoveListeners() = 0;
    virtual RoutineHandle AttachRoutine(Routine routine) = 0;
    virtual void DetachRoutine(RoutineHandle handle) = 0;
};

}  // namespace analytics

}  // namespace brinehold
