#pragma once

#include <thread>

#include "analytics/client/ISceneAdapter.h"
#include "framework/logging/Logger.h"
#include "platform/scene/Script.h"

namespace brinehold::analytics {

/// Links the client to the engine from a scene node of its own. Its routines end with that node.
class SceneAdapter : public Script, public ISceneAdapter {
public:
    SceneAdapter();

    /// Refuses a dispatcher that belongs to another thread.
    void SetThreadDispatcher(Ref<ThreadDispatcher> dispatcher) override;
    void AddListeners(Action<bool> pauseHandler, Action<> quitHandler) override;
    void RemoveListeners() override;
    RoutineHandle AttachRoutine(Routine routine) override;
    void DetachRoutine(RoutineHandle handle) override { handle.Stop(); }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    Ref<Logger> logger;
    Action<bool> onPause;
    Action<> onApplicationQuit;
    Ref<ThreadDispatcher> threadDispatcher;
    const std::thread::id mainThreadId = std::this_thread::get_id();
};

}  // namespace brinehold::analytics
