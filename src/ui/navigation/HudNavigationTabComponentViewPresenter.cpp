/*
 * Fills one tab with its look and icon, and asks the navigation system to select the tab's
 * building when it is tapped.
 */
#include "ui/navigation/HudNavigationTabComponentViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "island/selection/NavigationHUDSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(HudNavigationTabComponentViewPresenter);

void HudNavigationTabComponentViewPresenter::Setup(const std::string& typeId, bool selected, bool complete,
                                                   const std::string& sprite) {
    // Rows are pooled, so this replaces the id of whichever building held the tab before.
    hudTypeId = typeId;
    selectedState->SetActive(selected);
    normalState->SetActive(!selected);
    completedState->SetActive(complete);
    iconImage->SetSprite(spriteAtlasService->GetSprite(sprite));
}

void HudNavigationTabComponentViewPresenter::Awake() {
    // The selected look gets no handler, so the current building's tab reacts to a tap just when
    // its finished look is showing.
    normalState->onClick.Add(this, [this] { Select(); });
    completedState->onClick.Add(this, [this] { Select(); });
}

void HudNavigationTabComponentViewPresenter::Select() {
    // A copy, since the selection rebuilds the strip and may give this tab to another building.
    navigation->SelectComponent(std::string(hudTypeId));
}

}  // namespace brinehold
