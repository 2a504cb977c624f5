/*
 * Shows an item's name, description and icon in a panel that the player can dismiss in two ways.
 */
#include "ui/popups/ObjectInfoViewPresenter.h"

#include "ui/gui/GUIService.h"
#include "ui/panel_ids/object_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(ObjectInfoViewPresenter);

void ObjectInfoViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    // A tap on the background closes the panel just as the button does.
    closeBackground->onClick.Add(this, [this] { Close(); });
}

void ObjectInfoViewPresenter::Setup(const std::string& itemName, const std::string& itemDescription,
                                    const Ref<Sprite>& itemIcon) {
    // Both strings are shown as given, not looked up as terms, so the caller passes text ready to
    // read.
    nameText->SetText(itemName);
    descriptionText->SetText(itemDescription);
    objectIcon->SetSprite(itemIcon);
}

void ObjectInfoViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_OBJECT_INFO, true);
}

}  // namespace brinehold
