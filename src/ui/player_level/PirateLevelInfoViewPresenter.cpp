/*
 * Closes the pirate level explanation on OK, restarts the game clock if nothing else holds it, and
 * reports the closing to analytics.
 */
#include "ui/player_level/PirateLevelInfoViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "platform/inject/Injected.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pirate_level_info_ui.h"

namespace brinehold {

REGISTER_SCRIPT(PirateLevelInfoViewPresenter);

void PirateLevelInfoViewPresenter::Awake() {
    // The services are set before the button is wired, because OnOk uses them without a check.
    Init(Injected<IGameServices>().AsRef());
    okButton->onClick.Add(this, [this] { OnOk(); });
}

void PirateLevelInfoViewPresenter::OnOk() {
    GUIService& guiService = gameServices->UiService();
    // This panel is still open when the question is asked, so its own id goes along with it. With
    // another such panel open, the clock is left as it is.
    if (!guiService.AreNonStatePanelsOpen({Constants::PANEL_ID_PIRATE_LEVEL_INFO_UI})) {
        GameTimeSystem::Resume();
    }
    guiService.ClosePanelView(Constants::PANEL_ID_PIRATE_LEVEL_INFO_UI);
    AnalyticTracker::SendUiEvent("close", "pirate_level_info_panel");
}

}  // namespace brinehold
