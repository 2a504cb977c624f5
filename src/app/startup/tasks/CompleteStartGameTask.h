#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Loads the first level, opens its HUD and writes the whole save, which from then on may replace the backup.
class CompleteStartGameTask : public BootstrapTask {
public:
    explicit CompleteStartGameTask(bool reloading = false) : isReloading(reloading) {}

private:
    void Start() override;

    bool isReloading;
};

}  // namespace brinehold
