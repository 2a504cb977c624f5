/*
 * Takes a running game apart and brings its data and store back without a new process.
 * `ReloadUnloadTask` destroys the store that `ReloadStoreTask` later wakes, and
 * `ReloadServicesTask` marks the tables as not loaded. Loads run in a chain: data is asked for
 * only once the assets are in, and a failure at either stage fails the task.
 */
#include "app/startup/tasks/ReloadTasks.h"

#include <string>

#include "accounts/abtests/ABTestSystem.h"
#include "accounts/user/IUserService.h"
#include "analytics/service/AnalyticsService.h"
#include "app/base/loop/SystemSwitcher.h"
#include "app/base/routines/IRoutineService.h"
#include "app/startup/FunnelSteps.h"
#include "app/startup/tasks/DataTasks.h"
#include "commands/logic/IGameServices.h"
#include "data/loader/DataLoader.h"
#include "data/store/DatabaseService.h"
#include "entities/factory/FactoryPool.h"
#include "framework/game/GameServices.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "store/service/IStoreService.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {

namespace {

// Registers getters, not values, so analytics reads the test and variant from the database
// whenever it calls them. If the analytics service is not an `AnalyticsService`, nothing is added.
void AddABTestToAnalytics() {
    const auto analytics = RefCast<AnalyticsService>(GameServices::Analytics());
    if (!analytics) {
        return;
    }
    const auto stored = [](const char* key) {
        // The closure holds the bare pointer and no copy of the text, so a key must outlive it.
        // The string literals passed below last for the whole run.
        return [key] { return Injected<DatabaseService>()->Get<std::string>(key); };
    };
    analytics->AddConfigFromContext("test_key", stored("ab_test_key"));
    analytics->AddConfigFromContext("variant_key", stored("ab_test_variant_key"));
}

}  // namespace

void ReloadUnloadTask::Start() {
    Injected<LevelLoaderSystem>()->UnloadLevel();
    Injected<IGameServices>()->RoutineService().StopAllRoutines();
    FactoryPool::ClearPools();
    SystemSwitcher::GlobalTearDown();
    GameServices::StoreService()->Destroy();
    Finish(FunnelSteps::ReloadUnload);
}

void ReloadServicesTask::Start() {
    const Injected<DatabaseService> database;
    database->EnableDatabase();
    database->HoldBackup();
    database->ReloadDatabase();
    DropCachedRecords();
    // Both flags are cleared only after `ReloadDatabase`, since reading the save again could bring
    // their old values back.
    database->Set(DataLoader::DATABASE_LOADED, false, /*persist=*/true);
    database->Set(ABTestSystem::GAME_CONFIGS_VARIANTS_APPLIED, false, /*persist=*/true);

    AddABTestToAnalytics();
    Injected<ApplicationInfoDataModel>()->userId.SetValue(GameServices::User()->GetUserId());
    Finish(FunnelSteps::ReloadServices);
}

void ReloadAssetsAndDataTask::Start() {
    const auto loadData = [this] {
        Injected<DataLoader>()->LoadData(Callback([this] { Resolve(); }), FailWithError());
    };
    Injected<DataLoader>()->LoadAssets(Callback(loadData), FailWithError());
    // Sent once `LoadAssets` has been called, without waiting for its callback. The task itself
    // resolves only after `LoadData`.
    FunnelSteps::ReloadAssets.Send();
}

void ReloadStoreTask::Start() {
    const Ref<IStoreService> store = GameServices::StoreService();
    store->Awake();
    store->Start();
    Finish(FunnelSteps::ReloadStore);
}

void AutoReloadAssetsTask::Start() {
#ifdef AUTO_RELOAD_ASSETS
    Injected<DataLoader>()->ReloadAssets(Callback([this] { OnAssetsLoaded(); }), FailWithError());
#else
    // Without the build flag nothing is loaded, but the task still resolves, so whatever waits for
    // it is not held up.
    Log::Error("AUTO RELOAD TASK SHOULD ONLY RUN IF AUTO_RELOAD_ASSETS IS ENABLED!");
    Resolve();
#endif
}

void AutoReloadAssetsTask::OnAssetsLoaded() {
    Injected<DataLoader>()->LoadData(Callback([this] { OnDataLoaded(); }), FailWithError());
}

void AutoReloadAssetsTask::OnDataLoaded() {
    // Dropped only when the new data is in, so that no record read from the old tables during the
    // load stays cached.
    DropCachedRecords();
    Resolve();
}

}  // namespace brinehold
