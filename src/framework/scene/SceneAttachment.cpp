#include "framework/scene/SceneAttachment.h"

#include <utility>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"

namespace brinehold::framework {

SceneAttachment::SceneAttachment() {
    FrameLoop& loop = Slot<FrameLoop>();
    loop.On(FramePhase::Update, this, [this] { updateListeners.Raise(); });
    loop.pauseChanged.Add(this, [this](bool paused) { pauseListeners.Raise(paused); });
}

SceneAttachment& SceneAttachment::GetInstance() {
    return Slot<SceneAttachment>();
}

void SceneAttachment::AddPauseListener(const Owner& owner, Action<bool> pauseAction) {
    Event<bool>& listeners = GetInstance().pauseListeners;
    if (!listeners.Has(owner)) {
        listeners.Add(owner, std::move(pauseAction));
    }
}

void SceneAttachment::RemovePauseListener(const Owner& owner) {
    GetInstance().pauseListeners.Remove(owner);
}

void SceneAttachment::AddUpdateListener(const Owner& owner, Action<> updateAction) {
    Event<>& listeners = GetInstance().updateListeners;
    if (!listeners.Has(owner)) {
        listeners.Add(owner, std::move(updateAction));
    }
}

void SceneAttachment::RemoveUpdateListener(const Owner& owner) {
    GetInstance().updateListeners.Remove(owner);
}

RoutineHandle SceneAttachment::AttachRoutine(Routine routine) {
    return StartRoutine(GetInstance().routines, std::move(routine));
}

RoutineHandle SceneAttachment::AttachRoutine(std::function<Routine()> body) {
    return StartRoutine(GetInstance().routines, std::move(body));
}

void SceneAttachment::KillRoutine(RoutineHandle handle) {
    handle.Stop();
}

void SceneAttachment::KillAllRoutines() {
    GetInstance().routines.Renew();
}

}  // namespace brinehold::framework
