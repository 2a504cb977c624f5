#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Readies a new player's save, the bindings and the interface, and then wakes the global systems.
class StartGameTask : public BootstrapTask {
    void Start() override;
    void OnInterfaceReady();
};

}  // namespace brinehold
