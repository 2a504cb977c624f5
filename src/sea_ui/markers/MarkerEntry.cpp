#include "sea_ui/markers/MarkerEntry.h"

#include "app/base/constants/ScreenIds.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "platform/scene/Node.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"

namespace brinehold {

bool MarkerEntry::MayEnter(float distance, float range, const Handle<Node>& button, FactoryGUI& factoryGui,
                           SceneSystem& sceneSystem, GUIService& guiService) {
    if (distance > range) {
        Say(Constants::TEXT_SHIP_TOO_FAR, button, factoryGui);
        return false;
    }
    return !RefusedUnderAttack(sceneSystem, guiService);
}

bool MarkerEntry::RefusedUnderAttack(SceneSystem& sceneSystem, GUIService& guiService) {
    if (!sceneSystem.IsPlayerShipUnderAttack()) {
        return false;
    }
    guiService.OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
        ->SetData(ScriptLocalization::General::UnderAttack());
    return true;
}

void MarkerEntry::Say(const std::string& text, const Handle<Node>& button, FactoryGUI& factoryGui) {
    // Under a canvas a node's world position is its place on the screen.
    factoryGui.DisplayFloatingTextScreenPos(text, button ? button->Position() : Vector3::Zero);
}

void MarkerEntry::SayUnvisitedAtPointer(FactoryGUI& factoryGui) {
    factoryGui.DisplayFloatingTextAtTouch(ScriptLocalization::General::IslandUnvisited());
}

}  // namespace brinehold
