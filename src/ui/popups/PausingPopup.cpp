/*
 * Stops the game clock on enabling and resumes it on disabling, unless no GUI state is current or
 * the current one is the world panel.
 */
#include "ui/popups/PausingPopup.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void PausingPopup::OnEnable() {
    GameTimeSystem::Stop();
}

void PausingPopup::OnDisable() {
    if (guiService->CurrentState() && guiService->CurrentStateId() != Constants::GUI_STATE_ID_WORLD_PANEL) {
        GameTimeSystem::Resume();
    }
}

}  // namespace brinehold
