#pragma once

#include <chrono>
#include <exception>
#include <vector>

#include "data/loader/GameDataKeys.h"
#include "platform/async/Routine.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ABTestSystem;
class DatabaseService;

/// The loader lingers over each table so that the loading bar can be followed. A test sets this slot's pause to zero.
struct DataLoaderPace {
    std::chrono::milliseconds pausePerTable{10};
};

/// Brings the static tables into the save store in two phases. The asset phase copies their texts into the save, once
/// per installation, where A/B tests may patch them. The data phase reads those texts into typed roots at every start.
///
/// Each phase ends by calling exactly one of its two callbacks. Without `onFailure`, a failure is reported instead.
class DataLoader : public virtual LifetimeOwner {
public:
    using FailureCallback = Action<std::exception_ptr>;

    static constexpr char DATA_MANIFEST_PATH[] = "Data/data_manifest_data";
    /// The store's flag that its texts are current.
    static constexpr char DATABASE_LOADED[] = "database_loaded";

    void LoadAssets(Action<> onComplete, FailureCallback onFailure = {});
    /// The asset phase, whatever the store already holds.
    void ReloadAssets(Action<> onComplete, FailureCallback onFailure = {});
    /// A table that is missing or does not read keeps the root that it had, if any, and the others load.
    void LoadData(Action<> onComplete, FailureCallback onFailure = {});

    const std::vector<GameDataKeys>& GetGameDataKeys();

private:
    Routine RunPhase(Routine phase, Action<> onComplete, FailureCallback onFailure);

    Routine StartAssetLoad();
    void LoadManifest();
    void LoadDatabase();
    void LoadTableText(const std::string& id);

    Routine StartDataLoad();
    Routine ApplyABTests();

    Injected<DatabaseService> database;
    Injected<ABTestSystem> abTestSystem;
    std::vector<GameDataKeys> gameDataKeys;
};

}  // namespace brinehold
