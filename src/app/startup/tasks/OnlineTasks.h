#pragma once

#include <exception>

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// A task that needs the game server. With cloud save switched off in the configuration the game starts without one.
class OnlineTask : public BootstrapTask {
protected:
    virtual void StartOnline() = 0;
    virtual void StartOffline() { Resolve(); }

private:
    void Start() final;
};

/// Readies the cloud storage. A reload keeps the one that it has.
class CloudInitialisationTask : public OnlineTask {
public:
    explicit CloudInitialisationTask(bool reloading = false) : isReloading(reloading) {}

private:
    void StartOnline() override;

    bool isReloading;
};

/// Signs the player's account in to the game server.
class CloudConnectTask : public OnlineTask {
    void StartOnline() override;
};

/// Stores the player's PvP profile on the server.
class CloudStartPvpTask : public OnlineTask {
    void StartOnline() override;
};

/// Learns the server's time, which sets off the catch-up on the time that the player was away.
class ServerTimeSyncTask : public OnlineTask {
    void StartOnline() override;
    void StartOffline() override;
    void OnRequestEnded();
    void OnRequestFailed(const std::exception& exception);

    bool answered = false;
};

/// Downloads the player's fleet.
class CloudStartFleetTask : public OnlineTask {
    void StartOnline() override;
};

}  // namespace brinehold
