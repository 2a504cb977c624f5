/*
 * Blocks touches and dialogs while the panel is enabled, and restarts the game from its one
 * button. A press first cancels all active tokens; success leads to Restart, and failure is
 * recorded and leaves the panel up for another press.
 */
#include "online_ui/notices/DisconnectPanelViewPresenter.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/LevelGestureService.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "island/dialogs/DialogSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "server/cloud/CloudService.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(DisconnectPanelViewPresenter);

void DisconnectPanelViewPresenter::Awake() {
    tryAgainButton->onClick.Add(this, [this] { OnTryAgainButton(); });
}

void DisconnectPanelViewPresenter::OnEnable() {
    // An earlier press may have left the button disabled, so each opening enables it anew.
    tryAgainButton->SetInteractable(true);
    BlockPlay(true);
}

void DisconnectPanelViewPresenter::OnDisable() {
    BlockPlay(false);
}

// The three services take the opposite sense: blocked true passes false to each.
void DisconnectPanelViewPresenter::BlockPlay(bool blocked) {
    levelGestureService->EnableTouch(!blocked);
    zoneGestureService->EnableTouch(!blocked);
    dialogSystem->ToggleInteractable(!blocked);
}

void DisconnectPanelViewPresenter::OnTryAgainButton() {
    // Disabled while the cancellation runs, so a second tap cannot start another one.
    tryAgainButton->SetInteractable(false);
    // This panel blocks all play and try again is its only way out, so a failure hands the button back.
    TaskExtensions::Await(
        this, cancellationTokenService->AsyncCancelAllActiveTokens(), [this] { Restart(); },
        [this](const std::exception& exception) {
            ErrorReporting::RecordException(
                "[PvP] Disconnection Error",
                std::string("Exception caught while cancelling tokens: ") + exception.what());
            tryAgainButton->SetInteractable(true);
        });
}

// Runs only after the cancellation succeeded. The cloud service is initialized for a reload before
// the event goes out to its listeners.
void DisconnectPanelViewPresenter::Restart() {
    guiService->CloseAllPanels(false);
    BlockPlay(false);
    cloudService->Initialize(/*isReload=*/true);
    EventDispatcherService<>::Dispatch(Constants::EVENT_RELOAD_GAME);
}

}  // namespace brinehold
