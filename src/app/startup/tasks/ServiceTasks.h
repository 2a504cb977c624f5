#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Starts the service framework, and waits for it and for the A/B tests.
class OrvantoCoreServicesInitTask : public BootstrapTask {
    void Start() override;
};

/// Gives the loading screen the user id and the data version.
class LoadingScreenInfoTask : public BootstrapTask {
    void Start() override;
};

/// Registers the sanctions check and the cross-game id.
class EssentialServicesTask : public BootstrapTask {
    void Start() override;
};

/// Registers the store, the game server's storage and Facebook.
class NetworkServicesTask : public BootstrapTask {
    void Start() override;
};

}  // namespace brinehold
