#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Takes the running game apart. Nothing can be bought from here until `ReloadStoreTask`.
class ReloadUnloadTask : public BootstrapTask {
    void Start() override;
};

/// Reads the save from disk again, and marks the tables as out of date.
class ReloadServicesTask : public BootstrapTask {
    void Start() override;
};

/// Loads the tables again.
class ReloadAssetsAndDataTask : public BootstrapTask {
    void Start() override;
};

/// Brings the store back.
class ReloadStoreTask : public BootstrapTask {
    void Start() override;
};

/// Loads the tables afresh in a build with AUTO_RELOAD_ASSETS. It is in neither graph.
class AutoReloadAssetsTask : public BootstrapTask {
    void Start() override;
    void OnAssetsLoaded();
    void OnDataLoaded();
};

}  // namespace brinehold
