#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Starts the service framework, and waits for it and for the A/B tests.
/// Starts the framework's services. Where the preferences were damaged past repair, the loading screen says so first,
/// since the services may then make the player a new identity.
class OrvantoCoreServicesInitTask : public BootstrapTask {
    void Start() override;
    void StartFramework();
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
