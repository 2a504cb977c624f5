#pragma once

#include <utility>

#include "framework/scene/SceneAttachment.h"
#include "platform/async/Routine.h"

namespace brinehold {

/// Runs the routines of an HTTP transport or a REST adapter.
class IRoutineController {
public:
    virtual ~IRoutineController() = default;

    virtual RoutineHandle Start(Routine routine) = 0;
    virtual void Stop(RoutineHandle handle) = 0;
};

/// Runs them on the framework's scene attachment.
class RoutineController : public IRoutineController {
public:
    RoutineHandle Start(Routine routine) override {
        return framework::SceneAttachment::AttachRoutine(std::move(routine));
    }

    void Stop(RoutineHandle handle) override { framework::SceneAttachment::KillRoutine(std::move(handle)); }
};

}  // namespace brinehold
