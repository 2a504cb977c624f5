/*
 * Opens the fort and fort arena screens and passes them their data, doing nothing more when the
 * panel service returns no screen.
 */
#include "sea_ui/markers/SeaEntryScreens.h"

#include "analytics/errors/ErrorReporting.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"

namespace brinehold {

void SeaEntryScreens::OpenFort(GUIService& guiService, const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish,
                               std::uint64_t uniqueId, const std::string& attackedIslandId) {
    // A save or table that names a fort or tribe the game no longer has leaves the island held, not the game broken.
    if (!tribe || !skirmish) {
        // Checked before the panel is opened, so that missing data leaves a report with the
        // island's id and not an empty screen.
        ErrorReporting::RecordException(
            "Fort: Fort data missing.",
            "The game couldn't find the fort or the tribe holding the island " + attackedIslandId + ".");
        return;
    }
    if (const auto screen =
            guiService.OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL)) {
        screen->FortSetup(tribe, skirmish, uniqueId, attackedIslandId);
    }
}

// Takes only the level id, with no check here that the level has an arena; IslandHUD calls it for
// fort islands not yet visited.
void SeaEntryScreens::OpenFortArena(GUIService& guiService, const std::string& levelId) {
    if (const auto screen = guiService.OpenPanelView<FortArenaEnterViewPresenter>(Constants::PANEL_FORT_ARENA_ENTER)) {
        screen->SetData(levelId);
    }
}

}  // namespace brinehold
