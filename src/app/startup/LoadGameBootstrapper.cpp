/*
 * Describes the cold start as a graph of named tasks. DeclareTasks creates the tasks first and
 * then adds the edges, where the first name waits for the names in braces. Four tasks wait for
 * nothing, and the branches that the game needs meet again in StartGameTask. After that the online
 * tasks follow, up to the task that completes the start.
 */
#include "app/startup/LoadGameBootstrapper.h"

#include "app/startup/tasks/AccountTasks.h"
#include "app/startup/tasks/CompleteStartGameTask.h"
#include "app/startup/tasks/DataTasks.h"
#include "app/startup/tasks/InitialiseGameSystemsTask.h"
#include "app/startup/tasks/OnlineTasks.h"
#include "app/startup/tasks/PlatformTasks.h"
#include "app/startup/tasks/ServiceTasks.h"
#include "app/startup/tasks/StartGameTask.h"
#include "app/startup/tasks/VersionCheckTask.h"

namespace brinehold {

// The strings, not the C++ types, are what the edges refer to. ErrorReportingInitialisationTask,
// for example, is known as "ErrorReportingTask", so a renamed string has to change in both
// methods.
void LoadGameBootstrapper::DeclareTasks() {
    CreateTask<ClientSettingsTask>("ClientSettingsTask");
    CreateTask<AssetLoaderTask>("AssetLoaderTask");
    CreateTask<LoadSpriteAtlasesTask>("LoadSpriteAtlasesTask");
    CreateTask<OrvantoCoreServicesInitTask>("OrvantoCoreServicesInitTask");
    CreateTask<LoadingScreenInfoTask>("LoadingScreenInfoTask");
    CreateTask<ErrorReportingInitialisationTask>("ErrorReportingTask");
    CreateTask<EssentialServicesTask>("EssentialServicesTask");
    CreateTask<VersionCheckTask>("VersionCheckTask");
    CreateTask<NetworkServicesTask>("NetworkServicesTask");
    CreateTask<InitialiseEngineServicesTask>("InitialiseEngineServicesTask");
    CreateTask<CrashlyticsInitialisationTask>("CrashlyticsInitialisationTask");
    CreateTask<BugsnagInitialisationTask>("BugsnagInitialisationTask");
    CreateTask<DataLoaderTask>("DataLoaderTask");
    CreateTask<OrvoAccountAndAdditionalServicesTask>("OrvoAccountAndAdditionalServicesTask");
    CreateTask<InitialiseGameSystemsTask>("InitialiseGameSystemsTask");
    CreateTask<InitialiseDataVersionTask>("InitialiseDataVersionTask");
    CreateTask<StartGameTask>("StartGameTask");
    CreateTask<CloudInitialisationTask>("CloudInitialisationTask");
    CreateTask<CloudConnectTask>("CloudConnectTask");
    CreateTask<CloudStartPvpTask>("CloudStartPvpTask");
    CreateTask<ServerTimeSyncTask>("ServerTimeSyncTask");
    CreateTask<CloudStartFleetTask>("CloudStartFleetTask");
    CreateTask<CompleteStartGameTask>("CompleteStartGameTask");
    AddDependenciesForBootstrapping();
}

// ClientSettingsTask, AssetLoaderTask, LoadSpriteAtlasesTask and OrvantoCoreServicesInitTask have
// no row here because they have no prerequisites.
void LoadGameBootstrapper::AddDependenciesForBootstrapping() {
    AddDependencies("LoadingScreenInfoTask", {"OrvantoCoreServicesInitTask"});
    AddDependencies("ErrorReportingTask", {"OrvantoCoreServicesInitTask"});
    AddDependencies("EssentialServicesTask", {"OrvantoCoreServicesInitTask"});
    AddDependencies("VersionCheckTask", {"EssentialServicesTask"});
    AddDependencies("CrashlyticsInitialisationTask", {"VersionCheckTask"});
    AddDependencies("BugsnagInitialisationTask", {"VersionCheckTask"});
    AddDependencies("InitialiseEngineServicesTask", {"VersionCheckTask"});
    AddDependencies("NetworkServicesTask", {"VersionCheckTask"});
    // AssetLoaderTask opens the database, which has to happen before the tables are read. The
    // network services bring in the version check, since they wait for it.
    AddDependencies("DataLoaderTask", {"OrvantoCoreServicesInitTask", "AssetLoaderTask", "NetworkServicesTask"});
    AddDependencies("OrvoAccountAndAdditionalServicesTask", {"DataLoaderTask"});
    // The systems task reads the zone maps and the game config, so the tables have to be loaded
    // first.
    AddDependencies("InitialiseGameSystemsTask", {"DataLoaderTask", "ErrorReportingTask"});
    AddDependencies("InitialiseDataVersionTask", {"InitialiseGameSystemsTask"});
    // The joining point: migrated save, account, sprites and engine services all have to be ready.
    AddDependencies("StartGameTask", {"InitialiseDataVersionTask", "OrvoAccountAndAdditionalServicesTask",
                                      "LoadSpriteAtlasesTask", "InitialiseEngineServicesTask"});
    AddDependencies("CloudInitialisationTask", {"StartGameTask"});
    AddDependencies("CloudConnectTask", {"CloudInitialisationTask"});
    AddDependencies("CloudStartPvpTask", {"CloudConnectTask"});
    AddDependencies("CloudStartFleetTask", {"CloudStartPvpTask"});
    // Time sync and PvP both wait only for the connection, so they may overlap.
    AddDependencies("ServerTimeSyncTask", {"CloudConnectTask"});
    // PvP and fleet are not prerequisites, so the first level can load before they have finished.
    AddDependencies("CompleteStartGameTask", {"ServerTimeSyncTask"});
}

}  // namespace brinehold
