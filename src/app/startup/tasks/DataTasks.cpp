/*
 * Connects the start-up tasks to the data loader and the version service, handing each a callback
 * for success and one for failure.
 */
#include "app/startup/tasks/DataTasks.h"

#include "analytics/AnalyticTracker.h"
#include "app/startup/FunnelSteps.h"
#include "data/loader/DataLoader.h"
#include "data/queries/CacheHandlers.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataVersionService.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

void AssetLoaderTask::Start() {
    const Injected<DatabaseService> database;
    // The backup is held before the save is opened, and stays held until CompleteStartGameTask
    // releases it.
    database->HoldBackup();
    database->Initialize();
    Injected<DataLoader>()->LoadAssets(FinishWith(FunnelSteps::AssetsLoadComplete), FailWithError());
}

void DataLoaderTask::Start() {
    Injected<DataLoader>()->LoadData(FinishWith(FunnelSteps::DataLoader), FailWithError());
}

void InitialiseDataVersionTask::Start() {
    // One task serves both funnels, so the step depends on the kind of start.
    const FunnelStep step = isReloading ? FunnelSteps::ReloadDataVersion : FunnelSteps::MigratorsFinished;
    Injected<DataVersionService>()->Initialize(FinishWith(step), isReloading, userLoggedOut, FailWithError());
}

void DropCachedRecords() {
    // Caches go first, so that the refreshed analytics references cannot come from old entries.
    ClearAllCaches();
    AnalyticTracker::RefreshReferences();
}

}  // namespace brinehold
