/*
 * Gives static access to one shared object that runs routines and passes on pause and quit events.
 * Listeners register with its own events, which `Boot` connects to the frame loop later, so they
 * can be added before that connection exists.
 */
#include "app/base/routines/SceneAttachment.h"

#include <utility>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"

namespace brinehold {

SceneAttachment::SceneAttachment() {
    // Started on the object itself and not on `routines`, so `StopRoutines` cannot cancel the
    // connection to the frame loop.
    StartRoutine(this, Boot());
}

Routine SceneAttachment::Boot() {
    co_await EndOfFrame();
    FrameLoop& loop = Slot<FrameLoop>();
    loop.pauseChanged.Add(this, [this](bool paused) { pauseListeners.Raise(paused); });
    loop.quitting.Add(this, [this] { quitListeners.Raise(); });
}

SceneAttachment& SceneAttachment::GetInstance() {
    return Slot<SceneAttachment>();
}

ListenerId SceneAttachment::ListenPause(Owner owner, Action<bool> callback) {
    return GetInstance().pauseListeners.Add(std::move(owner), std::move(callback));
}

void SceneAttachment::RemovePause(ListenerId listener) {
    GetInstance().pauseListeners.Remove(listener);
}

ListenerId SceneAttachment::ListenQuit(Owner owner, Action<> callback) {
    return GetInstance().quitListeners.Add(std::move(owner), std::move(callback));
}

void SceneAttachment::RemoveQuit(ListenerId listener) {
    GetInstance().quitListeners.Remove(listener);
}

RoutineHandle SceneAttachment::AttachRoutine(Routine routine) {
    return StartRoutine(GetInstance().routines, std::move(routine));
}

RoutineHandle SceneAttachment::AttachRoutine(std::function<Routine()> body) {
    // A coroutine lambda reads its captures from the lambda object, so the function itself is
    // passed on and not just the routine it returns.
    return StartRoutine(GetInstance().routines, std::move(body));
}

void SceneAttachment::EndRoutine(RoutineHandle handle) {
    handle.Stop();
}

void SceneAttachment::StopRoutines() {
    // Pause and quit listeners are kept apart from this lifetime and stay registered.
    GetInstance().routines.Renew();
}

Routine SceneAttachment::WaitRoutine(Routine routine) {
    const RoutineHandle handle = AttachRoutine(std::move(routine));
    co_await handle;
}

}  // namespace brinehold
