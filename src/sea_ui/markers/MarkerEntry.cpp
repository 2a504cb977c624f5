#include "sea_ui/markers/MarkerEntry.h"

#include "app/base/constants/ScreenIds.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Rect.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Widgets.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

/// The height of a line of floating text, with the room between two lines, in screen pixels.
constexpr float LineHeight = 60;
/// The kit's fill for a button that looks switched off but still answers, to say why.
constexpr char OffFill[] = "kit_button_off";

}  // namespace

bool MarkerEntry::MayEnter(float distance, float range, const Handle<Node>& button, FactoryGUI& factoryGui,
                           SceneSystem& sceneSystem, GUIService& guiService) {
    if (distance > range) {
        Say(Constants::TEXT_SHIP_TOO_FAR, button, factoryGui, Localization::Translate("SeaMap/SailCloser"));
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

void MarkerEntry::Say(const std::string& text, const Handle<Node>& button, FactoryGUI& factoryGui,
                      const std::string& advice) {
    if (!button) {
        factoryGui.DisplayFloatingTextScreenPos(text, Vector3::Zero);
        return;
    }
    // Over the button the words ran into its own label and could not be read, so they rise from above the marker,
    // clear of the name over the button too.
    const Handle<HUD_Object> marker = button->GetScriptInParent<HUD_Object>();
    const Rect drawn = Widgets::OutlineOf(marker ? *marker->Container : *button).drawn;
    const float lines = advice.empty() ? 1 : 2;
    float y = drawn.YMax() + LineHeight / 2;
    // A marker near the top of the screen has them under it instead, where they rise over the island.
    if (y + (lines - 1) * LineHeight + LineHeight / 2 + FactoryGUI::DEFALT_FLOATING_MOVE_AMOUNT >
        static_cast<float>(Screen::Height())) {
        y = Widgets::OutlineOf(*button).drawn.y - LineHeight * lines;
    }
    const Vector3 first(Widgets::OutlineOf(*button).drawn.Center().x, y, 0);
    if (advice.empty()) {
        factoryGui.DisplayFloatingTextScreenPos(text, first);
        return;
    }
    factoryGui.DisplayFloatingTextScreenPos(advice, first);
    factoryGui.DisplayFloatingTextScreenPos(text, first + Vector3(0, LineHeight, 0));
}

void ReachLook::Draw(Image& fill, bool withinReach) {
    if (outOfReach == !withinReach) {
        return;
    }
    if (!withinReach) {
        own = fill.GetSprite();
        fill.SetSpriteNamed(OffFill);
    } else {
        fill.SetSprite(own);
    }
    outOfReach = !withinReach;
}

void MarkerEntry::SayUnvisitedAtPointer(FactoryGUI& factoryGui) {
    factoryGui.DisplayFloatingTextAtTouch(ScriptLocalization::General::IslandUnvisited());
}

}  // namespace brinehold
