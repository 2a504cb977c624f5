#pragma once

#include <exception>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Hooks.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ApplicationInfoDataModel;
class BaseBootstrapper;
class BootstrapTask;

/// Starts the game by running a graph of tasks, and announces "start_game_completed" when all have resolved. The first
/// failure stops the graph and raises the loading error; nothing goes on until the player retries.
class BootstrapService : public IInitializable, public virtual LifetimeOwner {
public:
    /// Runs the cold start.
    void Initialize() override;
    void Start(Ref<BaseBootstrapper> graph);
    /// Resumes a graph that has not finished, with its own flags. After a finished one it runs the reload graph.
    void ReloadBootstrap(bool userLoggedOut);
    bool HasFinished() const;

private:
    void StartNextTasks();
    void StartTask(const Ref<BootstrapTask>& task);
    void OnTaskResolved(const Ref<BootstrapTask>& task, double startedAt);
    bool IsCurrent(const Ref<BootstrapTask>& task) const;
    void BootstrapFinished();
    void ErrorOccured(const std::exception& exception);

    Injected<ApplicationInfoDataModel> applicationInfoDataModel;
    Ref<BaseBootstrapper> currentBootstrapper;
    double startTime = 0;
    /// Counts the reloads, so that a pass can tell that one happened under it.
    int attempt = 0;
    bool bootstrapStopped = false;
};

}  // namespace brinehold
