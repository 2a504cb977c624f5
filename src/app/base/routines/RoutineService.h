#pragma once

#include "app/base/routines/IRoutineService.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The routine host that the game logic owns and hands out through its services.
class RoutineService : public IRoutineService {
public:
    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(RoutineHandle handle) override;
    void StopAllRoutines() override;
    void Dispose() override;

private:
    void StartAndComplete(Routine routine, Ref<ICompleteRoutine> completed) override;

    Lifetime routines;
};

}  // namespace brinehold
