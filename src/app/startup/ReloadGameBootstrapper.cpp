/*
 * Describes the reload as a graph of named tasks, using some of the cold start's task types with
 * their reload flag set. The tasks form a single chain from the unload to the cloud connection,
 * and only then branch.
 */
#include "app/startup/ReloadGameBootstrapper.h"

#include "app/startup/tasks/AccountTasks.h"
#include "app/startup/tasks/CompleteStartGameTask.h"
#include "app/startup/tasks/DataTasks.h"
#include "app/startup/tasks/OnlineTasks.h"
#include "app/startup/tasks/ReloadTasks.h"
#include "app/startup/tasks/StartGameTask.h"

namespace brinehold {

void ReloadGameBootstrapper::DeclareTasks() {
    constexpr bool reloading = true;
    CreateTask<ReloadUnloadTask>("ReloadUnloadTask");
    CreateTask<ReloadServicesTask>("ReloadServicesTask");
    CreateTask<ReloadAssetsAndDataTask>("ReloadAssetsAndDataTask");
    // The log-out choice reaches the save only through this task. The name differs from the type,
    // and the edges below use the name.
    CreateTask<InitialiseDataVersionTask>("ReloadDataVersionTask", reloading, userLoggedOut);
    CreateTask<ReloadAccountToken>("ReloadAccountToken");
    CreateTask<ReloadStoreTask>("ReloadStoreTask");
    CreateTask<StartGameTask>("StartGameTask");
    CreateTask<CloudInitialisationTask>("CloudReloadInitialisationTask", reloading);
    CreateTask<CloudConnectTask>("CloudConnectTask");
    CreateTask<CloudStartPvpTask>("CloudStartPvpTask");
    CreateTask<CloudStartFleetTask>("CloudStartFleetTask");
    CreateTask<CompleteStartGameTask>("CompleteStartGameTask", reloading);
    AddDependenciesForReload();
}

// The unload has no row because it comes first; each later step works on what the one before it
// has renewed.
void ReloadGameBootstrapper::AddDependenciesForReload() {
    AddDependencies("ReloadServicesTask", {"ReloadUnloadTask"});
    AddDependencies("ReloadAssetsAndDataTask", {"ReloadServicesTask"});
    AddDependencies("ReloadDataVersionTask", {"ReloadAssetsAndDataTask"});
    AddDependencies("ReloadAccountToken", {"ReloadDataVersionTask"});
    AddDependencies("ReloadStoreTask", {"ReloadAccountToken"});
    AddDependencies("StartGameTask", {"ReloadStoreTask"});
    AddDependencies("CloudReloadInitialisationTask", {"StartGameTask"});
    AddDependencies("CloudConnectTask", {"CloudReloadInitialisationTask"});
    // PvP, fleet and completion each wait for the connection alone, so completion does not wait
    // for the other two.
    AddDependencies("CloudStartPvpTask", {"CloudConnectTask"});
    AddDependencies("CloudStartFleetTask", {"CloudConnectTask"});
    AddDependencies("CompleteStartGameTask", {"CloudConnectTask"});
}

}  // namespace brinehold
