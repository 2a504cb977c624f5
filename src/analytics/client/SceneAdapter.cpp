/*
 * Carries engine signals into the client. Awake subscribes to pause and quit, which are passed to
 * the handlers stored by AddListeners, and Update runs the dispatcher's tasks on the main thread.
 */
#include "analytics/client/SceneAdapter.h"

#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/scheduling/ThreadDispatcher.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"

namespace brinehold::analytics {

SceneAdapter::SceneAdapter() : logger(AnalyticsLogger("SceneAdapter")) {}

void SceneAdapter::SetThreadDispatcher(Ref<ThreadDispatcher> dispatcher) {
    // mainThreadId is taken during construction, so the adapter has to be made on the main thread.
    // A refused dispatcher becomes null and also displaces one accepted earlier, after which
    // Update runs no tasks.
    if (dispatcher->OwnerThreadId() != mainThreadId) {
        logger->Error("ThreadDispatcher owner id and main thread id is not matched. This can cause a lot of errors.");
        dispatcher = nullptr;
    }
    threadDispatcher = std::move(dispatcher);
}

void SceneAdapter::AddListeners(Action<bool> pauseHandler, Action<> quitHandler) {
    logger->Debug("Added listeners.");
    // There is room for one pair of handlers: a second call replaces the first pair.
    onPause = std::move(pauseHandler);
    onApplicationQuit = std::move(quitHandler);
}

void SceneAdapter::RemoveListeners() {
    logger->Debug("Removing listeners.");
    // Only the handlers go; the subscriptions made in Awake stay.
    onPause = {};
    onApplicationQuit = {};
}

RoutineHandle SceneAdapter::AttachRoutine(Routine routine) {
    return StartRoutine(std::move(routine));
}

void SceneAdapter::Awake() {
    FrameLoop& loop = Slot<FrameLoop>();
    loop.pauseChanged.Add(this, [this](bool paused) { OnApplicationPause(paused); });
    loop.quitting.Add(this, [this] { OnApplicationQuit(); });
}

void SceneAdapter::Update() {
    if (threadDispatcher) {
        threadDispatcher->ExecuteTasks();
    }
}

void SceneAdapter::OnApplicationPause(bool paused) {
    logger->Debug("Pause Received: {0}", paused);
    Invoke(onPause, paused);
}

void SceneAdapter::OnApplicationQuit() {
    logger->Debug("Quit Received.");
    Invoke(onApplicationQuit);
}

}  // namespace brinehold::analytics
