#pragma once

#include <functional>

#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// Hosts routines for code that is not part of the scene, and relays the application's pause and quit once its own
/// first frame is over. It comes into being on first use and lasts as long as the application, through reloads.
class SceneAttachment : public LifetimeOwner {
public:
    SceneAttachment();

    static SceneAttachment& GetInstance();

    static ListenerId ListenPause(Owner owner, Action<bool> callback);
    static void RemovePause(ListenerId listener);
    static ListenerId ListenQuit(Owner owner, Action<> callback);
    static void RemoveQuit(ListenerId listener);

    static RoutineHandle AttachRoutine(Routine routine);
    static RoutineHandle AttachRoutine(std::function<Routine()> body);
    static void EndRoutine(RoutineHandle handle);
    static void StopRoutines();
    /// Runs `routine` on the attachment and waits for it. Stopping the waiter leaves `routine` running.
    static Routine WaitRoutine(Routine routine);

private:
    Routine Boot();

    Lifetime routines;
    Event<bool> pauseListeners;
    Event<> quitListeners;
};

}  // namespace brinehold
