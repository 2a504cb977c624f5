/*
 * Shows the claimed island's name by using the level id as a localization term under "Islands/".
 */
#include "ui/overlays/ClaimOverlayViewPresenter.h"

#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(ClaimOverlayViewPresenter);

void ClaimOverlayViewPresenter::Setup(const std::string& levelId) {
    islandNameText->SetTerm("Islands/" + levelId);
}

}  // namespace brinehold
