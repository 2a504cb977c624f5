#include "app/base/routines/RoutineService.h"

#include <utility>

#include "platform/async/Time.h"
#include "platform/core/Errors.h"

namespace brinehold {
namespace {

Routine InternalRoutine(Routine routine, Ref<ICompleteRoutine> completed) {
    const int startFrame = Time::FrameCount();
    co_await std::move(routine);
    // A routine that never waits would otherwise be over before its starter could ask to hear of the end.
    if (Time::FrameCount() == startFrame) {
        co_await NextFrame();
    }
    completed->Completed();
}

}  // namespace

RoutineHandle RoutineService::StartRoutine(Routine routine) {
    if (!routines.IsAlive()) {
        throw InvalidOperationError("The routine service was disposed");
    }
    return brinehold::StartRoutine(routines, std::move(routine));
}

void RoutineService::StartAndComplete(Routine routine, Ref<ICompleteRoutine> completed) {
    completed->SetRoutine(StartRoutine(InternalRoutine(std::move(routine), completed)));
}

void RoutineService::StopRoutine(RoutineHandle handle) {
    handle.Stop();
}

void RoutineService::StopAllRoutines() {
    if (routines.IsAlive()) {
        routines.Renew();
    }
}

void RoutineService::Dispose() {
    routines.End();
}

}  // namespace brinehold
