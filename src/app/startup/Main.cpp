/*
 * Drives the game from the scene's root by switching between loading and running. Events choose
 * the state: a reload event shows the loading bar and stops the systems, and the completed event
 * does the reverse. The flag executeFrame carries that state into Update and LateUpdate, which do
 * nothing while it is false.
 */
#include "app/startup/Main.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/loop/SystemSwitcher.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/startup/BootstrapService.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/loading/AsyncProgressBar.h"

namespace brinehold {

void Main::Awake() {
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_GAME);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_LOGOUT_GAME);
    ShowLoading();
}

void Main::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_RELOAD_GAME) {
        ReloadBootstrap(/*userLoggedOut=*/false);
    } else if (eventId == Constants::EVENT_RELOAD_LOGOUT_GAME) {
        ReloadBootstrap(/*userLoggedOut=*/true);
    } else if (eventId == Constants::EVENT_START_GAME_COMPLETED) {
        OnStartGameCompleted();
    }
}

void Main::Update() {
    if (executeFrame) {
        SystemSwitcher::Execute();
        AnalyticTracker::UpdatePingTime();
    }
}

void Main::LateUpdate() {
    if (executeFrame) {
        SystemSwitcher::LateExecute();
    }
}

void Main::ShowLoading() {
    // Clears what an earlier attempt may have left, so that a new one does not start with an old
    // error showing.
    applicationInfoDataModel->loadingError.SetValue(false);
    applicationInfoDataModel->damagedSave.SetValue(false);
    asyncProgressBar->SetActive(true);
}

void Main::ReloadBootstrap(bool userLoggedOut) {
    ShowLoading();
    // Cleared before the reload begins, so that no later frame runs systems whose level is being
    // taken down.
    executeFrame = false;
    bootstrapService->ReloadBootstrap(userLoggedOut);
}

void Main::OnStartGameCompleted() {
    // Game time resumes before the flag lets the next Update run the systems.
    GameTimeSystem::Resume();
    executeFrame = true;
    asyncProgressBar->SetActive(false);
}

REGISTER_SCRIPT(Main);

}  // namespace brinehold
