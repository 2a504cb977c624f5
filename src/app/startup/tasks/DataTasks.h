#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Opens the save and copies the texts of the tables into it.
class AssetLoaderTask : public BootstrapTask {
    void Start() override;
};

/// Reads the tables into their records.
class DataLoaderTask : public BootstrapTask {
    void Start() override;
};

/// Brings the save forward to this build's data version.
class InitialiseDataVersionTask : public BootstrapTask {
public:
    explicit InitialiseDataVersionTask(bool reloading = false, bool userInitiatedLogOut = false)
        : isReloading(reloading), userLoggedOut(userInitiatedLogOut) {}

private:
    void Start() override;

    bool isReloading;
    bool userLoggedOut;
};

/// Makes everything that remembers records read them from the store again.
void DropCachedRecords();

}  // namespace brinehold
