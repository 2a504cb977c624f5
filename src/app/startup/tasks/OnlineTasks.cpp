/*
 * Runs the start-up steps that talk to the game server, all behind one check of the cloud save
 * setting. `Start` is final and sends a task down its online or its offline path; a task without
 * offline work of its own resolves there at once. Online, a task hands its service a callback that
 * finishes with a funnel step, and the connect, PvP and fleet tasks add one that rejects. The time
 * sync differs: it pieces its outcome together from several callbacks.
 */
#include "app/startup/tasks/OnlineTasks.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/TimeService.h"
#include "app/startup/FunnelSteps.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Time.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/inject/Injected.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/loading/AsyncProgress.h"

namespace brinehold {

// The setting is read when the task starts, so the game configuration has to be loaded before an
// online task runs.
void OnlineTask::Start() {
    if (Injected<DataProviderSystem>()->GetGameConfig()->cloudSaveEnabled) {
        StartOnline();
    } else {
        StartOffline();
    }
}

void CloudInitialisationTask::StartOnline() {
    AsyncProgress::SetProgressText("Connecting...");
    Injected<CloudService>()->Initialize(isReloading, FinishWith(FunnelSteps::CloudServiceConnected));
}

void CloudConnectTask::StartOnline() {
    AsyncProgress::SetProgressText("Authenticating...");
    // The same code reaches the player and the rejection: code 7 shows "Failed to authenticate.
    // Error 7" and rejects with the same number.
    const auto onFailure = [this](int errorCode) {
        AsyncProgress::SetProgressText(Format("Failed to authenticate. Error {0}", errorCode));
        Reject(Format("[Cloud] failed to connect to cloud - Error {0}", errorCode));
    };
    Injected<CloudSystem>()->Connect(FinishWith(FunnelSteps::CloudSystemConnected), Callback(onFailure));
}

void CloudStartPvpTask::StartOnline() {
    AsyncProgress::SetProgressText("Downloading server profile...");
    const auto onFailure = [this] {
        AsyncProgress::SetProgressText("Failed to initialize profile...");
        Reject("[Cloud] failed to initialise PvP.");
    };
    Injected<PvpService>()->InitializeProfile(FinishWith(FunnelSteps::PvpConnected), Callback(onFailure));
}

void ServerTimeSyncTask::StartOnline() {
    // Storing the time does not end the task. `answered` lets `OnRequestEnded` tell a request that
    // brought a time from one that ended without it.
    const auto onTime = [this](DateTime serverTime) {
        Injected<TimeService>()->SetServerTime(serverTime);
        answered = true;
    };
    const auto onError = [this](const std::exception& exception) { OnRequestFailed(exception); };
    TaskExtensions::Await(this, Injected<PvpService>()->GetServerTime(Callback(onTime)),
                          Callback([this] { OnRequestEnded(); }), Callback(onError));
}

void ServerTimeSyncTask::StartOffline() {
    const DateTime now = Time::UtcNow();
    Injected<TimeService>()->SetServerTime(now);
    // Offline there is no request to set off this event, so the task dispatches it itself. The
    // time is stored first, so a listener that asks `TimeService` finds the same `now`, and the
    // task resolves last.
    EventDispatcherService<DateTime>::Dispatch(Constants::EVENT_ON_SERVER_TIME_RETURNED, now);
    Resolve();
}

// The service announces the time only after its callback. Resolving any earlier would load the first level before the
// catch-up, and the level's timers would then be moved on twice.
void ServerTimeSyncTask::OnRequestEnded() {
    if (answered) {
        Finish(FunnelSteps::ServerTimeSynced);
    } else {
        Reject("[Cloud] failed to get the server time.");
    }
}

// Handles a request that threw, as opposed to one that ended without a time. The exception's own
// text becomes the reason for the rejection.
void ServerTimeSyncTask::OnRequestFailed(const std::exception& exception) {
    ErrorReporting::RecordException("[Bootstrap] ServerTimeSyncTask Exception",
                                    Format("Exception: {0}", exception.what()));
    Reject(exception.what());
}

void CloudStartFleetTask::StartOnline() {
    AsyncProgress::SetProgressText("Downloading fleet data...");
    const auto onFailure = [this] {
        Reject("[Cloud] failed to initialise Fleet Service.");
        AsyncProgress::SetProgressText("Failed to initialize fleet...");
    };
    Injected<FleetService>()->InitializeProfile(FinishWith(FunnelSteps::FleetConnected), Callback(onFailure));
}

}  // namespace brinehold
